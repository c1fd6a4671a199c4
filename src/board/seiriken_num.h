// seiriken_num.h: the ticket-number label texts of each numbering style, without any widget.
#pragma once

#include "common/message.h"

#include <QString>

#include <array>
#include <optional>

namespace tarvelo::board {

// The name every label is drawn with; label 1 gets it again from each numbering.
inline const QString kLabelFontName = QStringLiteral("ＭＳ Ｐゴシック");

// What one numbering writes: label 1's font size, and a text for each label it touches.
// Labels without a text keep what they showed.
struct SeirikenNumbering {
    double label1Size = 11;
    std::array<std::optional<QString>, 85> texts; // index 1..84; 0 is the template, never set
};

// Styles 0..11 as the numbering list offers them; other styles set only label 1.
SeirikenNumbering SeirikenTexts(int style, bool pad);

// The box that ends a numbering which failed part way, naming the error's number and description.
Message SeirikenNumSetError(int code, const QString& description);

} // namespace tarvelo::board
