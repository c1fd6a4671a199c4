// ticket_parser.cpp: the line reader of ticket plug-in files: sections, keys, and the checks across the whole file.
#include "companion/ticket/ticket_parser.h"

#include "common/cp932.h"
#include "common/excerpt.h"
#include "companion/ticket/ticket_keys.h"
#include "companion/ticket/ticket_work.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace companion::ticket {

namespace {

// Turns the text of a ticket plug-in into a TicketPlugin, or stops at the first fault with a
// message and a line number. Parser::run passes the lines to readLine, which closes one section
// and opens the next at a [name] line and hands key lines to readKey, where the key tables check
// and store the values. Keys of a company or an element go to the last record added to plugin_.
// What needs a whole section is checked in finishSection; what needs the whole file waits for
// finishFile, which also fills in header values left out.
enum class Section { None, Ticket, Remarks, Company, Element };

struct SectionName {
    const char* name;
    Section section;
    ElementKind kind;
};

// Names are in lower case, as readLine lowers a heading before the lookup. The {} of the first
// three rows is simply the kind of value 0, so kind has a meaning only together with
// Section::Element; checkWork tests both for that reason.
constexpr SectionName kSections[] = {
    {"ticket", Section::Ticket, {}},
    {"remarks", Section::Remarks, {}},
    {"company", Section::Company, {}},
    {"text", Section::Element, ElementKind::Text},
    {"line", Section::Element, ElementKind::Line},
    {"rect", Section::Element, ElementKind::Rect},
    {"barcode", Section::Element, ElementKind::Barcode},
};

const QString kOverridePrefix = QStringLiteral("text.");
const QString kNotAPlugin = QStringLiteral("this is not a ticket plug-in: it must begin with [ticket]");

using tarvelo::Excerpt;

// A key and its value as the file gives them, with why the value was refused.
QString refusedValue(const QString& key, const QString& value, const QString& fault)
{
    // One arg call with three strings fills all places at once, so a "%1" inside the user's value
    // is not taken for a placeholder.
    return QStringLiteral("%1 = %2: %3").arg(Excerpt(key), Excerpt(value), fault);
}

// A value may be put in double quotes to keep the blanks at its ends.
QString unquoted(const QString& value)
{
    // The size test keeps a lone quote from counting as both the first and the last. Quotes
    // further inside stay as they are.
    return value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"') ? value.mid(1, value.size() - 2)
                                                                                : value;
}

// Holds the state of a single run: result_ and plugin_ are moved out at the end, so each text
// needs a new Parser.
class Parser {
public:
    ParseResult run(const QString& text);

private:
    bool fail(int line, const QString& message)
    {
        result_.line = line;
        result_.error = message;
        return false;
    }
    bool readLine(const QString& raw, int line);
    bool startSection(const QString& name, int line);
    bool finishSection();
    bool readKey(const QString& key, const QString& value, int line);
    bool finishFile();
    void deriveCapabilities(int barcodes);
    bool checkWork();

    template <typename Record>
    bool apply(std::span<const Key<Record>> keys, Record& record, unsigned kind, const QString& key,
               const QString& value, int line);
    template <typename Record>
    bool checkRequired(std::span<const Key<Record>> keys, unsigned kind);

    ParseResult result_;
    TicketPlugin plugin_;
    Section section_ = Section::None;
    // The current section's bit, matched against the kinds and required masks of the key rows;
    // kRecord outside the drawing elements.
    unsigned kind_ = 0;
    QString sectionName_;
    // Where the section's heading stands, for faults such as a missing key that have no line of
    // their own.
    int sectionLine_ = 0;
    QSet<QString> seen_;       // keys given in the current section
    QSet<QString> headerKeys_; // keys given in [ticket]
    QSet<Section> sectionsSeen_;
    QStringList remarks_;
    // A company's text.<id> key, kept with its line until finishFile, because the [text] it names
    // may stand further down the file.
    struct Override {
        int line;
        QString id;
    };
    std::vector<Override> overrides_;
};

ParseResult Parser::run(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString raw = lines[i];
        // Accepts CR LF files as well as LF ones. The remarks keep their lines raw, so a CR left
        // here would end up in them.
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        if (!readLine(raw, int(i + 1)))
            return std::move(result_);
    }
    // No heading follows the last section to close it, so it is closed here, before the checks on
    // the whole file.
    if (finishSection() && finishFile())
        result_.plugin = std::move(plugin_);
    return std::move(result_);
}

