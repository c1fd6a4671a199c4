// chimei_ctl_test.cpp: the stop-name control: properties and their side effects, stored values, names and the scroll.
#include "stopname/chimei_ctl.h"

#include "strip_dots.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using stopname::test::dotsOf;

const QString kSevenUnits = QStringLiteral("市立総合病院前");
constexpr int kGlyph = 31; // a glyph covers 31 × 31 pixels of the strip

Colour windowColour(const ChimeiCtl_B& ctl)
{
    return fromQColor(ctl.findChild<QWidget*>(QStringLiteral("Picture2"))->palette().color(QPalette::Window));
}

// Every dot of the strip lies in one of the glyph areas, and every glyph area has dots.
void expectGlyphsAt(const ChimeiCtl_B& ctl, const std::vector<int>& tops)
{
    const auto dots = dotsOf(ctl.stripImage(), ctl.BackColor());
    for (const QPoint& p : dots) {
        const bool inside = std::any_of(tops.begin(), tops.end(), [&](int t) { return p.y() >= t && p.y() < t + kGlyph; });
        EXPECT_TRUE(inside) << "stray dot at y " << p.y();
    }
    for (int t : tops)
        EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](QPoint p) { return p.y() >= t && p.y() < t + kGlyph; }))
            << "no glyph at " << t;
}

TEST(ChimeiCtl, FreshControlKeepsTheDesignColoursAndDefaults)
{
    ChimeiCtl_B ctl;
    EXPECT_EQ(ctl.BackColor(), 0x404040u);
    EXPECT_EQ(ctl.ForeColor(), 0x80C0FFu);
    EXPECT_EQ(windowColour(ctl), 0x404040u);
    EXPECT_EQ(ctl.Speed(), 5);
    EXPECT_EQ(ctl.ScrollStartWait(), 1500);
    EXPECT_EQ(ctl.Mode(), 2);
    EXPECT_EQ(ctl.Appearance(), 1);
    EXPECT_EQ(ctl.FontMode(), 0);
    EXPECT_FALSE(ctl.FontBold());
    EXPECT_EQ(ctl.windowSize(), QSize(36, 192));
    EXPECT_EQ(ctl.stripGeometry(), QRect(0, 0, 37, 192));
    EXPECT_TRUE(dotsOf(ctl.stripImage(), ctl.BackColor()).empty());
}

TEST(ChimeiCtl, StoredValuesAreAssignedWithoutSideEffects)
{
    ChimeiCtl_B ctl;
    QSignalSpy changes(&ctl, &ChimeiCtl_B::propertyChanged);
    ctl.applyStored({.ForeColor = 0x80C0FF, .Appearance = 0});
    EXPECT_EQ(ctl.BackColor(), 0x808080u); // not stored: the default
    EXPECT_EQ(ctl.ForeColor(), 0x80C0FFu);
    EXPECT_EQ(ctl.Appearance(), 0);
    EXPECT_EQ(ctl.windowSize(), QSize(36, 192)); // a stored Appearance does not resize
    EXPECT_EQ(windowColour(ctl), 0x404040u);     // nor does a stored BackColor reach the window
    EXPECT_EQ(changes.count(), 0);

    ctl.applyStored({.BackColor = 0x112233, .Speed = 40, .ScrollStartWait = 0, .Mode = 1, .FontMode = 4, .FontBold = true});
    EXPECT_EQ(ctl.BackColor(), 0x112233u);
    EXPECT_EQ(ctl.ForeColor(), 0x00BEFFu);
    EXPECT_EQ(ctl.Speed(), 40);
    EXPECT_EQ(ctl.ScrollStartWait(), 0);
    EXPECT_EQ(ctl.Mode(), 1);
    EXPECT_EQ(ctl.Appearance(), 1);
    EXPECT_EQ(ctl.FontMode(), 4);
    EXPECT_TRUE(ctl.FontBold());
    EXPECT_EQ(changes.count(), 0);
}

