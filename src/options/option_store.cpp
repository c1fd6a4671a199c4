// option_store.cpp: the options store: start-up values, the kind rules of the setters and the option groups.
#include "options/option_store.h"

#include <QDate>

#include <optional>
#include <vector>

namespace tarvelo {

namespace {

constexpr qint32 kSelected = -1;

// Colours share numbers_ with these kinds but are kept out, since state() narrows to qint16:
// 0x00C0FFC0 would come back as -64.
bool isStateKind(OptionKind kind)
{
    return kind == OptionKind::CheckBox || kind == OptionKind::OptionButton || kind == OptionKind::ListIndex;
}
bool isColourKind(OptionKind kind) { return kind == OptionKind::Colour; }
bool isTextKind(OptionKind kind) { return kind == OptionKind::Text; }

// What the control would hold after being given value, or nothing when it refuses it.
std::optional<qint32> acceptedState(const OptionInfo& info, qint16 value)
{
    switch (info.kind) {
    case OptionKind::CheckBox:
        // Unlike an option button, a check box refuses -1.
        if (value == 0 || value == 1)
            return value;
        return std::nullopt;
    case OptionKind::OptionButton:
        // Every non-zero value is stored as -1, so selecting a button with 1 and then with 5
        // counts as one change in assign().
        return value != 0 ? kSelected : 0;
    // The range ends one below the length: Combo2 with 12 items takes -1 to 11 and refuses 12.
    case OptionKind::ListIndex:
        // -1 leaves a list without a selection, as a user cannot but a settings file may
        if (value >= -1 && value < info.listLength)
            return value;
        return std::nullopt;
    case OptionKind::Colour:
    case OptionKind::Text:
        break;
    }
    return std::nullopt;
}

// The positions in OptionTable() of a group's buttons, in table order; found once, for a settings
// load selects a button of every group.
const std::vector<int>& groupOf(OptionGroup group)
{
    // Entries marked G::None land in one common list too, so an option button needs a real group
    // or it would clear unrelated entries.
    static const std::vector<std::vector<int>> groups = [] {
        std::vector<std::vector<int>> found;
        const auto table = OptionTable();
        for (size_t j = 0; j < table.size(); ++j) {
            const auto g = size_t(table[j].group);
            // Grows to the highest group value met, so groups may appear in the table in any
            // order.
            if (found.size() <= g)
                found.resize(g + 1);
            found[g].push_back(int(j));
        }
        return found;
    }();
    // The index is unchecked; it fits because the group comes from a table entry.
    return groups[size_t(group)];
}

// The entry of that name; a name not in the table is a caller's mistake.
const OptionInfo* named(QStringView name)
{
    const OptionInfo* info = FindOption(name);
    if (!info)
        qWarning("OptionStore: no option named %s", qUtf8Printable(name.toString()));
    return info;
}

} // namespace

OptionStore::OptionStore(QObject* parent) : QObject(parent)
{
    const auto table = OptionTable();
    // Both vectors span the whole table, so one position serves either; the slot of the other type
    // stays unused. They must be sized before reset() writes to them.
    numbers_.resize(table.size());
    texts_.resize(table.size());
    reset();
}

int OptionStore::indexOf(QStringView name, bool (*kindFits)(OptionKind)) const
{
    const OptionInfo* info = named(name);
    return info ? indexOf(*info, kindFits) : -1;
}

int OptionStore::indexOf(const OptionInfo& option, bool (*kindFits)(OptionKind)) const
{
    if (!kindFits(option.kind)) {
        qWarning("OptionStore: %s is not of the kind asked for", qUtf8Printable(option.name.toString()));
        return -1;
    }
    // The position is the distance from the table's start, so Check1, the third entry, gives 2.
    // The reference must therefore point into OptionTable() itself; a copy of an entry would give
    // a meaningless index.
    return int(&option - OptionTable().data());
}

qint16 OptionStore::state(QStringView name) const
{
    const int i = indexOf(name, isStateKind);
    return i < 0 ? 0 : qint16(numbers_[size_t(i)]);
}

QString OptionStore::text(QStringView name) const
{
    const int i = indexOf(name, isTextKind);
    return i < 0 ? QString() : texts_[size_t(i)];
}

Colour OptionStore::colour(QStringView name) const
{
    const int i = indexOf(name, isColourKind);
    return i < 0 ? 0 : Colour(numbers_[size_t(i)]);
}

bool OptionStore::setState(QStringView name, qint16 value)
{
    const OptionInfo* info = named(name);
    return info && setState(*info, value);
}

bool OptionStore::setText(QStringView name, const QString& value)
{
    const OptionInfo* info = named(name);
    return info && setText(*info, value);
}

bool OptionStore::setColour(QStringView name, Colour value)
{
    const OptionInfo* info = named(name);
    return info && setColour(*info, value);
}

// Kind and value are both checked before anything is written, so a refused call leaves the whole
// group as it was.
bool OptionStore::setState(const OptionInfo& option, qint16 value)
{
    const int i = indexOf(option, isStateKind);
    if (i < 0)
        return false;
    const std::optional<qint32> accepted = acceptedState(option, value);
    if (!accepted)
        return false;
    // The kind must be tested too, because -1 is also a list without a selection, and that must
    // not clear other entries.
    if (*accepted == kSelected && option.kind == OptionKind::OptionButton) {
        // The others are cleared first, so a listener never sees two buttons selected by this
        // call. With Option4(0) selected, choosing Option4(2) reports Option4(0), skips
        // Option4(1), which is already 0, and then reports Option4(2).
        for (int j : groupOf(option.group)) {
            if (j != i)
                assign(j, 0);
        }
    }
    assign(i, *accepted);
    return true;
}

bool OptionStore::setText(const OptionInfo& option, const QString& value)
{
    const int i = indexOf(option, isTextKind);
    if (i < 0)
        return false;
    assign(i, value);
    return true;
}

bool OptionStore::setColour(const OptionInfo& option, Colour value)
{
    const int i = indexOf(option, isColourKind);
    if (i < 0)
        return false;
    assign(i, qint32(value));
    return true;
}

void OptionStore::setCustColors(const CustColorSet& colours)
{
    // The custom colours lie outside the table and assign(), so they need their own comparison;
    // one signal covers the whole set.
    if (colours == custColors_)
        return;
    custColors_ = colours;
    emit valueChanged(QStringLiteral("CustColors"));
}

void OptionStore::reset()
{
    const auto table = OptionTable();
    // Start values bypass the setters' checks and group clearing, so the table itself must be
    // consistent. Signals go out along the way, and a listener reading a later entry still gets
    // its old value.
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind == OptionKind::Text)
            assign(int(i), table[i].name == u"Label10"
                               ? QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))
                               : QString());
        else
            assign(int(i), table[i].startValue);
    }
    setCustColors(CustColorSet{});
}

void OptionStore::assign(int index, qint32 number)
{
    qint32& slot = numbers_[size_t(index)];
    if (slot == number)
        return;
    // Stored before the signal, so a listener that reads the option back gets the new value.
    slot = number;
    emit valueChanged(OptionTable()[size_t(index)].name.toString());
}

void OptionStore::assign(int index, const QString& text)
{
    QString& slot = texts_[size_t(index)];
    if (slot == text)
        return;
    slot = text;
    emit valueChanged(OptionTable()[size_t(index)].name.toString());
}

OptionStore& Options()
{
    static OptionStore store;
    return store;
}

} // namespace tarvelo
