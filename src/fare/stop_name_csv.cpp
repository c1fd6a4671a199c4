// stop_name_csv.cpp: stop names between their CP932 bytes and route CSV text, with the bytes
// that have no exact text form kept in hexadecimal.
#include "fare/stop_name_csv.h"

#include "common/cp932.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <string_view>

namespace tarvelo {
namespace {

constexpr char16_t kOpen = u'\u27E6';  // ⟦
constexpr char16_t kClose = u'\u27E7'; // ⟧
constexpr qsizetype kMaxNameBytes = 0xFFFF; // the length prefix's range

std::string_view view(QByteArrayView bytes)
{
    return std::string_view(bytes.data(), size_t(bytes.size()));
}

// True when the text is written as exactly these bytes.
bool encodesAs(const QString& text, std::string_view bytes)
{
    const std::optional<QByteArray> back = toCp932(text);
    return back && view(*back) == bytes;
}

// Control characters (a line end, a NUL) have no place in a name, and a CSV editor would mangle them.
bool hasControl(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

// The name's bytes can stand in the CSV as their text.
bool writesAsText(const QString& text, std::string_view bytes)
{
    return !hasControl(bytes) && encodesAs(text, bytes);
}

QString codePoint(const QString& ch)
{
    return QStringLiteral("U+%1").arg(QString::number(ch.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0'));
}

// Plain text of a name into its bytes; a character that would not come back as itself is refused.
QString appendText(const QString& name, QStringView text, QByteArray& out)
{
    if (const std::optional<QByteArray> bytes = toCp932Faithful(text.toString())) {
        out.append(*bytes);
        return QString();
    }
    // Find the character that stops it, to name it.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.sliced(i, len).toString();
        const std::optional<QByteArray> bytes = toCp932Faithful(ch);
        if (!bytes)
            return QStringLiteral("the name \"%1\" holds \"%2\" (%3), which Shift-JIS (CP932) cannot store")
                .arg(name, ch, codePoint(ch));
        out.append(*bytes);
        i += len;
    }
    return QString();
}

// "87 90" or "8790" into its bytes; false for anything else, an empty pair of brackets included.
bool appendHex(QStringView hex, QByteArray& out)
{
    const qsizetype start = out.size();
    int high = -1;
    for (QChar c : hex) {
        if (c == u' ' && high < 0)
            continue;
        const char16_t u = c.unicode();
        const char16_t lower = u | 0x20;
        const int digit = u >= u'0' && u <= u'9' ? u - u'0' : lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
        if (digit < 0)
            return false;
        if (high < 0) {
            high = digit;
            continue;
        }
        out.append(char(high << 4 | digit));
        high = -1;
    }
    return high < 0 && out.size() > start;
}

} // namespace

QString StopNameToCsv(QByteArrayView cp932, bool* kept)
{
    const std::string_view bytes = view(cp932);
    QString text = fromCp932(bytes);
    const bool exact = writesAsText(text, bytes);
    if (kept)
        *kept = !exact;
    if (exact)
        return text;
    // Character by character, as the text was read: those that come back as their own bytes
    // stay text, the others are written in hexadecimal.
    text.clear();
    bool inHex = false;
    for (size_t i = 0; i < bytes.size();) {
        const std::string_view piece = bytes.substr(i, cp932CharSize(bytes.substr(i)));
        i += piece.size();
        const QString ch = fromCp932(piece);
        if (writesAsText(ch, piece)) {
            if (inHex)
                text += kClose;
            inHex = false;
            text += ch;
            continue;
        }
        if (!inHex)
            text += kOpen;
        for (unsigned char b : piece) {
            if (!text.endsWith(kOpen))
                text += u' ';
            text += QString::number(b, 16).toUpper().rightJustified(2, u'0');
        }
        inHex = true;
    }
    if (inHex)
        text += kClose;
    return text;
}

QString StopNameFromCsv(const QString& text, QByteArray& cp932)
{
    cp932.clear();
    for (qsizetype i = 0; i <= text.size();) {
        const qsizetype open = text.indexOf(kOpen, i);
        const QStringView plain = QStringView(text).sliced(i, (open < 0 ? text.size() : open) - i);
        if (plain.contains(kClose))
            return QStringLiteral("the name \"%1\" closes \"⟧\" without opening \"⟦\" before it").arg(text);
        if (QString why = appendText(text, plain, cp932); !why.isEmpty())
            return why;
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(kClose, open + 1);
        if (close < 0)
            return QStringLiteral("the name \"%1\" opens \"⟦\" without closing it with \"⟧\"").arg(text);
        if (!appendHex(QStringView(text).sliced(open + 1, close - open - 1), cp932))
            return QStringLiteral("the name \"%1\" holds \"%2\"; between ⟦ and ⟧ only bytes in hexadecimal "
                                  "may stand, like ⟦87 90⟧")
                .arg(text, text.mid(open, close - open + 1));
        i = close + 1;
    }
    if (cp932.size() > kMaxNameBytes)
        return QStringLiteral("the name is %1 bytes long in Shift-JIS (CP932); a name may have at most %2")
            .arg(cp932.size())
            .arg(kMaxNameBytes);
    return QString();
}

} // namespace tarvelo
