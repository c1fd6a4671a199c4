// lcd_extra.cpp: reading and writing the route's LCD data file, NNlcd.csv, one record a line.
#include "lcd/lcd_extra.h"

#include "common/cp932.h"
#include "common/outside_file.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace tarvelo::lcd {
namespace {

constexpr int kRows = 301;
constexpr int kTicketNumbers = 84;
// The largest std::int16_t, so a fare that number() lets through fits the cast in icRow.
constexpr int kMaxFare = 32767;

const QString kStop = QStringLiteral("stop");
const QString kIc = QStringLiteral("ic");
const QString kIcRule = QStringLiteral("ic-rule");

struct RuleName {
    IcRuleKind kind;
    const char16_t* name;
};
// Looked up both ways: the parser finds the kind by its name, WriteLcdExtra the name by its kind,
// so each kind in use needs an entry.
constexpr RuleName kRuleNames[] = {{IcRuleKind::Less, u"less"}, {IcRuleKind::Floor10Less, u"floor10-less"}};

// A whole number of plain decimal digits, an optional minus in front, within lo..hi.
std::optional<int> number(const QString& field, int lo, int hi)
{
    const QString text = field.trimmed();
    // The length limit comes before toInt, so the value cannot overflow an int; leading zeros
    // count towards it, so "0000012" is refused.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // isDigit also accepts digits of other scripts, hence the ASCII test; a minus passes only
        // in front and with something after it.
        if (!(text[i].isDigit() && text[i].unicode() < 0x80) && !(i == 0 && text[i] == u'-' && text.size() > 1))
            return std::nullopt;
    }
    const int v = text.toInt();
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
}

// Gathers one text's records in extra_. Each record handler returns an empty string when it has
// taken the line, else the reason, and the first reason ends the run with nothing of extra_ handed
// out. run moves extra_ away, so a Parser serves one text.
class Parser {
public:
    LcdExtraRead run(const QString& text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            // An LF at the end of the file leaves an empty last piece, skipped here as blank. A
            // "#" after a space is no comment and is refused as an unknown kind.
            if (line.trimmed().isEmpty() || line.startsWith(u'#'))
                continue;
            if (const QString why = record(line.split(u',')); !why.isEmpty())
                return {std::nullopt, int(i + 1), why};
        }
        return {std::move(extra_), 0, {}};
    }

private:
    QString record(const QStringList& f)
    {
        const QString kind = f[0].trimmed();
        if (kind == kStop)
            return stop(f);
        if (kind == kIcRule)
            return rule(f);
        if (kind == kIc)
            return icRow(f);
        return QStringLiteral("「%1」は記録の種類ではありません (stop, ic-rule, ic のどれか)").arg(f[0]);
    }

    static QString badRow(const QString& field)
    {
        return QStringLiteral("停留所の番号「%1」は 1 から %2 の数ではありません").arg(field).arg(kRows);
    }

    QString stop(const QStringList& f)
    {
        if (f.size() < 3 || f.size() > 5)
            return QStringLiteral("stop の行は番号と 1 から 3 つの名前です");
        const std::optional<int> row = number(f[1], 1, kRows);
        if (!row)
            return badRow(f[1]);
        if (extra_.names.contains(*row))
            return QStringLiteral("停留所 %1 の名前は二度目です").arg(*row);
        // value() gives an empty string for a field the line lacks, so the second and third names
        // may be left out.
        StopNames names{f[2], f.value(3), f.value(4)};
        if (names.english.trimmed().isEmpty())
            return QStringLiteral("停留所 %1 の英語の名前がありません").arg(*row);
        // A carriage return, a tab or another control character is nothing the LCD can show, and a
        // carriage return at a name's end would be read back as a line end.
        for (const QString* name : {&names.english, &names.chinese, &names.korean}) {
            if (std::any_of(name->begin(), name->end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
                return QStringLiteral("停留所 %1 の名前に制御文字があります").arg(*row);
        }
        extra_.names.emplace(*row, std::move(names));
        return {};
    }

    QString rule(const QStringList& f)
    {
        if (f.size() != 3)
            return QStringLiteral("ic-rule の行は規則の名前と円の数です");
        if (extra_.rule)
            return QStringLiteral("IC 運賃の規則は二度目です");
        // icRow makes the opposite check, so a rule and a table exclude each other whichever comes
        // first in the file.
        if (!extra_.icTable.empty())
            return QStringLiteral("IC 運賃は規則か表のどちらか一方です");
        const QString name = f[1].trimmed();
        const auto known = std::find_if(std::begin(kRuleNames), std::end(kRuleNames),
                                        [&](const RuleName& r) { return name == QStringView(r.name); });
        if (known == std::end(kRuleNames))
            return QStringLiteral("「%1」は IC 運賃の規則ではありません (less, floor10-less のどちらか)").arg(f[1]);
        const std::optional<int> yen = number(f[2], 0, kMaxFare);
        if (!yen)
            return QStringLiteral("「%1」は 0 から %2 の円の数ではありません").arg(f[2]).arg(kMaxFare);
        extra_.rule = IcRule{known->kind, *yen};
        return {};
    }

    QString icRow(const QStringList& f)
    {
        if (f.size() < 3 || f.size() > 2 + kTicketNumbers)
            return QStringLiteral("ic の行は番号と 1 から %1 の運賃です").arg(kTicketNumbers);
        if (extra_.rule)
            return QStringLiteral("IC 運賃は規則か表のどちらか一方です");
        const std::optional<int> row = number(f[1], 1, kRows);
        if (!row)
            return badRow(f[1]);
        if (extra_.icTable.contains(*row))
            return QStringLiteral("停留所 %1 の IC 運賃は二度目です").arg(*row);
        std::vector<std::int16_t> fares;
        // Field 2 holds the fare for ticket number 1, hence the i - 1 in the message; in fares it
        // has index 0.
        for (qsizetype i = 2; i < f.size(); ++i) {
            const std::optional<int> fare = number(f[i], -1, kMaxFare);
            if (!fare)
                return QStringLiteral("整理券 %1 の IC 運賃「%2」は -1 から %3 の数ではありません")
                    .arg(i - 1)
                    .arg(f[i])
                    .arg(kMaxFare);
            fares.push_back(std::int16_t(*fare));
        }
        extra_.icTable.emplace(*row, std::move(fares));
        return {};
    }

    LcdExtra extra_;
};

} // namespace