bool Parser::readLine(const QString& raw, int line)
{
    const QString trimmed = raw.trimmed();
    // Tested before the remarks, so a line wholly in brackets ends them too. finishSection must
    // run first, because startSection overwrites the state it checks.
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return finishSection() && startSection(trimmed.mid(1, trimmed.size() - 2).trimmed().toLower(), line);
    // Comes before the test for blank and comment lines, so that remarks keep their empty lines
    // and those that begin with ";" or "#".
    if (section_ == Section::Remarks) {
        remarks_.append(raw);
        return true;
    }
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return true;
    if (section_ == Section::None)
        return fail(line, kNotAPlugin);
    const qsizetype equals = trimmed.indexOf(u'=');
    // -1 means no equals sign and 0 means no key before it. Only the first sign divides, so "text
    // = a=b" has the value "a=b".
    if (equals <= 0)
        return fail(line, QStringLiteral("expected key = value, found \"%1\"").arg(Excerpt(trimmed)));
    return readKey(trimmed.left(equals).trimmed().toLower(), unquoted(trimmed.mid(equals + 1).trimmed()), line);
}

bool Parser::startSection(const QString& name, int line)
{
    const auto* known = std::find_if(std::begin(kSections), std::end(kSections),
                                     [&](const SectionName& s) { return name == QLatin1String(s.name); });
    // Until [ticket] has opened the file, any other heading, known or not, means that the file is
    // no plug-in at all.
    if (section_ == Section::None && (known == std::end(kSections) || known->section != Section::Ticket))
        return fail(line, kNotAPlugin);
    if (known == std::end(kSections))
        return fail(line, QStringLiteral("unknown section [%1]").arg(Excerpt(name)));
    if (section_ != Section::None && known->section == Section::Ticket)
        return fail(line, QStringLiteral("[ticket] may be given only once, at the top"));
    if (known->section == Section::Remarks && sectionsSeen_.contains(Section::Remarks))
        return fail(line, QStringLiteral("[remarks] may be given only once"));
    section_ = known->section;
    sectionsSeen_.insert(section_);
    sectionName_ = name;
    sectionLine_ = line;
    // Keys may repeat from one section to the next, only not within one. headerKeys_ is not
    // cleared, as deriveCapabilities needs it at the end of the file.
    seen_.clear();
    kind_ = kRecord;
    if (section_ == Section::Company) {
        // Tested before adding, so exactly kMaxCompanies are still accepted; the elements below
        // follow the same rule.
        if (plugin_.companies.size() == kMaxCompanies)
            return fail(line, QStringLiteral("more than %1 companies").arg(kMaxCompanies));
        plugin_.companies.emplace_back();
    } else if (section_ == Section::Element) {
        if (plugin_.elements.size() == kMaxElements)
            return fail(line, QStringLiteral("more than %1 drawing elements").arg(kMaxElements));
        Element& e = plugin_.elements.emplace_back();
        e.kind = known->kind;
        e.line = line;
        kind_ = kindBit(known->kind);
        // The template of a barcode that has no "value =" line. It is set before the section's
        // keys are read, so such a line replaces it.
        if (e.kind == ElementKind::Barcode)
            readTemplate(QStringLiteral("{numbering}"), e.text);
    }
    return true;
}

// A row must match both the name and the section's kind, so x1 in a [text] is reported as unknown
// although lines have it.
template <typename Record>
bool Parser::apply(std::span<const Key<Record>> keys, Record& record, unsigned kind, const QString& key,
                   const QString& value, int line)
{
    const auto known = std::find_if(keys.begin(), keys.end(), [&](const Key<Record>& k) {
        return (k.kinds & kind) && key == QLatin1String(k.name);
    });
    if (known == keys.end())
        return fail(line, QStringLiteral("unknown key \"%1\" in [%2]").arg(Excerpt(key), sectionName_));
    if (Fault f = known->set(record, value))
        return fail(line, refusedValue(key, value, *f));
    return true;
}

// Reports the first missing key in table order. It relies on seen_ still holding the keys of the
// section being closed, so it has to run before startSection clears them.
template <typename Record>
bool Parser::checkRequired(std::span<const Key<Record>> keys, unsigned kind)
{
    for (const Key<Record>& k : keys) {
        if ((k.required & kind) && !seen_.contains(QLatin1String(k.name)))
            return fail(sectionLine_, QStringLiteral("[%1] needs %2 =").arg(sectionName_, QLatin1String(k.name)));
    }
    return true;
}

