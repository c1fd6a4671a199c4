// build_controls_test.cpp: what BuildControls makes of a table's fonts, button captions, flags and colours.
#include "controls/build_controls.h"

#include "common/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

constexpr FontSpec kTableFont{u"ＭＳ Ｐゴシック", 9, false};
constexpr FontSpec kRowFont{u"ＭＳ ゴシック", 14.25, true};

struct Built {
    QWidget window;
    ControlMap controls;

    Built(std::span<const ControlRow> rows, const FontSpec* font)
    {
        window.setFont(StandInFont(QStringLiteral("ＭＳ 明朝"), 11));
        controls = BuildControls(window, {.rows = rows, .font = font});
    }
    template <typename T = QWidget>
    T* get(const char16_t* name) const { return qobject_cast<T*>(controls.value(QString::fromUtf16(name))); }
};

void expectFont(const QWidget* control, const FontSpec& spec, const char* what)
{
    const QFont wanted = StandInFont(spec.family.toString(), spec.points, spec.bold);
    EXPECT_EQ(control->font().family().toStdString(), wanted.family().toStdString()) << what;
    EXPECT_EQ(control->font().pointSizeF(), wanted.pointSizeF()) << what;
    EXPECT_EQ(control->font().bold(), wanted.bold()) << what;
}

// A row's own font first, then the table's; a table without one leaves the window's font.
TEST(BuildControls, FontsComeFromTheRowThenTheTableThenTheWindow)
{
    registerFontSubstitutions();
    const ControlRow rows[] = {
        {u"Own", ControlKind::Label, {}, {0, 0, 80, 20}, u"系統", NoFlags, kNoColour, kNoColour, &kRowFont},
        {u"Plain", ControlKind::Label, {}, {0, 20, 80, 20}, u"区間"},
    };
    const Built withFont(rows, &kTableFont);
    expectFont(withFont.get(u"Own"), kRowFont, "a row's font");
    expectFont(withFont.get(u"Plain"), kTableFont, "the table's font");
    const Built withoutFont(rows, nullptr);
    expectFont(withoutFont.get(u"Own"), kRowFont, "a row's font, no table font");
    EXPECT_EQ(withoutFont.get(u"Plain")->font(), withoutFont.window.font()) << "the window's font";
}

// A command button whose row asks breaks its caption into lines that fit its width, as the
// console's narrow buttons need; a caption that fits stays as written, and so does the caption of
// a button whose row does not ask, however narrow.
TEST(BuildControls, CaptionsWrapAtTheButtonsWidthWhereTheRowAsks)
{
    registerFontSubstitutions();
    const ControlRow rows[] = {
        {u"Narrow", ControlKind::Button, {}, {0, 0, 30, 50}, u"音合使用不可", WrapCaption},
        {u"Wide", ControlKind::Button, {}, {0, 50, 200, 24}, u"音合使用不可", WrapCaption},
        {u"Unasked", ControlKind::Button, {}, {0, 80, 30, 24}, u"音合使用不可"},
    };
    const Built built(rows, &kTableFont);
    const QPushButton* narrow = built.get<QPushButton>(u"Narrow");
    const QStringList lines = narrow->text().split(u'\n');
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()).toStdString(), "音合使用不可");
    const QFontMetrics metrics(narrow->font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), narrow->width() - 6) << line.toStdString();
    EXPECT_EQ(built.get<QPushButton>(u"Wide")->text().toStdString(), "音合使用不可");
    EXPECT_EQ(built.get<QPushButton>(u"Unasked")->text().toStdString(), "音合使用不可");
}

// A push button's colours are its caption and face, a label's its text and a background it
// fills; a row disabled stays so when its parent is enabled again, a row not disabled follows it.
TEST(BuildControls, RowsGiveTheirColoursAndFlags)
{
    const ControlRow rows[] = {
        {u"Group", ControlKind::Frame, {}, {0, 0, 200, 100}, u"音合使用不可", Disabled},
        {u"Button", ControlKind::Button, u"Group", {5, 15, 40, 40}, u"戻し", Disabled, RGB(0, 0, 0), RGB(0, 192, 0)},
        {u"Stop", ControlKind::Button, u"Group", {50, 15, 40, 40}, u"■"},
        {u"Value", ControlKind::Label, {}, {0, 100, 40, 16}, u"1", AlignRight | Boxed, RGB(255, 192, 128), RGB(0, 0, 0)},
        {u"Title", ControlKind::Label, {}, {0, 120, 100, 20}, u"系統設定", Centred},
        {u"Date", ControlKind::Label, {}, {0, 140, 100, 20}, {}, Sunken},
    };
    const Built built(rows, &kTableFont);

    const QPushButton* button = built.get<QPushButton>(u"Button");
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 0));
    EXPECT_EQ(button->palette().color(button->backgroundRole()), QColor(0, 192, 0));
    const QLabel* value = built.get<QLabel>(u"Value");
    EXPECT_EQ(value->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 192, 128));
    EXPECT_EQ(value->palette().color(value->backgroundRole()), QColor(0, 0, 0));
    EXPECT_TRUE(value->autoFillBackground());
    EXPECT_EQ(value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(value->frameShape(), QFrame::Box);
    EXPECT_EQ(built.get<QLabel>(u"Title")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(built.get<QLabel>(u"Date")->frameStyle(), QFrame::Panel | QFrame::Sunken);

    built.get(u"Group")->setEnabled(true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(built.get(u"Stop")->isEnabled());
}

} // namespace
} // namespace tarvelo::test
