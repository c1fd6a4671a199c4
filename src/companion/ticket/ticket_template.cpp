// ticket_template.cpp: the placeholder syntax, and the date and time layouts a placeholder prints in.
#include "companion/ticket/ticket_template.h"

#include "common/excerpt.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>

namespace companion::ticket {

namespace {

// Texts pass through two stages. compileTemplate cuts a source text into literal and placeholder
// parts, with compileField checking each placeholder against kFields, and expand later walks the
// parts in order and appends what each gives for one set of values. Unknown names and bad
// arguments end the first stage with a message, so the second has no error path. Date and time
// parts keep their layout as text, which formatLayout reads anew at each expansion through a token
// table.
enum class Arg { None, Pad, Layout };

struct FieldName {
    const char* name;
    Field field;
    Arg arg;
    const char* defaultLayout;
};

// The default layout becomes the part's text when no colon follows the name, so "{date}" equals
// "{date:yyyy/mm/dd}". A new field needs a row here and a case in expand, and one in numeric if it
// gives only digits.
constexpr FieldName kFields[] = {
    {"stop", Field::Stop, Arg::None, ""},
    {"date", Field::Date, Arg::Layout, "yyyy/mm/dd"},
    {"time", Field::Time, Arg::Layout, "hh:mm"},
    {"route", Field::Route, Arg::Pad, ""},
    {"ticket", Field::Ticket, Arg::Pad, ""},
    {"position", Field::Position, Arg::Pad, ""},
    {"company", Field::Company, Arg::None, ""},
    {"direction", Field::Direction, Arg::None, ""},
    {"numbering", Field::Numbering, Arg::None, ""},
};

constexpr int kMaxPad = 9;

// Both table kinds share one function signature so that formatLayout can serve either; a value
// function must ignore the argument its table has no use for, since expand passes a null date or
// time there.
struct Token {
    const char* token;
    int (*value)(const QDate&, const QTime&);
    int digits; // zero-padded to this many, 0 = as it is
};

// Longest tokens first, so that "yyyy" is not read as two "yy".
constexpr Token kDateTokens[] = {
    {"yyyy", [](const QDate& d, const QTime&) { return d.year(); }, 4},
    {"yy", [](const QDate& d, const QTime&) { return d.year() % 100; }, 2},
    {"mm", [](const QDate& d, const QTime&) { return d.month(); }, 2},
    {"m", [](const QDate& d, const QTime&) { return d.month(); }, 0},
    {"dd", [](const QDate& d, const QTime&) { return d.day(); }, 2},
    {"d", [](const QDate& d, const QTime&) { return d.day(); }, 0},
};
// There is no single-letter minute or second, so at 09:05 the layout "h:m" prints "9:m".
constexpr Token kTimeTokens[] = {
    {"hh", [](const QDate&, const QTime& t) { return t.hour(); }, 2},
    {"h", [](const QDate&, const QTime& t) { return t.hour(); }, 0},
    {"mm", [](const QDate&, const QTime& t) { return t.minute(); }, 2},
    {"ss", [](const QDate&, const QTime& t) { return t.second(); }, 2},
};

// Writes layout with each token replaced by its value; other characters print as they are.
QString formatLayout(const QString& layout, std::span<const Token> tokens, const QDate& date, const QTime& time)
{
    QString out;
    for (qsizetype i = 0; i < layout.size();) {
        // The first match wins, so table order matters. In a date layout "yyy" for 2024 gives
        // "24y": "yy" matches, then the leftover letter prints as it is.
        const auto match = std::find_if(tokens.begin(), tokens.end(), [&](const Token& t) {
            return QStringView(layout).mid(i).startsWith(QLatin1String(t.token));
        });
        if (match == tokens.end()) {
            out += layout[i++];
            continue;
        }
        out += paddedNumber(match->value(date, time), match->digits);
        // Tokens are plain ASCII, so their byte length equals the number of characters to skip.
        i += qsizetype(std::strlen(match->token));
    }
    return out;
}

// Reads one "{name}" or "{name:arg}" whose inside is body.
std::optional<TemplatePart> compileField(QStringView body, QString* error)
{
    // Only the first colon splits, which lets a layout hold more of them: "time:hh:mm:ss" has the
    // argument "hh:mm:ss".
    const qsizetype colon = body.indexOf(u':');
    const QStringView name = colon < 0 ? body : body.left(colon);
    const auto* known = std::find_if(std::begin(kFields), std::end(kFields),
                                     [&](const FieldName& f) { return name == QLatin1String(f.name); });
    if (known == std::end(kFields)) {
        *error = QStringLiteral("unknown placeholder {%1}").arg(tarvelo::Excerpt(name));
        return std::nullopt;
    }
    TemplatePart part{known->field, QString::fromLatin1(known->defaultLayout), 0};
    if (colon < 0)
        return part;
    const QStringView arg = body.mid(colon + 1);
    switch (known->arg) {
    case Arg::None:
        *error = QStringLiteral("{%1} takes no \":\" part").arg(name);
        return std::nullopt;
    case Arg::Pad: {
        bool ok = false;
        part.pad = arg.toInt(&ok);
        // An empty or overflowing count leaves ok false, so "{route:}" is refused as well.
        if (!ok || part.pad < 1 || part.pad > kMaxPad) {
            *error = QStringLiteral("{%1:%2}: the digit count must be 1 to %3")
                         .arg(name, tarvelo::Excerpt(arg))
                         .arg(kMaxPad);
            return std::nullopt;
        }
        return part;
    }
    case Arg::Layout:
        if (arg.isEmpty()) {
            *error = QStringLiteral("{%1:} has an empty layout").arg(name);
            return std::nullopt;
        }
        part.text = arg.toString();
        return part;
    }
    return std::nullopt;
}

} // namespace

bool Template::uses(Field field) const
{
    return std::any_of(parts.begin(), parts.end(), [field](const TemplatePart& p) { return p.field == field; });
}

bool Template::numeric() const
{
    // A template without parts counts as numeric. Dates and times do not, even with a layout such
    // as "yyyymmdd".
    return std::all_of(parts.begin(), parts.end(), [](const TemplatePart& p) {
        switch (p.field) {
        case Field::Literal:
            return std::all_of(p.text.begin(), p.text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        case Field::Route:
        case Field::Ticket:
        case Field::Position:
        case Field::Direction:
        case Field::Numbering:
            return true;
        default:
            return false;
        }
    });
}

// "No.{ticket:3}" becomes a literal "No." and a ticket part with pad 3. The first fault ends the
// work, and *error is written only then.
std::optional<Template> compileTemplate(const QString& source, QString* error)
{
    Template t;
    QString literal;
    auto flushLiteral = [&] {
        // Skipping an empty run keeps adjacent placeholders free of blank parts between them; the
        // exchange leaves literal empty for the next run.
        if (!literal.isEmpty())
            t.parts.push_back({Field::Literal, std::exchange(literal, {}), 0});
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        const bool doubled = i + 1 < source.size() && source[i + 1] == c;
        // Doubled braces must be tested before single ones: "{{{stop}}}" gives "{", the stop, then
        // "}".
        if ((c == u'{' || c == u'}') && doubled) {
            literal += c;
            ++i;
            continue;
        }
        if (c == u'}') {
            *error = QStringLiteral("a lone \"}\" (write \"}}\" for the character)");
            return std::nullopt;
        }
        if (c != u'{') {
            literal += c;
            continue;
        }
        // The nearest "}" closes the placeholder, doubled or not, so a layout cannot contain one.
        const qsizetype close = source.indexOf(u'}', i + 1);
        if (close < 0) {
            *error = QStringLiteral("a \"{\" without its \"}\" (write \"{{\" for the character)");
            return std::nullopt;
        }
        std::optional<TemplatePart> part = compileField(QStringView(source).mid(i + 1, close - i - 1), error);
        if (!part)
            return std::nullopt;
        // The text gathered so far stands before this placeholder and has to be stored first to
        // keep the order.
        flushLiteral();
        t.parts.push_back(std::move(*part));
        i = close;
    }
    flushLiteral();
    return t;
}

QString paddedNumber(int value, int pad)
{
    // Widened first because the lowest int has no positive counterpart in int. Padding never
    // shortens: with pad 3, 12345 stays whole and -7 gives "-007".
    const QString digits = QString::number(std::abs(qint64(value))).rightJustified(pad, u'0');
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString expand(const Template& t, const FieldValues& v)
{
    QString out;
    for (const TemplatePart& p : t.parts) {
        switch (p.field) {
        case Field::Literal: out += p.text; break;
        case Field::Stop: out += v.stop; break;
        case Field::Company: out += v.company; break;
        case Field::Date:
            // Without a date only this part vanishes; literals around it still print.
            if (v.date)
                out += formatLayout(p.text, kDateTokens, *v.date, {});
            break;
        case Field::Time:
            if (v.time)
                out += formatLayout(p.text, kTimeTokens, {}, *v.time);
            break;
        case Field::Route: out += paddedNumber(v.route, p.pad); break;
        case Field::Ticket: out += paddedNumber(v.ticket, p.pad); break;
        case Field::Position: out += paddedNumber(v.position, p.pad); break;
        case Field::Direction: out += QString::number(v.direction); break;
        case Field::Numbering: out += v.numbering; break;
        }
    }
    return out;
}

} // namespace companion::ticket
