// option_store_test.cpp: start-up values, group exclusivity, setter rules and change signals of the options store.
#include "options/option_store.h"

#include <QDate>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>

namespace tarvelo {
namespace {

// Drives an OptionStore through control names such as Option2(1) and reads each value back by the
// same name. A selected option button reads -1 and a clear one 0, check boxes hold 0 or 1, and
// lists hold an index with -1 for no choice. Setters return whether the store took the value, and
// accepted changes are announced through valueChanged. Every test builds its own store, so none
// depends on what another has set.
TEST(OptionStore, StartUpValuesAreThoseOfAFirstRun)
{
    OptionStore store;
    EXPECT_EQ(store.state(u"Combo3"), -1); // no font mode chosen yet
    EXPECT_EQ(store.state(u"Check1"), 1);
    EXPECT_EQ(store.state(u"Option6(1)"), -1);
    EXPECT_EQ(store.state(u"Option6(0)"), 0);
    EXPECT_EQ(store.colour(u"Command5(2)"), 0x0080C0FFu);
    EXPECT_EQ(store.colour(u"Command8(2)"), 0x0072D2F8u);
    EXPECT_EQ(store.colour(u"Command9(1)"), 0x0000FFFFu);
    // QString() compares equal to any empty string, so this accepts a null as well as an empty
    // text.
    EXPECT_EQ(store.text(u"Text2(0)"), QString());
    EXPECT_EQ(store.text(u"Label10"), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    for (Colour c : store.CustColors())
        EXPECT_EQ(c, 0u);
}

TEST(OptionStore, EveryGroupStartsWithExactlyOneButtonSelected)
{
    OptionStore store;
    // Counts the selected buttons per group. The loop below adds 0 for a clear button too, so a
    // group with nothing selected still gets an entry and fails the count of 1 instead of being
    // missing from the map.
    std::map<OptionGroup, int> selected;
    for (const OptionInfo& info : OptionTable()) {
        if (info.kind == OptionKind::OptionButton) {
            ASSERT_NE(info.group, OptionGroup::None) << info.name.toString().toStdString();
            selected[info.group] += store.isSelected(info.name) ? 1 : 0;
        }
    }
    // Notices a group that vanishes from the table or is added to it, which the loop over the map
    // alone would miss.
    EXPECT_EQ(selected.size(), 9u);
    for (const auto& [group, count] : selected)
        EXPECT_EQ(count, 1) << int(group);
}

TEST(OptionStore, SelectingClearsOnlyItsOwnGroup)
{
    OptionStore store;
    // Option2(0) loses its selection but Option2(2) keeps its own, so the group must come from the
    // option table and not from the shared name.
    ASSERT_TRUE(store.setState(u"Option2(1)", -1));
    EXPECT_EQ(store.state(u"Option2(1)"), -1);
    EXPECT_EQ(store.state(u"Option2(0)"), 0);
    EXPECT_EQ(store.state(u"Option2(2)"), -1); // a group of its own
    EXPECT_EQ(store.state(u"Option2(3)"), 0);

    // The value is normalised on the way in: 1 is passed and -1 is read back.
    ASSERT_TRUE(store.setState(u"Option4(2)", 1)); // any non-zero value selects
    EXPECT_EQ(store.state(u"Option4(2)"), -1);
    EXPECT_EQ(store.state(u"Option4(0)"), 0);
    EXPECT_EQ(store.state(u"Option4(1)"), 0);

    // "not selected" clears the button itself and selects nothing else
    ASSERT_TRUE(store.setState(u"Option4(2)", 0));
    // Exactly one selected button is only the start-up condition; after an explicit clear a group
    // may have none.
    EXPECT_EQ(store.state(u"Option4(0)"), 0);
    EXPECT_EQ(store.state(u"Option4(1)"), 0);
    EXPECT_EQ(store.state(u"Option4(2)"), 0);
}

TEST(OptionStore, StateSettersRefuseWhatTheControlRefuses)
{
    struct Case {
        const char16_t* name;
        qint16 value;
        bool accepted;
    };
    // Each list is tried at its last index and one past it: Combo2 takes 11 and refuses 12. A
    // check box refuses -1 although that is the selected value of an option button, and names that
    // hold a colour or text, or are unknown, refuse even 0.
    const Case cases[] = {
        {u"Combo2", 11, true},      {u"Combo2", 12, false},     {u"Combo2", -1, true},
        {u"Combo4(0)", 83, true},   {u"Combo4(3)", 84, false},  {u"Combo4(4)", 149, true},
        {u"Combo4(4)", 150, false}, {u"Combo4(2)", -1, true},   {u"Combo4(1)", -2, false},
        {u"Combo1", 149, true},     {u"Combo1", 150, false},    {u"Combo1", -1, true},
        {u"Combo3", -1, true},      {u"Combo3", 4, true},
        {u"Combo3", 5, false},      {u"Combo3", -2, false},     {u"Check3(2)", 1, true},
        {u"Check3(2)", 2, false},   {u"Check1", -1, false},     {u"Command8(0)", 0, false},
        {u"Text2(0)", 0, false},    {u"NoSuchOption", 0, false},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps an accepted value from becoming the next case's starting
        // point.
        OptionStore store;
        const QStringView name(c.name);
        const qint16 before = store.state(name);
        EXPECT_EQ(store.setState(name, c.value), c.accepted) << name.toString().toStdString() << " " << c.value;
        // An accepted value must read back unchanged. That holds because the table has no option
        // buttons, which would turn 1 into -1.
        EXPECT_EQ(store.state(name), c.accepted ? c.value : before) << name.toString().toStdString();
    }
}

TEST(OptionStore, WrongKindOrUnknownNameGivesNothing)
{
    OptionStore store;
    // An unknown name reads as 0, the same as a clear check box, so a reader cannot tell the two
    // apart by the value.
    EXPECT_EQ(store.state(u"Check9"), 0);
    EXPECT_EQ(store.text(u"Check1"), QString());
    EXPECT_EQ(store.colour(u"Text2(0)"), 0u);
    EXPECT_FALSE(store.setText(u"Command5(0)", QStringLiteral("x")));
    EXPECT_FALSE(store.setColour(u"Label10", 1));
    EXPECT_EQ(store.colour(u"Command5(0)"), 0x00FFFFFFu);
}

TEST(OptionStore, SignalsOnlyRealChanges)
{
    OptionStore store;
    QSignalSpy spy(&store, &OptionStore::valueChanged);

    store.setState(u"Option2(1)", -1);
    // Selecting one button changes two values, and the button that loses its selection is
    // announced before the one that gains it.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Option2(0)"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("Option2(1)"));

    spy.clear();
    store.setState(u"Option2(1)", -1);
    store.setText(u"Text2(1)", QString());
    // This is the colour the button already has at start-up, so setting it again is no change.
    store.setColour(u"Command9(0)", 0x00808080);
    store.setCustColors(store.CustColors());
    EXPECT_EQ(spy.count(), 0);

    store.setText(u"txtSelectSound(10)", QStringLiteral("/usr/share/sounds/停車.wav"));
    OptionStore::CustColorSet colours{};
    // Only slot 16 differs from the zeros at start-up. The set is announced once as a whole, under
    // the name CustColors and without the slot.
    colours[16] = RGB(1, 2, 3);
    store.setCustColors(colours);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("txtSelectSound(10)"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("CustColors"));
    EXPECT_EQ(store.CustColors()[16], RGB(1, 2, 3));
}

TEST(OptionStore, ResetRestoresTheStartUpValues)
{
    OptionStore store;
    store.setState(u"Combo3", 2);
    store.setState(u"Option3(1)", -1);
    store.setText(u"Label10", QStringLiteral("2001/02/03"));
    store.reset();
    EXPECT_EQ(store.state(u"Combo3"), -1);
    // Reset must select the default button again, not just clear the one chosen since.
    EXPECT_EQ(store.state(u"Option3(0)"), -1);
    EXPECT_EQ(store.state(u"Option3(1)"), 0);
    EXPECT_EQ(store.text(u"Label10"), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

} // namespace
} // namespace tarvelo
