// vertical_forms.h: how a unit is adapted to vertical writing before it becomes dots.
#pragma once

#include <QString>

namespace tarvelo::stopname {

struct VerticalForm {
    QString drawn;      // the text drawn into the scratch cell
    int dx = 0;         // where its top-left corner sits in the cell
    int dy = 0;
    bool transposed = false; // dots mirrored across the top-left to bottom-right diagonal
};

// The whole unit is compared; a unit of two half-width characters never matches.
VerticalForm verticalForm(const QString& unit, int fontMode);

} // namespace tarvelo::stopname
