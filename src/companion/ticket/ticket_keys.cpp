// ticket_keys.cpp: the key tables of the header, the companies and the drawing elements, with their value readers.
#include "companion/ticket/ticket_keys.h"

#include <QStringList>
#include <algorithm>

namespace companion::ticket {

namespace {

// Ties each key a section may hold to a setter that checks the text and stores the result in a
// record. The parser picks a row by name and section kind and calls its setter, which gives
// nullopt when the value was stored, else the reason it was refused; a refused value leaves its
// member unchanged. The intKey, colourKey and wordKey templates fix the target member and its
// limits at compile time, so that a plain function pointer in a table row is enough.
constexpr int kMinPos = -1000, kMaxPos = 2000; // a little room beyond the largest ticket
constexpr int kMaxSize = 2000;
constexpr int kMaxFlag = 9;

// Takes the class out of a pointer-to-member type: int TicketHeader::* gives TicketHeader. The
// general form stays undefined, so any other argument fails to compile.
template <typename>
struct MemberOf;
template <typename C, typename T>
struct MemberOf<T C::*> {
    using type = C;
};

// Both limits are included. Equal limits make the value a fixed one, so format, with 1 and 1, is
// refused with "must be 1" instead of a range.
Fault readInt(const QString& v, int min, int max, int& out)
{
    // ok turns false for an empty value, for other text and for a number beyond int, so the one
    // test below covers them all.
    bool ok = false;
    const int n = v.toInt(&ok);
    if (ok && n >= min && n <= max) {
        out = n;
        return std::nullopt;
    }
    return min == max ? QStringLiteral("must be %1").arg(min)
                      : QStringLiteral("must be a whole number from %1 to %2").arg(min).arg(max);
}

// The record type follows from Field, so a row that names a member of another record does not
// compile.
template <auto Field, int Min, int Max>
Fault intKey(typename MemberOf<decltype(Field)>::type& r, const QString& v)
{
    return readInt(v, Min, Max, r.*Field);
}

// Exactly six hex digits: Qt's number reading would also take a sign, blanks or "0x".
Fault readColour(const QString& v, tarvelo::Colour& out)
{
    const bool hex = v.size() == 7 && v[0] == u'#' && std::all_of(v.begin() + 1, v.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!hex)
        return QStringLiteral("must be a colour written #RRGGBB");
    // #FF8000 gives 0xFF, 0xFF80 and 0xFF8000 as the three arguments, so this relies on RGB using
    // only the low byte of each.
    const uint rgb = QStringView(v).mid(1).toUInt(nullptr, 16);
    out = tarvelo::RGB(int(rgb >> 16), int(rgb >> 8), int(rgb));
    return std::nullopt;
}

template <auto Field>
Fault colourKey(typename MemberOf<decltype(Field)>::type& r, const QString& v)
{
    return readColour(v, r.*Field);
}

template <typename E>
struct Word {
    const char* word;
    E value;
};

// Compares whole words in either case. The names gathered on the way are needed only when nothing
// matches, and by then they hold the full table in its order.
template <typename E, size_t N>
Fault readWord(const QString& v, const Word<E> (&words)[N], E& out)
{
    QStringList names;
    for (const Word<E>& w : words) {
        if (v.compare(QLatin1String(w.word), Qt::CaseInsensitive) == 0) {
            out = w.value;
            return std::nullopt;
        }
        names.append(QLatin1String(w.word));
    }
    return QStringLiteral("must be one of %1").arg(names.join(QLatin1String(", ")));
}

// Words is a reference parameter, so its table must have static storage, as the constexpr arrays
// below have. The member and the table must share one value type, or readWord cannot deduce E.
template <auto Field, const auto& Words>
Fault wordKey(typename MemberOf<decltype(Field)>::type& r, const QString& v)
{
    return readWord(v, Words, r.*Field);
}

constexpr Word<HAlign> kAligns[] = {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
constexpr Word<VAlign> kVAligns[] = {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}};
constexpr Word<LineStyle> kStyles[] = {{"solid", LineStyle::Solid}, {"dash", LineStyle::Dash}, {"dot", LineStyle::Dot}};
constexpr Word<BarcodeType> kTypes[] = {
    {"nw7", BarcodeType::Nw7}, {"itf", BarcodeType::Itf}, {"code39", BarcodeType::Code39}, {"jan", BarcodeType::Jan}};
constexpr Word<bool> kSwitch[] = {{"yes", true}, {"no", false}, {"1", true}, {"0", false}};
constexpr Word<int> kWeights[] = {{"normal", 400}, {"bold", 700}};

// Words come first, then numbers: bold stores 700 and 650 stores itself. The message of readInt is
// replaced because it would not mention the two words.
Fault readWeight(Element& e, const QString& v)
{
    if (!readWord(v, kWeights, e.weight))
        return std::nullopt;
    return readInt(v, 100, 900, e.weight)
               ? QStringLiteral("must be normal, bold or a weight from 100 to 900")
               : Fault();
}

// "none" empties the optional, which keeps it apart from every colour, black included. The colour
// goes through a local because readColour writes to a plain Colour, not to an optional.
Fault readFill(Element& e, const QString& v)
{
    if (v.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        e.fill.reset();
        return std::nullopt;
    }
    tarvelo::Colour c = 0;
    if (Fault f = readColour(v, c))
        return QStringLiteral("must be none or a colour written #RRGGBB");
    e.fill = c;
    return std::nullopt;
}

// Letters and digits of any script are taken, so a Japanese id is valid; blanks and dots are not.
Fault readId(Element& e, const QString& v)
{
    const bool plain = !v.isEmpty() && std::all_of(v.begin(), v.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'-';
    });
    if (!plain)
        return QStringLiteral("must be a name of letters, digits, \"_\" and \"-\"");
    e.id = v;
    return std::nullopt;
}

Fault readNonEmpty(const QString& v, QString& out)
{
    if (v.isEmpty())
        return QStringLiteral("must not be empty");
    out = v;
    return std::nullopt;
}

// The kinds placed by a corner and a size; a line has two end points instead.
constexpr unsigned kBox = kText | kRect | kBarcode;
constexpr unsigned kDrawn = kText | kLine | kRect | kBarcode;

// A 0 in the third column makes a key optional. When it is left out the header keeps its default,
// except for the keys that the parser's deriveCapabilities fills in from the rest of the file.
const Key<TicketHeader> kHeaderKeys[] = {
    {"format", kRecord, kRecord, intKey<&TicketHeader::format, 1, 1>},
    {"width", kRecord, kRecord, intKey<&TicketHeader::width, 1, 1000>},
    {"height", kRecord, kRecord, intKey<&TicketHeader::height, 1, 1000>},
    {"paper", kRecord, 0, colourKey<&TicketHeader::paper>},
    {"date", kRecord, 0, intKey<&TicketHeader::canDate, 0, kMaxFlag>},
    {"time", kRecord, 0, intKey<&TicketHeader::canTime, 0, kMaxFlag>},
    {"route", kRecord, 0, intKey<&TicketHeader::canRoute, 0, kMaxFlag>},
    {"stop", kRecord, 0, intKey<&TicketHeader::canStop, 0, kMaxFlag>},
    {"barcode", kRecord, 0, intKey<&TicketHeader::canBarcode, 0, kMaxFlag>},
    {"barcode_count", kRecord, 0, intKey<&TicketHeader::barcodeCount, 0, 99>},
    {"max_route", kRecord, 0, intKey<&TicketHeader::maxRoute, 1, 99999>},
    {"barcode_mode", kRecord, 0, intKey<&TicketHeader::barcodeMode, 1, 2>},
    {"stop_from", kRecord, 0, intKey<&TicketHeader::stopFrom, 0, 9999>},
    {"stop_to", kRecord, 0, intKey<&TicketHeader::stopTo, 0, 9999>},
    {"corp_switch", kRecord, 0, intKey<&TicketHeader::corpSwitch, 0, kMaxFlag>},
    {"direction", kRecord, 0, intKey<&TicketHeader::direction, 0, 9>},
};

const Key<Company> kCompanyKeys[] = {
    {"name", kRecord, kRecord, [](Company& c, const QString& v) { return readNonEmpty(v, c.name); }},
    {"direction", kRecord, 0,
     [](Company& c, const QString& v) {
         int d = 0;
         // d takes the number first and is copied only when accepted, so direction changes on a
         // valid value alone.
         Fault f = readInt(v, 0, 9, d);
         if (!f)
             c.direction = d;
         return f;
     }},
};

// One table serves the four element kinds, told apart by their bits: x finds no row in a [line],
// since kBox leaves kLine out, while thickness is taken by lines and rectangles and required by
// neither. Both text and value fill e.text, the one in a [text], the other in a [barcode]; value
// is optional because the parser presets a template for it.
const Key<Element> kElementKeys[] = {
    {"id", kText, 0, readId},
    {"x", kBox, kBox, intKey<&Element::x, kMinPos, kMaxPos>},
    {"y", kBox, kBox, intKey<&Element::y, kMinPos, kMaxPos>},
    {"width", kBox, kBox, intKey<&Element::width, 1, kMaxSize>},
    {"height", kBox, kBox, intKey<&Element::height, 1, kMaxSize>},
    {"x1", kLine, kLine, intKey<&Element::x1, kMinPos, kMaxPos>},
    {"y1", kLine, kLine, intKey<&Element::y1, kMinPos, kMaxPos>},
    {"x2", kLine, kLine, intKey<&Element::x2, kMinPos, kMaxPos>},
    {"y2", kLine, kLine, intKey<&Element::y2, kMinPos, kMaxPos>},
    {"text", kText, kText, [](Element& e, const QString& v) { return readTemplate(v, e.text); }},
    {"value", kBarcode, 0, [](Element& e, const QString& v) { return readTemplate(v, e.text); }},
    {"type", kBarcode, kBarcode, wordKey<&Element::type, kTypes>},
    {"font", kText | kBarcode, 0, [](Element& e, const QString& v) { return readNonEmpty(v, e.font); }},
    {"size", kText | kBarcode, 0, intKey<&Element::size, 1, 500>},
    {"weight", kText | kBarcode, 0, readWeight},
    {"align", kText, 0, wordKey<&Element::align, kAligns>},
    {"valign", kText, 0, wordKey<&Element::valign, kVAligns>},
    {"rotation", kText | kBarcode, 0, intKey<&Element::rotation, -360, 360>},
    {"spacing", kText, 0, intKey<&Element::spacing, -50, 100>},
    {"colour", kDrawn, 0, colourKey<&Element::colour>},
    {"thickness", kLine | kRect, 0, intKey<&Element::lineWidth, 0, 100>},
    {"style", kLine, 0, wordKey<&Element::style, kStyles>},
    {"fill", kRect, 0, readFill},
    {"radius", kRect, 0, intKey<&Element::radius, 0, 500>},
    {"caption", kBarcode, 0, wordKey<&Element::caption, kSwitch>},
};

} // namespace

// Compiles into a temporary, so that out is replaced only by a template that is whole.
Fault readTemplate(const QString& value, Template& out)
{
    QString error;
    std::optional<Template> t = compileTemplate(value, &error);
    if (!t)
        return error;
    out = std::move(*t);
    return std::nullopt;
}

// The span views a table with static storage, so it stays valid for as long as the program runs.
std::span<const Key<TicketHeader>> headerKeys()
{
    return kHeaderKeys;
}

std::span<const Key<Company>> companyKeys()
{
    return kCompanyKeys;
}

std::span<const Key<Element>> elementKeys()
{
    return kElementKeys;
}

} // namespace companion::ticket
