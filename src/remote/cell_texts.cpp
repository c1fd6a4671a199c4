// cell_texts.cpp: the texts of the fare cells, read from the cells' values and display settings.
#include "remote/cell_texts.h"

#include "board/board_layout.h"
#include "board/form1.h"
#include "digit/digit_text.h"
#include "digit/m_degit.h"

namespace tarvelo::remote {
namespace {

// The lamp test's all-lit pattern or the display clear's blank one: the cell drew it with
// the zero rule, zero fill and shift off, and keeps those settings only for the next value.
bool isResetPattern(const M_Degit& cell)
{
    if (cell.Value().kind() != DigitValue::Kind::Text)
        return false;
    const QString text = cell.Value().text();
    return text.isEmpty() || text == QString(cell.Keta(), u'8');
}

} // namespace

QStringList CellTexts(const board::Form1& board)
{
    QStringList texts;
    texts.reserve(board::kCellCount);
    for (int k = 1; k <= board::kCellCount; ++k) {
        const M_Degit& cell = *board.Degit(k);
        if (isResetPattern(cell)) {
            texts.append(cell.Value().text());
            continue;
        }
        // A shift shows as unlit positions on the right; the caller wants the characters.
        texts.append(DisplayedText(cell.Value(), cell.Keta(), cell.ZeroMode(), cell.FillZero(), cell.Shift()).trimmed());
    }
    return texts;
}

} // namespace tarvelo::remote
