// option_store.cpp: the options store: start-up values, the kind rules of the setters and the option groups.
#include "options/option_store.h"

#include <QDate>

#include <optional>

namespace tarvelo {

namespace {

constexpr qint32 kSelected = -1;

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
        if (value == 0 || value == 1)
            return value;
        return std::nullopt;
    case OptionKind::OptionButton:
        return value != 0 ? kSelected : 0;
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

} // namespace

OptionStore::OptionStore(QObject* parent) : QObject(parent)
{
    const auto table = OptionTable();
    numbers_.resize(table.size());
    texts_.resize(table.size());
    reset();
}

int OptionStore::indexOf(QStringView name, bool (*kindFits)(OptionKind)) const
{
    const OptionInfo* info = FindOption(name);
    if (!info) {
        qWarning("OptionStore: no option named %s", qUtf8Printable(name.toString()));
        return -1;
    }
    if (!kindFits(info->kind)) {
        qWarning("OptionStore: %s is not of the kind asked for", qUtf8Printable(name.toString()));
        return -1;
    }
    return int(info - OptionTable().data());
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
    const int i = indexOf(name, isStateKind);
    if (i < 0)
        return false;
    const OptionInfo& info = OptionTable()[size_t(i)];
    const std::optional<qint32> accepted = acceptedState(info, value);
    if (!accepted)
        return false;
    if (*accepted == kSelected && info.kind == OptionKind::OptionButton) {
        const auto table = OptionTable();
        for (size_t j = 0; j < table.size(); ++j) {
            if (int(j) != i && table[j].group == info.group)
                assign(int(j), 0);
        }
    }
    assign(i, *accepted);
    return true;
}

bool OptionStore::setText(QStringView name, const QString& value)
{
    const int i = indexOf(name, isTextKind);
    if (i < 0)
        return false;
    assign(i, value);
    return true;
}

bool OptionStore::setColour(QStringView name, Colour value)
{
    const int i = indexOf(name, isColourKind);
    if (i < 0)
        return false;
    assign(i, qint32(value));
    return true;
}

void OptionStore::setCustColors(const CustColorSet& colours)
{
    if (colours == custColors_)
        return;
    custColors_ = colours;
    emit valueChanged(QStringLiteral("CustColors"));
}

void OptionStore::reset()
{
    const auto table = OptionTable();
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
