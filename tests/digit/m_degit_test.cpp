// m_degit_test.cpp: the digit cell's creation, setter rules, resizing, redraws, reset and events.
#include "cell_reader.h"

#include "digit/m_degit.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "printers.h"

#include <gtest/gtest.h>

namespace {

// Exercises the digit cell as a widget: which values its setters store, when it redraws and
// resizes, and what it signals. Setters fold their arguments by rules of their own, while
// applyStored and setSettingsDirect write values as given and leave the picture alone. Tests
// therefore check the stored property and the visible text separately, reading the text from the
// backing image through ShownBy. Several depend on order, since a changed setting may show only
// after a later redraw.
bool onlyColour(const QImage& image, tarvelo::Colour c)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsColour(image.pixel(x, y), c))
                return false;
    return true;
}

TEST(M_Degit, CreationPaintsOnlyTheDesignBackgroundThenTakesDefaults)
{
    M_Degit cell;
    // A new cell has no unlit eights yet; they appear with the first redraw.
    EXPECT_TRUE(onlyColour(cell.image(), 0x808080));
    // Four positions of 13 pixels each make the width of 52.
    EXPECT_EQ(cell.image().size(), QSize(52, 20));
    EXPECT_EQ(cell.BaseForeColor(), 0x969696u);
    EXPECT_EQ(cell.DegitForeColor(), 0x72D2F8u);
    EXPECT_EQ(cell.BackColor(), 0x808080u);
    EXPECT_EQ(cell.Keta(), 4);
    EXPECT_EQ(cell.DegitSize(), 0);
    EXPECT_EQ(cell.DegitStyle(), 0);
    EXPECT_EQ(cell.FillZero(), 0);
    EXPECT_EQ(cell.ZeroMode(), 0);
    EXPECT_EQ(cell.Shift(), 0);
    EXPECT_EQ(cell.Value(), DigitValue(qint16(0)));
    EXPECT_TRUE(cell.UserSet());
    EXPECT_EQ(cell.CharExtra(), 0);
    EXPECT_TRUE(cell.DigitBold());
}

TEST(M_Degit, KetaFoldsOutOfRangeAndSizesTheCell)
{
    // Values outside 1 to 15 fall back to 4 and are not clamped to the nearest end, so 16 gives 4
    // and not 15.
    const std::pair<qint16, qint16> cases[] = {{0, 4}, {-1, 4}, {16, 4}, {15, 15}, {1, 1}, {2, 2}};
    for (auto [set, stored] : cases) {
        M_Degit cell;
        cell.setKeta(set);
        EXPECT_EQ(cell.Keta(), stored) << set;
        EXPECT_EQ(cell.size(), QSize(stored * 13, 20)) << set;
        EXPECT_EQ(cell.image().size(), cell.size()) << set;
    }
}

TEST(M_Degit, DegitSizeFoldsToClassZeroAndSizesTheCell)
{
    struct Size {
        qint16 set, stored;
        QSize cell;
    };
    // Widths are for the default four positions: 68 is 4 times 17, 76 is 4 times 19 and 44 is 4
    // times 11. Unknown classes are stored as 0, unlike the 9 that applyStored lets through in the
    // next test.
    const Size cases[] = {{5, 0, {52, 20}}, {-1, 0, {52, 20}}, {1, 1, {68, 26}}, {2, 2, {76, 29}}, {3, 3, {44, 15}}};
    for (const Size& c : cases) {
        M_Degit cell;
        cell.setDegitSize(c.set);
        EXPECT_EQ(cell.DegitSize(), c.stored) << c.set;
        EXPECT_EQ(cell.size(), c.cell) << c.set;
    }
}

TEST(M_Degit, KetaUsesSizeClassZeroForAnUnfoldedDegitSize)
{
    M_Degit cell;
    M_Degit::Stored stored;
    stored.DegitSize = 9;
    // applyStored skips the folding of setDegitSize, which is how a 9 gets into the cell at all.
    cell.applyStored(stored);
    cell.setKeta(3);
    EXPECT_EQ(cell.DegitSize(), 9);
    // The width is 3 times the 13 pixels of class 0, while the property itself keeps its 9.
    EXPECT_EQ(cell.size(), QSize(39, 20));
}