TEST(ChimeiCtl, EverySetterReportsItsProperty)
{
    ChimeiCtl_B ctl;
    const std::pair<const char*, std::function<void()>> setters[] = {
        {"BackColor", [&] { ctl.setBackColor(1); }},       {"ForeColor", [&] { ctl.setForeColor(2); }},
        {"Speed", [&] { ctl.setSpeed(3); }},               {"ScrollStartWait", [&] { ctl.setScrollStartWait(4); }},
        {"Mode", [&] { ctl.setMode(5); }},                 {"Appearance", [&] { ctl.setAppearance(0); }},
        {"FontMode", [&] { ctl.setFontMode(3); }},         {"FontBold", [&] { ctl.setFontBold(true); }},
    };
    for (const auto& [name, set] : setters) {
        QSignalSpy changes(&ctl, &ChimeiCtl_B::propertyChanged);
        set();
        ASSERT_EQ(changes.count(), 1) << name;
        EXPECT_EQ(changes.at(0).at(0).toString(), QString::fromLatin1(name));
    }
    EXPECT_EQ(ctl.BackColor(), 1u);
    EXPECT_EQ(ctl.ForeColor(), 2u);
    EXPECT_EQ(ctl.Speed(), 3);
    EXPECT_EQ(ctl.ScrollStartWait(), 4);
    EXPECT_EQ(ctl.Mode(), 5);
    EXPECT_EQ(ctl.FontMode(), 3);
    EXPECT_TRUE(ctl.FontBold());
}

TEST(ChimeiCtl, BackColorErasesTheStripAndSetsTheWindow)
{
    ChimeiCtl_B ctl;
    ctl.SetChimei(QStringLiteral("駅前"));
    ASSERT_FALSE(dotsOf(ctl.stripImage(), ctl.BackColor()).empty());
    ctl.setBackColor(0x203040);
    EXPECT_TRUE(dotsOf(ctl.stripImage(), 0x203040).empty());
    EXPECT_EQ(windowColour(ctl), 0x203040u);
}

TEST(ChimeiCtl, AppearanceErasesAndResizesTheWindow)
{
    struct Case {
        qint16 appearance;
        QSize window;
    };
    for (const Case& c : {Case{0, {35, 185}}, Case{1, {37, 195}}, Case{7, {37, 195}}}) {
        ChimeiCtl_B ctl;
        ctl.SetChimei(QStringLiteral("駅前"));
        ctl.setAppearance(c.appearance);
        EXPECT_EQ(ctl.Appearance(), c.appearance);
        EXPECT_EQ(ctl.windowSize(), c.window);
        EXPECT_TRUE(dotsOf(ctl.stripImage(), ctl.BackColor()).empty());
    }
}