bool Parser::readKey(const QString& key, const QString& value, int line)
{
    // The whole key counts, so one company may give text.a and text.b, but each only once.
    if (seen_.contains(key))
        return fail(line, QStringLiteral("%1 is given twice in this [%2]").arg(Excerpt(key), sectionName_));
    seen_.insert(key);
    switch (section_) {
    case Section::Ticket:
        headerKeys_.insert(key);
        return apply(headerKeys(), plugin_.header, kind_, key, value, line);
    case Section::Company:
        // The id is the file's own choice, so these keys cannot have a table row: text.fare gives
        // the id "fare".
        if (key.startsWith(kOverridePrefix)) {
            const QString id = key.mid(kOverridePrefix.size());
            overrides_.push_back({line, id});
            Template t;
            if (Fault f = readTemplate(value, t))
                return fail(line, refusedValue(key, value, *f));
            plugin_.companies.back().texts.insert(id, std::move(t));
            return true;
        }
        return apply(companyKeys(), plugin_.companies.back(), kind_, key, value, line);
    case Section::Element:
        return apply(elementKeys(), plugin_.elements.back(), kind_, key, value, line);
    // readLine deals with these two itself and does not call readKey for them.
    case Section::None:
    case Section::Remarks:
        break;
    }
    return true;
}

// Called at each heading and once more after the last line. At the first heading section_ is still
// None, and there is nothing to check.
bool Parser::finishSection()
{
    switch (section_) {
    case Section::Ticket: return checkRequired(headerKeys(), kind_);
    case Section::Company: return checkRequired(companyKeys(), kind_);
    case Section::Element: {
        const Element& e = plugin_.elements.back();
        // Checked here because the template reader is shared with [text], where other characters
        // are allowed.
        if (e.kind == ElementKind::Barcode && !e.text.numeric())
            return fail(sectionLine_, QStringLiteral("a barcode's value may hold only digits and the number placeholders"));
        return checkRequired(elementKeys(), kind_);
    }
    case Section::None:
    case Section::Remarks:
        break;
    }
    return true;
}

// What the ticket reports it prints, where the header leaves it out: what its elements print.
void Parser::deriveCapabilities(int barcodes)
{
    TicketHeader& h = plugin_.header;
    // Gives 1 when a [text] element uses the field or when the replacement text of even one
    // company does. Barcodes are left out, so a number that is only encoded in bars does not
    // count.
    auto printed = [&](Field field) {
        const bool inElements = std::any_of(plugin_.elements.begin(), plugin_.elements.end(), [&](const Element& e) {
            return e.kind == ElementKind::Text && e.text.uses(field);
        });
        const bool inCompanies = std::any_of(plugin_.companies.begin(), plugin_.companies.end(), [&](const Company& c) {
            return std::any_of(c.texts.begin(), c.texts.end(), [&](const Template& t) { return t.uses(field); });
        });
        return int(inElements || inCompanies);
    };
    struct Derived {
        const char* key;
        int TicketHeader::*field;
        int value;
    };
    // Every value is worked out, but used only where [ticket] lacks the key: with two [barcode]
    // sections a missing barcode_count becomes 2, while a given 1 stays and is refused in
    // finishFile. corp_switch turns to 1 from the second company on.
    const Derived derived[] = {
        {"date", &TicketHeader::canDate, printed(Field::Date)},
        {"time", &TicketHeader::canTime, printed(Field::Time)},
        {"route", &TicketHeader::canRoute, printed(Field::Route)},
        {"stop", &TicketHeader::canStop, printed(Field::Stop)},
        {"barcode", &TicketHeader::canBarcode, int(barcodes > 0)},
        {"barcode_count", &TicketHeader::barcodeCount, barcodes},
        {"corp_switch", &TicketHeader::corpSwitch, int(plugin_.companies.size() > 1)},
    };
    for (const Derived& d : derived) {
        if (!headerKeys_.contains(QLatin1String(d.key)))
            h.*d.field = d.value;
    }
}

