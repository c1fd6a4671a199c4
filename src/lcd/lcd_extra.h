// lcd_extra.h: LcdExtra, a route's LCD data (second-language stop names, IC fares) and its NNlcd.csv text.
//
// The file's grammar (docs/lcd-file.md): one record a line, fields separated by commas, no quoting;
// blank lines and lines starting with "#" are skipped; LF or CR LF.
//   stop,<row>,<English or romaji>[,<Chinese>[,<Korean>]]
//   ic-rule,less,<N>            the IC fare is the cash fare less N yen
//   ic-rule,floor10-less,<N>    the cash fare rounded down to 10 yen, less N yen
//   ic,<row>,<fare for ticket 1>[,<fare for ticket 2>…]   at most 84 fares, each -1..32767
// A route has a rule or a table of IC fares, never both.
#pragma once

#include "common/file_path.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tarvelo::lcd {

// A stop's names besides the Japanese one; an empty text is a name not given.
struct StopNames {
    QString english;
    QString chinese;
    QString korean;
    bool operator==(const StopNames&) const = default;
};

enum class IcRuleKind { Less, Floor10Less };

struct IcRule {
    IcRuleKind kind = IcRuleKind::Less;
    int yen = 0; // 0..32767
    bool operator==(const IcRule&) const = default;
};

struct LcdExtra {
    std::map<int, StopNames> names;                    // by row, 1..301
    std::optional<IcRule> rule;                        // IC fares by a rule …
    std::map<int, std::vector<std::int16_t>> icTable; // … or by a row of fares per stop, [0] ticket 1

    bool hasIc() const { return rule.has_value() || !icTable.empty(); }
    // The IC fare of a ticket number at a row, given its cash fare there: nullopt when the table
    // holds none. A cash fare of 0 (no fare yet) or -1 (free) is the IC fare as well; a rule never
    // goes below 0.
    std::optional<int> IcFare(int row, int ticketNo, int cashFare) const;
    bool operator==(const LcdExtra&) const = default;
};

struct LcdExtraRead {
    std::optional<LcdExtra> extra; // nullopt when the text does not parse
    int line = 0;                  // the line at fault, 1-based
    QString error;                 // why, in the program's words
};

// Parses the file's bytes, UTF-8 (with or without a byte-order mark) or CP932.
LcdExtraRead ReadLcdExtra(QByteArrayView bytes);
// The canonical text of the data, UTF-8 with LF: the rule first, then the stops and the IC rows
// in row order. Reading it back gives the same data, and writing a canonical file gives its bytes.
QByteArray WriteLcdExtra(const LcdExtra& extra);

// The file beside NN.hy3: base + "lcd.csv", in the folder (given ready for a name to be appended).
QString LcdExtraName(const QString& baseName);
FilePath LcdExtraPath(const QString& folder, const QString& baseName);

// No file is no data and no error: the route simply has none.
struct LcdExtraLoad {
    LcdExtra extra;
    QString error; // empty when the file was read, or is not there
};
inline constexpr qint64 kMaxLcdExtraSize = 1 << 20;
LcdExtraLoad LoadLcdExtra(const FilePath& path);

} // namespace tarvelo::lcd
