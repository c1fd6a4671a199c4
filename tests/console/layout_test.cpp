// layout_test.cpp: the console window and its controls as the operator sees them: sizes, captions, keys, panels.
#include "console/console_layout.h"

#include "console_fixture.h"
#include "controls/backward_scroll_bar.h"
#include "controls/digit_list.h"
#include "controls/preview_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace tarvelo::test {
namespace {

using namespace console;

// Compares the built console window with the layout table and with what an operator sees on
// screen. Most tests use the ConsoleLayout fixture, which shows the window first so that geometry,
// masks and grabbed pixels are real. Some walk through ConsoleControls() and look up each widget
// by its name, which nameOf turns into a string; others work single controls and read the effect
// on the console, the board's strip or the clipboard.
QString nameOf(const ControlRow& row)
{
    return row.name.toString();
}

class ConsoleLayout : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        console->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(console.get()));
    }
};

TEST_F(ConsoleLayout, EveryControlLiesWithinItsContainer)
{
    EXPECT_EQ(console->size(), QSize(353, 173));
    for (const ControlRow& spec : ConsoleControls()) {
        QWidget* control = console->control(nameOf(spec));
        // Fatal, because the lines below use the pointer.
        ASSERT_NE(control, nullptr) << nameOf(spec).toStdString();
        EXPECT_EQ(control->geometry(), spec.geometry) << nameOf(spec).toStdString();
        // The entry frames reach past the window's top edge by design, hiding their own top edge.
        if (spec.name == u"Frame1(0)" || spec.name == u"Frame1(1)")
            continue;
        // Controls placed directly on the console are measured against its opened width, since the
        // preview lies to the right of the closed window. Nested ones are measured against their
        // parent.
        const QRect within = control->parentWidget() == console.get() ? QRect(0, 0, kConsoleOpenWidth, kConsoleHeight)
                                                                      : control->parentWidget()->rect();
        EXPECT_TRUE(within.contains(control->geometry())) << nameOf(spec).toStdString();
    }
}

// Measures with each control's own font, so a changed font or caption that would be cut off fails
// here.
TEST_F(ConsoleLayout, CaptionsFitTheirControls)
{
    for (const ControlRow& spec : ConsoleControls()) {
        QWidget* control = console->control(nameOf(spec));
        QString text;
        int room = control->width();
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text();
            // Keeps 4 pixels for the button's border; a check box also gives up the width of its
            // tick square.
            room -= 4;
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            text = box->text();
            room -= control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) + 4;
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            text = group->title();
        }
        // The ink of every line fits across; all lines fit down, the last one by its ink.
        const QFontMetrics metrics(control->font());
        // A control without a caption yields one empty line of width 0 and passes.
        const QStringList lines = text.split(u'\n');
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), room) << nameOf(spec).toStdString() << " " << line.toStdString();
        if (!text.isEmpty() && !qobject_cast<QGroupBox*>(control)) {
            // For two lines this is one full line height plus the ink of the second, as the space
            // below the last line may be cut.
            const int down = metrics.height() * int(lines.size() - 1) + metrics.tightBoundingRect(lines.last()).height();
            EXPECT_LE(down, control->height()) << nameOf(spec).toStdString();
        }
    }
}

// The rectangle covers x 2 to 27 and y 2 to 24. Its corner pixels (2, 2) and (27, 24) are left out
// while (3, 2) is in, which makes the rounding one pixel deep there.
TEST_F(ConsoleLayout, KeysAreRoundedAndInsetByTwoPixels)
{
    for (int k = 0; k <= kSectionKey; ++k) {
        const QRegion mask = console->CommandButton1(k)->mask();
        EXPECT_EQ(mask.boundingRect(), QRect(2, 2, 26, 23)) << k;
        EXPECT_FALSE(mask.contains(QPoint(2, 2))) << k;
        EXPECT_TRUE(mask.contains(QPoint(3, 2))) << k;
        EXPECT_FALSE(mask.contains(QPoint(27, 24))) << k;
    }
}

