// chimei_layout.cpp: the layout table of the stop-name strip and the cutting of a name into units.
#include "stopname/chimei_layout.h"

#include "common/cp932.h"
#include "companion/Trv4Res.h"

namespace tarvelo::stopname {

ChimeiLayout chimeiLayout(int u, int mode)
{
    // Up to six units the glyphs are centred in the window; rows 0..6, two-unit row spread.
    static constexpr ChimeiLayout kCentred[] = {
        {kWindowHeight, 0, 0},  {kWindowHeight, 80, 0}, {kWindowHeight, 32, 96}, {kWindowHeight, 16, 64},
        {kWindowHeight, 8, 48}, {kWindowHeight, 4, 38}, {kWindowHeight, 0, 32},
    };
    static constexpr ChimeiLayout kCompactPair{kWindowHeight, 48, 64};
    if (u >= kScrollUnits)
        return {kGlyphPitch * u, 0, kGlyphPitch};
    if (u == 2 && mode == 2)
        return kCompactPair;
    return kCentred[u < 0 ? 0 : u];
}

QStringList chimeiUnits(const QString& name)
{
    const QByteArray bytes = toCp932Lossy(name);
    const int n = LenB_ASCII(bytes.constData());
    QStringList units;
    for (int start = 1; start <= n; start += 2)
        units.append(fromCp932(MidB_ASCII(bytes.constData(), start, 2)));
    return units;
}

} // namespace tarvelo::stopname
