// fare_cell_rule.cpp: the fares wider than a fare cell or negative without meaning, and what the cell shows of them.
#include "fare/fare_cell_rule.h"

namespace tarvelo {
namespace {

// The least fare with more digits than a cell has.
constexpr int kFirstWideFare = [] {
    int v = 1;
    for (int i = 0; i < kFareCellDigits; ++i)
        v *= 10;
    return v;
}();

} // namespace

std::optional<FareCellFault> FareCellFaultOf(std::int16_t fare)
{
    if (fare >= -1 && fare < kFirstWideFare)
        return std::nullopt;
    const QString text = QString::number(fare);
    return FareCellFault{fare < -1 ? FareCellFault::Kind::Negative : FareCellFault::Kind::Wide, text,
                         text.right(kFareCellDigits)};
}

} // namespace tarvelo