// The larger value is at the left end, so moving the thumb right lowers it. The ends are 2000 to 1
// for the first bar and 3000 to 0 for the second.
TEST_F(ConsoleLayout, ScrollBarsRunBackwardsAndSetTheStrip)
{
    const struct {
        int bar;
        int left;
        int right;
    } bars[] = {{0, 2000, 1}, {1, 3000, 0}};
    for (const auto& b : bars) {
        BackwardScrollBar* bar = console->HScroll1(b.bar);
        EXPECT_EQ(console->scrollValue(b.bar), b.right) << "starts at the right end";
        // The slider's minimum is its left end, yet the console reports the highest value there.
        bar->triggerAction(QAbstractSlider::SliderToMinimum); // the thumb to the left end
        EXPECT_EQ(console->scrollValue(b.bar), b.left);
        EXPECT_EQ(console->Label1(b.bar)->text(), QString::number(b.left));
    }
    EXPECT_EQ(board.ChimeiCtl()->Speed(), 2000);
    EXPECT_EQ(board.ChimeiCtl()->ScrollStartWait(), 3000);
    // What the right arrow does moves the thumb right, and the value down, to the right end's 1.
    BackwardScrollBar* speed = console->HScroll1(0);
    // One step short of the right end, so the first step reaches 1 and the second has nowhere to
    // go.
    console->setScrollValue(0, 2);
    const int thumb = speed->sliderPosition();
    speed->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_GT(speed->sliderPosition(), thumb);
    EXPECT_EQ(console->scrollValue(0), 1);
    EXPECT_EQ(console->Label1(0)->text(), "1");
    EXPECT_EQ(board.ChimeiCtl()->Speed(), 1);
    speed->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(console->scrollValue(0), 1);
}

TEST_F(ConsoleLayout, PreviewToggleWidensTheConsole)
{
    QTest::mouseClick(console->Check4(), Qt::LeftButton);
    EXPECT_EQ(console->size(), QSize(kConsoleOpenWidth, kConsoleHeight));
    EXPECT_EQ(console->Check4()->text(), "<<");
    EXPECT_EQ(console->Check4()->toolTip(), QStringLiteral("整理券プレビューを隠します"));
    // The preview frame lies past the closed width, so it is inside the window only while open.
    EXPECT_TRUE(console->rect().contains(console->control(QStringLiteral("fraSeirikenPrev"))->geometry()));
    // Closing by code must also untick the button, or its state and the window would disagree.
    console->setPreviewOpen(false);
    EXPECT_FALSE(console->Check4()->isChecked());
    EXPECT_EQ(console->size(), QSize(kConsoleWidth, kConsoleHeight));
    EXPECT_EQ(console->Check4()->text(), ">>");
    EXPECT_EQ(console->Check4()->toolTip(), QStringLiteral("整理券プレビューを開きます"));
}

// In the corner there is no room to the right, so the window has to grow to the left, with its
// right and bottom edges staying put. Closing must undo exactly that shift.
TEST_F(ConsoleLayout, PreviewOpenedInTheCornerKeepsTheConsoleOnItsScreen)
{
    console->show();
    console->PlaceAtBottomRight();
    const QRect corner = console->frameGeometry();
    const QRect area = console->screen()->availableGeometry();
    console->setPreviewOpen(true);
    EXPECT_EQ(console->frameGeometry().right(), area.right());
    EXPECT_EQ(console->frameGeometry().bottom(), corner.bottom());
    console->setPreviewOpen(false);
    EXPECT_EQ(console->frameGeometry(), corner) << "back in its corner";

    // Away from the edge it widens where it stands.
    console->move(area.topLeft());
    const QPoint left = console->pos();
    console->setPreviewOpen(true);
    EXPECT_EQ(console->pos(), left);
    console->setPreviewOpen(false);
    EXPECT_EQ(console->pos(), left);
}

