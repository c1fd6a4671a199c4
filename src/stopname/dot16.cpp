// dot16.cpp: the scratch cell sampled pixel by pixel onto the strip at a 2-pixel pitch.
#include "stopname/dot16.h"

#include "common/cp932.h"
#include "common/device_pixels.h"
#include "stopname/cp932_chars.h"
#include "stopname/font_mode.h"
#include "stopname/glyph_cell.h"
#include "stopname/led_dot.h"
#include "stopname/vertical_forms.h"

namespace tarvelo::stopname {

// Draws the unit into the scratch cell in black, using its vertical form and the face picked from
// its first character, then scans the cell and stamps one strip dot per black pixel. An empty
// strText still clears the scratch but leaves the strip untouched.
void DrawDot16(QImage& strip, QImage& scratch, int X, int Y, const QString& strText, const DotStyle& style)
{
    scratch.fill(Qt::white);
    if (strText.isEmpty())
        return;
    const VerticalForm form = verticalForm(strText, style.fontMode);
    const QByteArray bytes = toCp932Lossy(form.drawn);
    const ChimeiFace face = faceFor(style.fontMode, firstCharCode(bytes));
    drawUnitInCell(scratch, bytes, face, style.fontBold, form.dx, form.dy);

    const QRgb dot = toQRgb(style.foreColor);
    const LedDot& led = LedDotFor(strip.devicePixelRatio());
    for (int i = 0; i < kCellSize; ++i) {
        for (int j = 0; j < kCellSize; ++j) {
            // The mask drops the alpha byte, so only pure black compares equal to 0.
            if ((scratch.pixel(i, j) & 0xFFFFFF) != 0)
                continue;
            // With X = 100 and Y = 0, cell pixel (3, 5) lights (106, 10), or (110, 6) when
            // transposed.
            const int x = form.transposed ? X + 2 * j : X + 2 * i;
            const int y = form.transposed ? Y + 2 * i : Y + 2 * j;
            led.stamp(strip, x, y, dot);
        }
    }
}

} // namespace tarvelo::stopname
