// glyph_cell.cpp: lays the characters of a unit into the scratch cell, bitmap faces first, IPA faces after.
#include "stopname/glyph_cell.h"

#include "common/cp932.h"
#include "stopname/bitmap_faces.h"
#include "stopname/cp932_chars.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace tarvelo::stopname {

namespace {

// Places a unit's characters from left to right in the cell. Each one is tried in the bitmap face
// first and falls back to an IPA outline font when it has no JIS code or the bitmap draw returns
// false. Both paths get the same top-left corner, so they can mix within one unit.
constexpr int kHalfWidth = kCellSize / 2;

const QFont& outlineFont(ChimeiFace face, bool bold)
{
    static const auto make = [](const char* family, bool b) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(kCellSize);
        f.setBold(b);
        // The dots take only pure black pixels, so the face must be drawn without smoothing.
        f.setStyleStrategy(QFont::NoAntialias);
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    };
    // Built once, on the first call, and indexed by face (Mincho is 1) and then by bold.
    static const QFont fonts[2][2] = {
        {make("IPAGothic", false), make("IPAGothic", true)},
        {make("IPAMincho", false), make("IPAMincho", true)},
    };
    return fonts[face == ChimeiFace::Mincho][bold];
}

void drawOutlineChar(QImage& cell, int x, int y, const Cp932Char& ch, ChimeiFace face, bool bold)
{
    // A single-byte code sits in the second element, which is why its view starts at bytes + 1.
    const char bytes[2] = {char(ch.code >> 8), char(ch.code & 0xFF)};
    const QString text = ch.doubleByte ? fromCp932(std::string_view(bytes, 2))
                                       : fromCp932(std::string_view(bytes + 1, 1));
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(outlineFont(face, bold));
    painter.setPen(Qt::black);
    // drawText expects the baseline, so adding the ascent makes y the top of the character.
    painter.drawText(QPoint(x, y + QFontMetrics(painter.font()).ascent()), text);
}

} // namespace

QImage blankScratchCell()
{
    QImage cell(kCellSize, kCellSize, QImage::Format_RGB32);
    cell.fill(Qt::white);
    return cell;
}

void drawUnitInCell(QImage& cell, const QByteArray& cp932, ChimeiFace face, bool bold, int dx, int dy)
{
    int x = dx;
    for (const Cp932Char& ch : cp932Chars(cp932)) {
        // A single byte passes its own code on, so only a double-byte character can lack one here.
        const auto jis = ch.doubleByte ? sjisToJis(ch.code) : std::optional<std::uint16_t>(ch.code);
        if (!jis || !drawBitmapGlyph(cell, x, dy, face, bold, ch.doubleByte, *jis))
            drawOutlineChar(cell, x, dy, ch, face, bold);
        // The step depends on the byte count, not on font metrics: two single-byte characters from
        // dx 0 start at 0 and 8.
        x += ch.doubleByte ? kCellSize : kHalfWidth;
    }
}

} // namespace tarvelo::stopname