// A rule works on the cash fare alone; without one the table is read and cashFare is ignored. For
// a cash fare of 188 and 5 yen, Less gives 183, while Floor10Less first cuts 188 to 180 and gives
// 175. No value comes back when the table has no fare for that row and ticket number.
std::optional<int> LcdExtra::IcFare(int row, int ticketNo, int cashFare) const
{
    if (rule) {
        // Without this, the max below would turn a cash fare of -1 into 0.
        if (cashFare <= 0)
            return cashFare;
        const int base = rule->kind == IcRuleKind::Floor10Less ? cashFare / 10 * 10 : cashFare;
        return std::max(0, base - rule->yen);
    }
    const auto found = icTable.find(row);
    // Ticket number 0 would pass the size test and then index before the start, so it is ruled out
    // first.
    if (found == icTable.end() || ticketNo < 1 || size_t(ticketNo) > found->second.size())
        return std::nullopt;
    return found->second[size_t(ticketNo - 1)];
}

LcdExtraRead ReadLcdExtra(QByteArrayView bytes)
{
    return Parser().run(fromUtf8OrCp932(bytes));
}

// Fields go out without quotes, since the reader splits at every comma; a name must hold none if
// it is to be read back.
QByteArray WriteLcdExtra(const LcdExtra& extra)
{
    QString out;
    if (extra.rule) {
        const auto named = std::find_if(std::begin(kRuleNames), std::end(kRuleNames),
                                        [&](const RuleName& r) { return r.kind == extra.rule->kind; });
        out += kIcRule + u',' + QString::fromUtf16(named->name) + u',' + QString::number(extra.rule->yen) + u'\n';
    }
    for (const auto& [row, names] : extra.names) {
        QStringList fields{kStop, QString::number(row), names.english, names.chinese, names.korean};
        // Trailing empty names are dropped, but an empty name before a filled one keeps its place,
        // as in "stop,5,A,,K". The row number is never empty, so the loop ends there at the
        // latest.
        while (fields.last().isEmpty())
            fields.removeLast();
        out += fields.join(u',') + u'\n';
    }
    for (const auto& [row, fares] : extra.icTable) {
        out += kIc + u',' + QString::number(row);
        for (const std::int16_t fare : fares)
            out += u',' + QString::number(fare);
        out += u'\n';
    }
    return out.toUtf8();
}

QString LcdExtraName(const QString& baseName)
{
    return baseName + QStringLiteral("lcd.csv");
}

FilePath LcdExtraPath(const QString& folder, const QString& baseName)
{
    return FilePath(folder + LcdExtraName(baseName));
}

LcdExtraLoad LoadLcdExtra(const FilePath& path)
{
    OutsideFile file(path);
    // A missing file is no error: the result is empty, with no message. Any other open failure
    // goes on to the read below.
    if (file.fault() == OutsideFileFault::OpenFailed && file.systemError() == ENOENT)
        return {};
    const std::optional<QByteArray> bytes = file.readAll(kMaxLcdExtraSize);
    const QString where = QFileInfo(path.shown()).fileName();
    if (!bytes)
        return {{}, QStringLiteral("%1 を読めません: %2").arg(where, file.errorString())};
    LcdExtraRead read = ReadLcdExtra(*bytes);
    if (!read.extra)
        return {{}, QStringLiteral("%1 の %2 行目: %3").arg(where).arg(read.line).arg(read.error)};
    return {std::move(*read.extra), {}};
}

} // namespace tarvelo::lcd