TEST(M_Degit, SettingRulesFoldAgainstKeta)
{
    struct Rule {
        const char* label;
        std::function<void(M_Degit&, qint16)> set;
        std::function<qint16(const M_Degit&)> get;
        qint16 value, stored;
    };
    const auto fill = [](M_Degit& c, qint16 v) { c.setFillZero(v); };
    const auto shift = [](M_Degit& c, qint16 v) { c.setShift(v); };
    const auto zero = [](M_Degit& c, qint16 v) { c.setZeroMode(v); };
    const auto getFill = [](const M_Degit& c) { return c.FillZero(); };
    const auto getShift = [](const M_Degit& c) { return c.Shift(); };
    const auto getZero = [](const M_Degit& c) { return c.ZeroMode(); };
    // Limits follow the default Keta of 4. FillZero may reach Keta, so 9 becomes 4, but Shift
    // stops one lower, so 7 becomes 3. Negatives differ too: Shift rises to 0, while FillZero -2
    // and ZeroMode -1 are stored as they are. A ZeroMode above 3 becomes 0.
    const Rule rules[] = {
        {"FillZero 9", fill, getFill, 9, 4},     {"FillZero 3", fill, getFill, 3, 3},
        {"FillZero -2", fill, getFill, -2, -2},  {"Shift 7", shift, getShift, 7, 3},
        {"Shift -2", shift, getShift, -2, 0},    {"Shift 2", shift, getShift, 2, 2},
        {"ZeroMode 4", zero, getZero, 4, 0},     {"ZeroMode 3", zero, getZero, 3, 3},
        {"ZeroMode -1", zero, getZero, -1, -1},
    };
    for (const Rule& r : rules) {
        M_Degit cell;
        r.set(cell, r.value);
        EXPECT_EQ(r.get(cell), r.stored) << r.label;
    }
}

TEST(M_Degit, ZeroFillAndShiftSettingsWaitForTheNextValue)
{
    M_Degit cell;
    cell.setValue(5);
    const QImage before = cell.image();
    cell.setFillZero(3);
    cell.setShift(1);
    cell.setZeroMode(1);
    cell.setUserSet(false);
    EXPECT_EQ(cell.image(), before);
    EXPECT_EQ(ShownBy(cell), QStringLiteral("   5"));
    // Setting the same value again must still redraw, as this is what brings the waiting settings
    // into view. The 5 is filled to 005 and moved one position left.
    cell.setValue(5);
    EXPECT_EQ(ShownBy(cell), QStringLiteral("005 "));
}

TEST(M_Degit, ZeroModeMinusOneAppliesNoZeroRule)
{
    M_Degit cell;
    cell.setZeroMode(-1);
    cell.setValue(qint16(0));
    EXPECT_EQ(ShownBy(cell), QStringLiteral("   0"));
    // Empty text stays dark here, whereas modes 1 and 3 would turn it into a 0.
    cell.setValue("");
    EXPECT_EQ(ShownBy(cell), QStringLiteral("    "));
}

TEST(M_Degit, ResetDegitLightsOrDarkensEveryPositionWhateverTheSettings)
{
    // These two modes show a 0 for empty text, so they would reveal a ResetDegit(false) that still
    // applied the zero rule.
    for (qint16 mode : {1, 3}) {
        M_Degit cell;
        cell.setZeroMode(mode);
        cell.setShift(2);
        cell.setFillZero(3);

        cell.ResetDegit(true);
        EXPECT_EQ(cell.Value(), DigitValue("8888"));
        EXPECT_EQ(ShownBy(cell), QStringLiteral("8888"));

        cell.ResetDegit(false);
        EXPECT_EQ(cell.Value(), DigitValue(""));
        EXPECT_EQ(ShownBy(cell), QStringLiteral("    ")) << "mode " << mode;

        // ResetDegit may ignore the settings for its own drawing but must not change them.
        EXPECT_EQ(cell.ZeroMode(), mode);
        EXPECT_EQ(cell.Shift(), 2);
        EXPECT_EQ(cell.FillZero(), 3);
        // An ordinary redraw of the empty text now uses the settings: the mode makes it 0, the
        // fill 000, and the shift adds two blanks. That is five characters for four positions, so
        // the leftmost 0 drops off.
        cell.setValue(cell.Value());
        EXPECT_EQ(ShownBy(cell), QStringLiteral("00  ")) << "settings apply at the next redraw";
    }
}

