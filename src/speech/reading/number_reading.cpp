// number_reading.cpp: groups of four digits under 万, 億 and 兆, with the sound changes of 百, 千 and 兆.
#include "speech/reading/number_reading.h"

#include <QRegularExpression>

#include <array>

namespace tarvelo {
namespace {

// Indexed by the digit itself. ぜろ comes up only for a lone "0" and in digitByDigit, since
// groupReading leaves zero digits out. NumberReading tests for the よん at the end of a reading, so
// its spelling here matters there.
constexpr std::array<const char16_t*, 10> kDigit = {u"ぜろ", u"いち", u"に", u"さん", u"よん",
                                                    u"ご", u"ろく", u"なな", u"はち", u"きゅう"};
// 百 and 千 after each digit: 300 さんびゃく, 600 ろっぴゃく, 800 はっぴゃく, 3000 さんぜん, 8000 はっせん.
constexpr std::array<const char16_t*, 10> kHundreds = {u"", u"ひゃく", u"にひゃく", u"さんびゃく", u"よんひゃく",
                                                       u"ごひゃく", u"ろっぴゃく", u"ななひゃく", u"はっぴゃく", u"きゅうひゃく"};
// Index 1 is plain せん, right for 1000 or 1200; groupReading puts いっ before it where a unit follows
// a round thousand.
constexpr std::array<const char16_t*, 10> kThousands = {u"", u"せん", u"にせん", u"さんぜん", u"よんせん",
                                                        u"ごせん", u"ろくせん", u"ななせん", u"はっせん", u"きゅうせん"};
// Indexed by the group's place from the right. Four units of four digits are what kMaxDigits
// allows, so a higher limit needs another unit here, or the lookup runs past the end.
constexpr std::array<const char16_t*, 4> kGroupUnit = {u"", u"まん", u"おく", u"ちょう"};
constexpr int kMaxDigits = 16; // up to 9999兆

// The reading of 1..9999; `beforeUnit`: a group unit follows (1000万 is いっせんまん).
QString groupReading(int n, bool beforeUnit)
{
    QString out;
    const int thousands = n / 1000, hundreds = n / 100 % 10, tens = n / 10 % 10, ones = n % 10;
    // Only a bare 1000 takes いっ: 1000万 is いっせんまん, but 1100万 stays せんひゃくまん.
    if (thousands == 1 && beforeUnit && n % 1000 == 0)
        out += u"いっ";
    out += QString::fromUtf16(kThousands[size_t(thousands)]);
    out += QString::fromUtf16(kHundreds[size_t(hundreds)]);
    // One ten is said without its digit: 10 is じゅう, 20 にじゅう.
    if (tens > 0)
        out += (tens == 1 ? QString() : QString::fromUtf16(kDigit[size_t(tens)])) + QStringLiteral("じゅう");
    if (ones > 0)
        out += QString::fromUtf16(kDigit[size_t(ones)]);
    return out;
}

// 兆 after いち, はち and じゅう is said with a glottal stop: いっちょう, はっちょう, じゅっちょう.
QString beforeChou(QString reading)
{
    // Matching the end of the reading rather than the number covers compounds too: 18 comes in as
    // じゅうはち and leaves as じゅうはっ. The endings exclude each other, so the first match is final.
    for (const auto& [plain, stopped] : {std::pair{u"いち", u"いっ"}, std::pair{u"はち", u"はっ"}, std::pair{u"じゅう", u"じゅっ"}}) {
        const QString p = QString::fromUtf16(plain);
        if (reading.endsWith(p)) {
            reading.chop(p.size());
            return reading + QString::fromUtf16(stopped);
        }
    }
    return reading;
}

// Zeros are spoken here, unlike in groupReading: "007" gives ぜろぜろなな.
QString digitByDigit(const QString& digits)
{
    QString out;
    for (QChar c : digits)
        if (c.isDigit())
            out += QString::fromUtf16(kDigit[size_t(c.digitValue())]);
    return out;
}

} // namespace

// Splits the number into groups of four from the right and says them from the highest down, each
// with its unit. `next` is only compared with えん, so two letters of it are enough.
QString NumberReading(const QString& digits, const QString& next)
{
    QString plain = digits;
    plain.remove(u',');
    if (plain.isEmpty())
        return {};
    if (plain == u"0")
        return QString::fromUtf16(kDigit[0]);
    // Also guards the loop below: at most 16 digits means at most four groups, and without a
    // leading zero some group is above 0, so the result is not empty.
    if (plain.startsWith(u'0') || plain.size() > kMaxDigits)
        return digitByDigit(plain);
    QString out;
    // Rounded up, so a short first group counts: 5 digits make 2 groups.
    const int groups = int((plain.size() + 3) / 4);
    for (int g = groups - 1; g >= 0; --g) {
        // For "12345", group 1 ends at 1 and is "1", group 0 ends at 5 and is "2345". The clamp to
        // 0 serves the short first group.
        const qsizetype end = plain.size() - qsizetype(4 * g);
        const int value = plain.mid(std::max<qsizetype>(0, end - 4), end - std::max<qsizetype>(0, end - 4)).toInt();
        // An empty group loses its unit as well: 100000000 is いちおく, with no まん.
        if (value == 0)
            continue;
        QString group = (value == 1 && g > 0) ? QStringLiteral("いち") : groupReading(value, g > 0);
        if (g == 3)
            group = beforeChou(group);
        out += group + QString::fromUtf16(kGroupUnit[size_t(g)]);
    }
    // 4円 is よえん.
    if (next.startsWith(u"えん") && out.endsWith(u"よん"))
        out.chop(1);
    return out;
}

QString KanjiDistrictNumbers(const QString& text)
{
    // The lookbehind keeps the tail of a longer number from matching: without it 123丁目 would
    // become 1二十三丁目.
    static const QRegularExpression district(QStringLiteral("(?<![0-9,])([0-9]{1,2})丁目"));
    static const QString numerals = QStringLiteral("〇一二三四五六七八九");
    QString out;
    qsizetype last = 0;
    for (auto it = district.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int n = m.captured(1).toInt();
        // `last` stays put, so the skipped digits are copied with the next stretch.
        if (n == 0)
            continue;
        QString kanji;
        // 12 gives 十二, 20 二十 and 35 三十五: a single ten has no numeral before 十, and a zero in the
        // ones is not written.
        if (n >= 10)
            kanji += (n / 10 > 1 ? QString(numerals[n / 10]) : QString()) + u'十';
        if (n % 10 > 0)
            kanji += numerals[n % 10];
        out += text.mid(last, m.capturedStart(1) - last) + kanji;
        last = m.capturedEnd(1);
    }
    return out + text.mid(last);
}

} // namespace tarvelo
