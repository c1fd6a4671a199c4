// changed_options.h: every option moved away from its start-up value, every list of a settings file unselected, and the options' values compared by name.
#pragma once

#include "options/option_store.h"
#include "settings/settings_image.h"

#include <QHash>
#include <gtest/gtest.h>

#include <set>

namespace tarvelo {

// Texts in Japanese, colours changed, boxes flipped, lists at their last item, one other
// button of every group selected, the colour picker's memory filled.
inline void ChangeEveryOption(OptionStore& store)
{
    std::set<OptionGroup> moved;
    for (const OptionInfo& info : OptionTable()) {
        switch (info.kind) {
        case OptionKind::Text:
            store.setText(info.name, QStringLiteral("/home/利用者/") + info.name.toString());
            break;
        case OptionKind::Colour:
            store.setColour(info.name, Colour(info.startValue) ^ 0x00123456);
            break;
        case OptionKind::CheckBox:
            store.setState(info.name, qint16(1 - info.startValue));
            break;
        case OptionKind::ListIndex:
            store.setState(info.name, qint16(info.listLength - 1));
            break;
        case OptionKind::OptionButton:
            if (!store.isSelected(info.name) && moved.insert(info.group).second)
                store.setState(info.name, -1);
            break;
        }
    }
    OptionStore::CustColorSet colours;
    for (int i = 0; i < kCustColorCount; ++i)
        colours[size_t(i)] = RGB(i, 255 - i, 3 * i);
    store.setCustColors(colours);
}

// A settings file whose lists all stand without a selection.
inline void UnselectEveryList(SettingsImage& image)
{
    for (const OptionInfo& info : OptionTable())
        if (info.kind == OptionKind::ListIndex)
            image.optionNumbers[info.name.toString()] = -1;
}

// Every option's value by name, kept apart from the store it came from.
struct OptionValues {
    QHash<QString, qint32> numbers;
    QHash<QString, QString> texts;
    OptionStore::CustColorSet CustColors{};
};

inline OptionValues ValuesOf(const OptionStore& store)
{
    OptionValues values;
    for (const OptionInfo& info : OptionTable()) {
        const QString name = info.name.toString();
        if (info.kind == OptionKind::Text)
            values.texts.insert(name, store.text(info.name));
        else if (info.kind == OptionKind::Colour)
            values.numbers.insert(name, qint32(store.colour(info.name)));
        else
            values.numbers.insert(name, store.state(info.name));
    }
    values.CustColors = store.CustColors();
    return values;
}

inline void ExpectSameValues(const OptionValues& expected, const OptionValues& actual)
{
    for (auto it = expected.numbers.cbegin(); it != expected.numbers.cend(); ++it)
        EXPECT_EQ(actual.numbers.value(it.key()), it.value()) << it.key().toStdString();
    for (auto it = expected.texts.cbegin(); it != expected.texts.cend(); ++it)
        EXPECT_EQ(actual.texts.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    EXPECT_EQ(actual.CustColors, expected.CustColors);
}

} // namespace tarvelo