TEST(M_Degit, EverySetterReportsItsProperty)
{
    const std::pair<const char*, std::function<void(M_Degit&)>> setters[] = {
        {"BaseForeColor", [](M_Degit& c) { c.setBaseForeColor(1); }},
        {"DegitForeColor", [](M_Degit& c) { c.setDegitForeColor(1); }},
        {"BackColor", [](M_Degit& c) { c.setBackColor(1); }},
        {"FillZero", [](M_Degit& c) { c.setFillZero(1); }},
        {"ZeroMode", [](M_Degit& c) { c.setZeroMode(1); }},
        {"Shift", [](M_Degit& c) { c.setShift(1); }},
        {"Keta", [](M_Degit& c) { c.setKeta(3); }},
        {"DegitSize", [](M_Degit& c) { c.setDegitSize(1); }},
        {"DegitStyle", [](M_Degit& c) { c.setDegitStyle(1); }},
        {"Value", [](M_Degit& c) { c.setValue(7); }},
        {"UserSet", [](M_Degit& c) { c.setUserSet(false); }},
    };
    for (const auto& [name, set] : setters) {
        M_Degit cell;
        QSignalSpy spy(&cell, &M_Degit::propertyChanged);
        set(cell);
        // Exactly one signal is expected, also from setKeta and setDegitSize, which resize the
        // cell as well.
        ASSERT_EQ(spy.count(), 1) << name;
        EXPECT_EQ(spy.at(0).at(0).toString(), QString::fromLatin1(name));
    }
}

TEST(M_Degit, RedrawingSettersShowTheirNewLook)
{
    const std::pair<const char*, std::function<void(M_Degit&)>> redrawing[] = {
        {"BaseForeColor", [](M_Degit& c) { c.setBaseForeColor(0x0000FF); }},
        {"DegitForeColor", [](M_Degit& c) { c.setDegitForeColor(0x00FF00); }},
        {"BackColor", [](M_Degit& c) { c.setBackColor(0x000000); }},
        {"DegitStyle", [](M_Degit& c) { c.setDegitStyle(1); }},
        {"Keta", [](M_Degit& c) { c.setKeta(4); }},
        {"DegitSize", [](M_Degit& c) { c.setDegitSize(0); }},
    };
    for (const auto& [name, set] : redrawing) {
        M_Degit cell;
        cell.setValue(qint16(0)); // drawn once with the defaults first
        set(cell);
        // Zero is blank in the default mode 0. ReadCell gives a blank only if every sampled
        // segment has the current unlit colour, so a picture left in the old colour would read as
        // question marks.
        EXPECT_EQ(ShownBy(cell), QStringLiteral("    ")) << name << " shows the unlit row in its colour";
        EXPECT_TRUE(IsColour(cell.image().pixel(0, 0), cell.BackColor())) << name;
    }
}