TEST_F(ConsoleLayout, CopyPutsThePreviewOnTheClipboard)
{
    console->setPreviewOpen(true);
    PreviewBox* preview = console->picSeirikenPrev();
    // A colour the preview does not have by itself, so the copied image can be recognised and the
    // later clearing shows.
    preview->picture().fill(Qt::red);
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(console->MnuHide()->isVisible());
    // Press without release, because the menu has to open on the press; the left click above must
    // not open it.
    QTest::mousePress(preview, Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_TRUE(console->MnuHide()->isVisible());
    QAction* copy = console->MnuHide()->findChild<QAction*>("MnuHideCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), QStringLiteral("コピー(&C)"));
    copy->trigger();
    console->MnuHide()->hide();
    // Let go of the button, or the next test's clicks in this process meet it still held down.
    QTest::mouseRelease(preview, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(QApplication::clipboard()->image() == preview->picture());
    // A display update clears the preview to plain white.
    writeRoute("12.hy3", 3);
    ASSERT_EQ(console->SetRoute("12", ""), OpResult::Done);
    // QImage's == also compares size and format, so the expected image needs both to match the
    // preview's.
    QImage white(preview->size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_TRUE(preview->picture() == white);
}

// The entry display's frame is one grey line on the black keypad, the grey it shows while the
// console is disabled; inside and outside the line the keypad stays black.
TEST_F(ConsoleLayout, EntryDisplayFrameShowsOnTheBlackKeypad)
{
    QWidget* frame = console->control(QStringLiteral("Label9"));
    // Maps to the console's coordinates, because the pixels are read from a picture of the whole
    // console.
    const QRect box(frame->mapTo(console.get(), QPoint(0, 0)), frame->size());
    const QPoint c = box.center();
    // Each side's midpoint on the line, with the step that leads into the box.
    const struct {
        QPoint line;
        // One pixel along this step is inside the box; one pixel against it is outside.
        QPoint in;
    } sides[] = {{{c.x(), box.top()}, {0, 1}}, {{c.x(), box.bottom()}, {0, -1}},
                 {{box.left(), c.y()}, {1, 0}}, {{box.right(), c.y()}, {-1, 0}}};
    // Checks all four sides and returns their colours, so that the enabled and disabled looks can
    // be compared exactly.
    const auto lineColours = [&] {
        const QImage shot = console->grab().toImage();
        std::vector<QRgb> colours;
        for (const auto& side : sides) {
            const QRgb line = shot.pixel(side.line);
            // Grey of at least 128 keeps the line clearly visible against the black, which must be
            // exactly 0 on both sides.
            EXPECT_GE(qGray(line), 128) << side.line.x() << "," << side.line.y();
            EXPECT_EQ(qGray(shot.pixel(side.line + side.in)), 0) << "inside " << side.line.x() << "," << side.line.y();
            EXPECT_EQ(qGray(shot.pixel(side.line - side.in)), 0) << "outside " << side.line.x() << "," << side.line.y();
            colours.push_back(line);
        }
        return colours;
    };
    const std::vector<QRgb> enabled = lineColours();
    console->setEnabled(false);
    const std::vector<QRgb> disabled = lineColours();
    console->setEnabled(true);
    EXPECT_EQ(enabled, disabled);
}

// Before a route is set there is nothing to step through or clear, so those controls start
// disabled.
TEST_F(ConsoleLayout, ConsoleStartsAsTheOperatorExpects)
{
    EXPECT_EQ(console->windowTitle(), QStringLiteral("集中操作盤"));
    EXPECT_TRUE(console->windowFlags() & Qt::Tool);
    EXPECT_FALSE(console->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(board.windowTitle().startsWith(QStringLiteral("Tarvelo - 型番:console_tests")));
    EXPECT_EQ(console->HiddenFrame(), 0); // the keypad in front
    EXPECT_FALSE(console->RouteEntryMode());
    // The casts give the list one element type; pointers to different widget classes would not
    // compile here.
    for (QWidget* control : {static_cast<QWidget*>(console->Command2(0)), static_cast<QWidget*>(console->Command2(1)),
                             static_cast<QWidget*>(console->Check1()), static_cast<QWidget*>(console->cmdTapeNext())})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(console->Command4()->isEnabled());
    // No digit is selected, which differs from having 0 selected.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(console->List2(k)->ListIndex(), -1);
    EXPECT_EQ(console->backlightMode(), 0);
    console->PlaceAtBottomRight();
    const QRect area = console->screen()->availableGeometry();
    // Compares the frame and not the client area, so the window border also stays on the screen.
    EXPECT_EQ(console->frameGeometry().bottomRight(), area.bottomRight());
}

} // namespace
} // namespace tarvelo::test