TEST(ChimeiCtl, NamesAreLaidOutByTheirUnitCount)
{
    struct Case {
        QString name;
        qint16 mode;
        int stripHeight;
        std::vector<int> tops;
    };
    const Case cases[] = {
        {QStringLiteral("駅"), 2, 192, {80}},
        {QStringLiteral("駅前"), 2, 192, {48, 112}},
        {QStringLiteral("駅前"), 0, 192, {32, 128}},
        {QStringLiteral("市役所前"), 2, 192, {8, 56, 104, 152}},
        {QStringLiteral("中央図書館前"), 2, 192, {0, 32, 64, 96, 128, 160}},
        {kSevenUnits, 2, 224, {0, 32, 64, 96, 128, 160, 192}},
        // A last single byte takes the next cell, inside the strip.
        {QStringLiteral("A"), 2, 192, {80}},
        {QStringLiteral("駅A"), 2, 192, {48, 112}},
        {QStringLiteral("中央図書館前A"), 2, 224, {0, 32, 64, 96, 128, 160, 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ChimeiCtl_B ctl;
        ctl.applyStored({.Mode = c.mode});
        ctl.SetChimei(c.name);
        EXPECT_EQ(ctl.stripImage().height(), c.stripHeight);
        EXPECT_EQ(ctl.stripGeometry().height(), c.stripHeight);
        expectGlyphsAt(ctl, c.tops);
        EXPECT_EQ(ctl.scrolling(), c.tops.size() >= 7);
        EXPECT_EQ(ctl.stripGeometry().top(), ctl.scrolling() ? 192 : 0);
    }
}

TEST(ChimeiCtl, EmptyNameClearsTheStripAndEndsTheScroll)
{
    ChimeiCtl_B ctl;
    ctl.SetChimei(kSevenUnits);
    ASSERT_TRUE(ctl.scrolling());
    ctl.SetChimei(QString());
    EXPECT_FALSE(ctl.scrolling());
    EXPECT_EQ(ctl.stripGeometry().top(), 0);
    EXPECT_TRUE(dotsOf(ctl.stripImage(), ctl.BackColor()).empty());
}

// The control's scroll, paced by a clock the test moves; the frame timer only looks at it.
class ChimeiCtlScroll : public testing::Test {
protected:
    void SetUp() override
    {
        ctl.setClock([this] { return now; });
        ctl.applyStored({.Speed = 200, .ScrollStartWait = 100});
        ctl.show();
    }
    // Lets the frame timer run until the strip reaches top, or gives up after a while.
    bool stripReaches(int top)
    {
        for (int i = 0; i < 50 && ctl.stripGeometry().top() != top; ++i)
            QTest::qWait(10);
        return ctl.stripGeometry().top() == top;
    }

    qint64 now = 0;
    ChimeiCtl_B ctl;
};

TEST_F(ChimeiCtlScroll, LongNameWaitsThenRisesFromBelow)
{
    ctl.SetChimei(kSevenUnits);
    EXPECT_EQ(ctl.stripGeometry().top(), 192);
    now = 99;
    QTest::qWait(40);
    EXPECT_EQ(ctl.stripGeometry().top(), 192);
    now = 100 + 50;
    EXPECT_TRUE(stripReaches(142));
    now = 100 + 608; // a window height past the top: below the window again, waiting
    EXPECT_TRUE(stripReaches(192));
    now = 100 + 608 + 100 + 10;
    EXPECT_TRUE(stripReaches(182));
}

TEST_F(ChimeiCtlScroll, NewNameEndsTheRunningScroll)
{
    ctl.SetChimei(kSevenUnits);
    now = 150;
    ASSERT_TRUE(stripReaches(142));
    ctl.SetChimei(QStringLiteral("駅前"));
    EXPECT_FALSE(ctl.scrolling());
    EXPECT_EQ(ctl.stripGeometry().top(), 0);
    now = 400;
    QTest::qWait(40);
    EXPECT_EQ(ctl.stripGeometry().top(), 0);

    // A long name after a long name starts over from below, not nested in the first.
    ctl.SetChimei(kSevenUnits);
    now = 450;
    ctl.SetChimei(QStringLiteral("市立総合病院前バスターミナル"));
    EXPECT_EQ(ctl.stripGeometry().top(), 192);
    EXPECT_EQ(ctl.stripImage().height(), 32 * 14);
    now = 450 + 100 + 20;
    EXPECT_TRUE(stripReaches(172));
}

// The window shows the strip's own pixels from the strip's top down, and its background above.
TEST_F(ChimeiCtlScroll, WindowShowsTheStripWhereItStands)
{
    ctl.SetChimei(kSevenUnits);
    now = 150;
    ASSERT_TRUE(stripReaches(142));
    const QImage shown = ctl.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage strip = ctl.stripImage();
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 35; ++x) {
            const QRgb expected = y < 142 ? toQRgb(ctl.BackColor()) : strip.pixel(x, y - 142);
            ASSERT_EQ(shown.pixel(x, y), expected) << "at " << x << "," << y;
        }
}

// The passes already due run at the Speed they were due at; the new one counts from then.
TEST_F(ChimeiCtlScroll, ANewSpeedMovesTheStripOnFromWhereItIs)
{
    ctl.SetChimei(kSevenUnits);
    now = 150;
    ASSERT_TRUE(stripReaches(142));
    now = 160;
    ctl.setSpeed(400);
    EXPECT_EQ(ctl.stripGeometry().top(), 132);
    now = 170;
    EXPECT_TRUE(stripReaches(112));
}

TEST_F(ChimeiCtlScroll, HiddenStripHoldsItsPlace)
{
    ctl.SetChimei(kSevenUnits);
    now = 150;
    ASSERT_TRUE(stripReaches(142));
    ctl.hide();
    now = 5000;
    QTest::qWait(40);
    ctl.show();
    EXPECT_EQ(ctl.stripGeometry().top(), 142);
    now = 5010;
    EXPECT_TRUE(stripReaches(132));

    // A long name set while hidden waits its full start wait once shown.
    ctl.hide();
    ctl.SetChimei(kSevenUnits);
    now = 9000;
    ctl.show();
    now = 9000 + 99;
    QTest::qWait(40);
    EXPECT_EQ(ctl.stripGeometry().top(), 192);
    now = 9000 + 100 + 10;
    EXPECT_TRUE(stripReaches(182));
}

TEST_F(ChimeiCtlScroll, ZeroSpeedBecomesOneThroughItsSetter)
{
    ctl.setSpeed(0);
    QSignalSpy changes(&ctl, &ChimeiCtl_B::propertyChanged);
    ctl.SetChimei(kSevenUnits);
    EXPECT_EQ(ctl.Speed(), 1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("Speed"));
    now = 100 + 200; // 200 passes at 1/200 pixel
    EXPECT_TRUE(stripReaches(191));
}

} // namespace
} // namespace tarvelo
