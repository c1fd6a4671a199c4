// cell_reader.cpp: renders test cells and samples the middle of every segment of every position of one.
#include "cell_reader.h"

#include "common/device_pixels.h"
#include "digit/digit_size.h"
#include "digit/m_degit.h"
#include "digit/segment_face.h"

#include <algorithm>

// Renders cells off screen and turns the pixels back into text, so tests can compare what is
// visible. ReadCell samples one pixel per segment at each position, builds the set of lit segments
// and looks up its character. ShownBy feeds it a live cell's image with the parameters ParamsOf
// copies out, while CellImage makes a fresh picture straight from parameters.
bool IsColour(QRgb pixel, tarvelo::Colour c)
{
    // The colour holds red in its lowest byte: 0x72D2F8 matches red 0xF8, green 0xD2 and blue
    // 0x72. Alpha is not compared.
    return qRed(pixel) == int(c & 0xFF) && qGreen(pixel) == int((c >> 8) & 0xFF) && qBlue(pixel) == int((c >> 16) & 0xFF);
}

namespace {

bool anyLitPixel(const QImage& image, int x0, int x1, tarvelo::Colour lit)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x)
            if (IsColour(image.pixel(x, y), lit))
                return true;
    return false;
}

QChar characterOf(SegmentSet lit)
{
    for (QChar c : QStringLiteral("0123456789-"))
        if (LitSegments(c) == lit)
            return c;
    return u'?';
}

} // namespace

QString ReadCell(const QImage& image, const DigitRenderParams& p)
{
    const int pitch = DigitPitch(p);
    const qreal ratio = image.devicePixelRatio();
    QString shown;
    for (int pos = 0; pos < p.Keta; ++pos) {
        SegmentSet lit = 0;
        bool readable = true;
        for (int n = 0; n < kSegmentCount; ++n) {
            const QRgb px = image.pixel(SegmentPixel(p, pos, Segment(n), ratio));
            if (IsColour(px, p.DegitForeColor))
                lit |= Lit(Segment(n));
            else if (!IsColour(px, p.BaseForeColor))
                readable = false;
        }
        // Scans the whole strip of this position, because stray lit pixels between the sample
        // points would otherwise pass as an unlit position.
        const bool anyLit = anyLitPixel(image, tarvelo::ToDevice(pos * pitch, ratio),
                                        tarvelo::ToDevice((pos + 1) * pitch, ratio), p.DegitForeColor);
        if (!readable || anyLit != (lit != 0))
            shown += u'?';
        else
            shown += lit ? characterOf(lit) : QChar(u' ');
    }
    return shown;
}

QImage CellImage(const DigitRenderParams& p, qreal ratio)
{
    const DigitSizeClass size = SizeClassOf(p.DegitSize);
    QImage image = tarvelo::DeviceImage({std::max<int>(p.Keta, 1) * size.digitWidth, size.cellHeight}, ratio);
    RenderDigits(image, p);
    return image;
}

DigitRenderParams ParamsOf(const M_Degit& cell)
{
    // Value and BackColor stay at their defaults, since ReadCell uses neither.
    DigitRenderParams p;
    p.Keta = cell.Keta();
    p.DegitSize = cell.DegitSize();
    p.DegitStyle = cell.DegitStyle();
    p.BaseForeColor = cell.BaseForeColor();
    p.DegitForeColor = cell.DegitForeColor();
    p.CharExtra = cell.CharExtra();
    p.DigitBold = cell.DigitBold();
    return p;
}

QString ShownBy(const M_Degit& cell)
{
    return ReadCell(cell.image(), ParamsOf(cell));
}
