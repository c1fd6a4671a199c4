// ticket_values.cpp: reads the call's date and time texts and works out the barcode numbering.
#include "companion/ticket/ticket_values.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace companion::ticket {

namespace {

struct Digits {
    int min, max;
};
constexpr Digits kYear{4, 4}, kTwo{1, 2};

// The numbers between the separators, each of the digit count given for its place;
// nullopt when the text has another number of parts or a part is anything else.
std::optional<std::vector<int>> numberParts(const QString& text, QChar separator, std::initializer_list<Digits> places)
{
    const QStringList parts = text.trimmed().split(separator);
    if (parts.size() != qsizetype(places.size()))
        return std::nullopt;
    std::vector<int> numbers;
    auto place = places.begin();
    for (const QString& part : parts) {
        const bool digits = std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!digits || part.size() < place->min || part.size() > place->max)
            return std::nullopt;
        numbers.push_back(part.toInt());
        ++place;
    }
    return numbers;
}

int digitCount(int value)
{
    return int(QString::number(value).size());
}

// The stop name up to kMaxStopChars, a character outside the BMP kept whole.
QString printedStop(const QString& name)
{
    if (name.size() <= kMaxStopChars)
        return name;
    return name.left(name[kMaxStopChars - 1].isHighSurrogate() ? kMaxStopChars - 1 : kMaxStopChars);
}

const Template& textOf(const Element& e, const Company* company)
{
    if (company && !e.id.isEmpty()) {
        const auto own = company->texts.constFind(e.id);
        if (own != company->texts.cend())
            return *own;
    }
    return e.text;
}

} // namespace

std::optional<QDate> parseTicketDate(const QString& text)
{
    QDate date;
    if (const auto mdy = numberParts(text, u'-', {kTwo, kTwo, kYear}))
        date = QDate((*mdy)[2], (*mdy)[0], (*mdy)[1]);
    else if (const auto ymd = numberParts(text, u'/', {kYear, kTwo, kTwo}))
        date = QDate((*ymd)[0], (*ymd)[1], (*ymd)[2]);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> parseTicketTime(const QString& text)
{
    std::optional<std::vector<int>> hms = numberParts(text, u':', {kTwo, kTwo, kTwo});
    if (!hms)
        hms = numberParts(text, u':', {kTwo, kTwo});
    if (!hms)
        return std::nullopt;
    const QTime time((*hms)[0], (*hms)[1], hms->size() == 3 ? (*hms)[2] : 0);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

const Company* chosenCompany(const TicketPlugin& plugin, int corpIndex)
{
    if (plugin.companies.empty())
        return nullptr;
    const bool named = corpIndex >= 0 && size_t(corpIndex) < plugin.companies.size();
    return &plugin.companies[named ? size_t(corpIndex) : 0];
}

FieldValues resolveFields(const TicketPlugin& plugin, const DrawArgs& args)
{
    const TicketHeader& h = plugin.header;
    const Company* company = chosenCompany(plugin, args.corpIndex);
    FieldValues v;
    v.stop = printedStop(args.stopName);
    v.company = company ? company->name : QString();
    v.date = parseTicketDate(args.date);
    v.time = parseTicketTime(args.time);
    v.route = args.route;
    v.ticket = args.ticketNo;
    v.position = args.stopPos;
    v.direction = company && company->direction ? *company->direction : h.direction;
    // The stop number padded to the width of the last stop, after the route padded to the
    // width of the highest route and the direction flag when the route is part of it.
    const QString stop = paddedNumber(args.stopPos, digitCount(h.stopTo));
    v.numbering = h.barcodeMode == 1
                      ? stop
                      : paddedNumber(args.route, digitCount(h.maxRoute)) + QString::number(v.direction) + stop;
    return v;
}

QString printedText(const Element& e, const Company* company, const FieldValues& values)
{
    switch (e.kind) {
    case ElementKind::Text: return expand(textOf(e, company), values);
    case ElementKind::Barcode: return expand(e.text, values);
    case ElementKind::Line:
    case ElementKind::Rect: break;
    }
    return {};
}

bool barcodesPrint(const TicketHeader& h, const DrawArgs& args)
{
    return args.route >= 1 && args.route <= h.maxRoute && args.stopPos >= h.stopFrom && args.stopPos <= h.stopTo;
}

} // namespace companion::ticket