TEST(M_Degit, StoredValuesAreAssignedWithoutRulesResizingOrRedraw)
{
    M_Degit cell;
    cell.resize(26, 20);
    cell.setValue(12);
    const QImage before = cell.image();
    QSignalSpy spy(&cell, &M_Degit::propertyChanged);
    // Most of these values break a setter rule, for example FillZero 9 and Shift 7 with a Keta of
    // 2, so any folding would show in the checks below.
    M_Degit::Stored stored;
    stored.Keta = 2;
    stored.FillZero = 9;
    stored.Shift = 7;
    stored.ZeroMode = 6;
    stored.DegitSize = 5;
    stored.DegitStyle = 2;
    stored.Value = "123";
    stored.UserSet = false;
    stored.BaseForeColor = 1;
    stored.DegitForeColor = 2;
    stored.BackColor = 3;
    cell.applyStored(stored);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(cell.size(), QSize(26, 20));
    // The picture still shows the 12 although Value is now "123", because assigning stored values
    // does not redraw.
    EXPECT_EQ(cell.image(), before);
    EXPECT_EQ(cell.Keta(), 2);
    EXPECT_EQ(cell.FillZero(), 9);
    EXPECT_EQ(cell.Shift(), 7);
    EXPECT_EQ(cell.ZeroMode(), 6);
    EXPECT_EQ(cell.DegitSize(), 5);
    EXPECT_EQ(cell.DegitStyle(), 2);
    EXPECT_EQ(cell.Value(), DigitValue("123"));
    EXPECT_FALSE(cell.UserSet());
    EXPECT_EQ(cell.BackColor(), 3u);
}

TEST(M_Degit, InstancesCreatedWithTheirStoredValues)
{
    M_Degit::Stored clock;
    clock.Keta = 2;
    M_Degit hours(clock);
    hours.resize(26, 20);
    EXPECT_EQ(hours.Keta(), 2);
    // Stored values given at construction do not cause a drawing either; the digits wait for
    // setValue.
    EXPECT_TRUE(onlyColour(hours.image(), 0x808080));
    hours.setValue(9.0);
    EXPECT_EQ(ShownBy(hours), QStringLiteral(" 9"));

    M_Degit::Stored preview;
    preview.Value = "123";
    preview.UserSet = false;
    M_Degit cell(preview);
    // The size class does not change here. The call serves to redraw the cell, which brings out
    // the stored 123.
    cell.setDegitSize(0);
    EXPECT_EQ(ShownBy(cell), QStringLiteral(" 123"));
    EXPECT_FALSE(cell.UserSet());
}

TEST(M_Degit, SettingsDialogValuesAreStoredDirectlyAndShownOnRedraw)
{
    M_Degit cell;
    cell.setValue(5);
    QSignalSpy spy(&cell, &M_Degit::propertyChanged);
    // The third argument is the zero fill: the later redraw shows 5 filled to three digits and
    // shifted by one.
    cell.setSettingsDirect(1, 1, 3);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(ShownBy(cell), QStringLiteral("   5"));
    cell.redraw();
    EXPECT_EQ(ShownBy(cell), QStringLiteral("005 "));
    // Nothing is folded on this path. The setters would have stored 0, 3 and 4 for these three
    // nines.
    cell.setSettingsDirect(9, 9, 9);
    EXPECT_EQ(cell.ZeroMode(), 9);
    EXPECT_EQ(cell.Shift(), 9);
    EXPECT_EQ(cell.FillZero(), 9);
}

TEST(M_Degit, OnlyALeftDoubleClickRaisesDblClick)
{
    const struct {
        Qt::MouseButton button;
        int raised;
    } cases[] = {{Qt::LeftButton, 1}, {Qt::RightButton, 0}, {Qt::MiddleButton, 0}};
    for (const auto& c : cases) {
        M_Degit cell;
        QSignalSpy spy(&cell, &M_Degit::DblClick);
        // The point lies inside the default cell of 52 by 20 pixels, so only the button decides
        // whether the signal is raised.
        QTest::mouseDClick(&cell, c.button, {}, QPoint(10, 10));
        EXPECT_EQ(spy.count(), c.raised) << "button " << int(c.button);
    }
}

TEST(M_Degit, PaintsFromItsBackingImage)
{
    M_Degit cell;
    cell.setDegitStyle(1);
    cell.setValue(120);
    // The grabbed picture is converted first because images in different formats compare as
    // unequal even when their pixels agree.
    EXPECT_EQ(cell.grab().toImage().convertToFormat(QImage::Format_RGB32), cell.image());
}

} // namespace