// Refuses a ticket that could take too long to draw, naming its costliest part: the fonts as a
// whole, or one element at its line.
bool Parser::checkWork()
{
    const WorstWork work = worstTicketWork(plugin_);
    if (work.total <= kMaxTicketWork)
        return true;
    // Work counts in nanoseconds, and the added half million rounds to the nearest millisecond:
    // 1,499,999 gives 1 and 1,500,000 gives 2.
    const auto ms = [](Work w) { return QString::number((w + 500'000) / 1'000'000); };
    const QString over = QStringLiteral("this ticket could take about %1 ms to draw, more than the %2 ms a ticket may")
                             .arg(ms(work.total), ms(kMaxTicketWork));
    if (work.fonts >= work.costliestWork)
        return fail(0, QStringLiteral("%1; its %2 fonts (of a family, size and weight each) alone about %3 ms")
                           .arg(over, QString::number(work.fontCount), ms(work.fonts)));
    // Finds the heading's name from the element's kind. The result is used without a test for the
    // end, so each ElementKind needs its row in kSections.
    const auto* section = std::find_if(std::begin(kSections), std::end(kSections), [&](const SectionName& s) {
        return s.section == Section::Element && s.kind == work.costliest->kind;
    });
    return fail(work.costliest->line, QStringLiteral("%1; this [%2] alone about %3 ms")
                                          .arg(over, QLatin1String(section->name), ms(work.costliestWork)));
}

// The order matters: ids are gathered before the overrides are looked up in them, and header
// values are derived before they are compared with the file's contents.
bool Parser::finishFile()
{
    // An empty file, or one of blank lines and comments only, gets here without having opened a
    // section.
    if (section_ == Section::None)
        return fail(0, kNotAPlugin);
    QSet<QString> ids;
    for (const Element& e : plugin_.elements) {
        // An id is optional, so elements without one must not count as duplicates of each other.
        if (e.id.isEmpty())
            continue;
        if (ids.contains(e.id))
            return fail(e.line, QStringLiteral("id %1 is given to two elements").arg(Excerpt(e.id)));
        ids.insert(e.id);
    }
    for (const Override& o : overrides_) {
        if (!ids.contains(o.id))
            return fail(o.line, QStringLiteral("text.%1: no [text] has id = %1").arg(Excerpt(o.id)));
    }
    const int barcodes = int(std::count_if(plugin_.elements.begin(), plugin_.elements.end(),
                                           [](const Element& e) { return e.kind == ElementKind::Barcode; }));
    // Has to come before the checks below. With left-out values filled in from the file itself,
    // the two barcode checks can fail only on numbers that the file gave.
    deriveCapabilities(barcodes);
    const TicketHeader& h = plugin_.header;
    if (h.barcodeCount != barcodes)
        return fail(0, QStringLiteral("barcode_count = %1, but the file has %2 [barcode]").arg(h.barcodeCount).arg(barcodes));
    // The key table lets barcode be 0 to 9, but once the file has [barcode] sections only 1 passes
    // here.
    if ((h.canBarcode == 1) != (barcodes > 0))
        return fail(0, barcodes > 0 ? QStringLiteral("the file has [barcode] sections, so barcode must be 1")
                                    : QStringLiteral("barcode = 1, but the file has no [barcode]"));
    if (h.stopFrom > h.stopTo)
        return fail(0, QStringLiteral("stop_from = %1 is above stop_to = %2").arg(h.stopFrom).arg(h.stopTo));
    // A derived corp_switch cannot fail here, since it is 1 only with two or more companies.
    if (h.corpSwitch >= 1 && plugin_.companies.empty())
        return fail(0, QStringLiteral("corp_switch = %1, but the file has no [company]").arg(h.corpSwitch));
    if (!checkWork())
        return false;
    // Blank lines around the remarks are layout of the file, not part of them.
    while (!remarks_.isEmpty() && remarks_.back().trimmed().isEmpty())
        remarks_.removeLast();
    while (!remarks_.isEmpty() && remarks_.front().trimmed().isEmpty())
        remarks_.removeFirst();
    // Blank lines between the remarks stay, and no line break follows the last line.
    plugin_.remarks = remarks_.join(u'\n');
    return true;
}

} // namespace

ParseResult parseTicketPlugin(const QByteArray& bytes)
{
    if (bytes.size() > kMaxPluginBytes)
        return {std::nullopt, 0, QStringLiteral("the file is larger than %1 bytes").arg(kMaxPluginBytes)};
    // Text in UTF-8 or CP932 holds no NUL byte, so one is enough to refuse the file before it is
    // decoded.
    if (bytes.contains('\0'))
        return {std::nullopt, 0, QStringLiteral("this is not a ticket plug-in: it is not a text file")};
    return Parser().run(tarvelo::fromUtf8OrCp932(bytes));
}

} // namespace companion::ticket
