// startup_test.cpp: the program's first start, its end through the console, and every setting brought back by the next start.
#include "program_fixture.h"

#include "../board/qstring_printer.h"
#include "../digit/cell_reader.h"
#include "../settings/changed_options.h"
#include "geometry_printer.h"

#include "controls/preview_box.h"
#include "digit/m_degit.h"
#include "options/frm_option.h"
#include "stopname/chimei_ctl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace tarvelo::test {
namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The board sits in the top left corner and the console in the bottom right. The console is
// measured with its window frame, so the frame too has to end inside the available area.
void expectStartUpPlaces(Program& program)
{
    EXPECT_EQ(program.board().pos(), screenArea().topLeft());
    EXPECT_EQ(program.console().frameGeometry().bottomRight(), screenArea().bottomRight());
}

// The fixture's temporary folder holds no settings file yet, so everything checked here is a
// start-up value, and a missing file must raise no message.
TEST_F(ProgramTest, FirstStartWithoutSettings)
{
    const auto program = start();
    board::Form1& board = program->board();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(board.isVisible());
    EXPECT_TRUE(program->console().isVisible());
    EXPECT_FALSE(program->console().windowIcon().isNull()) << "the console shows the board's icon too";
    expectStartUpPlaces(*program);
    for (int k = 1; k <= 84; ++k) {
        QLabel* label = board.lblSeiriNum(k);
        QString number = QString::number(k);
        // The labels use full-width digits, so each digit keeps its distance from zero but counts
        // from '０': 12 becomes "１２".
        for (QChar& c : number)
            c = QChar(c.unicode() - u'0' + u'０');
        EXPECT_EQ(label->text(), number);
        EXPECT_TRUE(label->isVisible()) << k;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << k;
        EXPECT_EQ(ShownBy(*board.Degit(k)).trimmed(), QString()) << k;
    }
    EXPECT_EQ(Options().state(u"Combo3"), -1);
    EXPECT_FALSE(program->console().Command2(1)->isEnabled()); // no route yet
    // Starting alone writes nothing. The tests that look for the file after closing rely on this.
    EXPECT_FALSE(saved());
}

// Closes the same console twice, first answering no and then yes. Only the second close may write
// the file and emit shutdownConfirmed, so the count goes from 0 to 1.
TEST_F(ProgramTest, NoKeepsItRunningAndYesSavesTheSettings)
{
    const auto program = start();
    QSignalSpy ends(&program->console(), &console::frmCtl::shutdownConfirmed);
    sink.answer = false;
    program->console().close();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("Tarveloを終了しますか？"));
    EXPECT_TRUE(program->console().isVisible());
    EXPECT_TRUE(program->board().isVisible());
    EXPECT_EQ(ends.count(), 0);
    EXPECT_FALSE(saved());

    sink.answer = true;
    program->console().close();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_TRUE(saved());
}

// The argument of SessionEnding tells whether the user may be asked. With true, the answer no
// refuses the end and nothing is saved; with false, the program agrees and saves without a
// question.
TEST_F(ProgramTest, SessionEndAsksWhenItMayAndSavesWhenItCannot)
{
    const auto program = start();
    sink.answer = false;
    EXPECT_FALSE(program->SessionEnding(true));
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_FALSE(saved());

    // The sink would still answer no, so the save here cannot come from a yes.
    EXPECT_TRUE(program->SessionEnding(false));
    EXPECT_EQ(sink.messages.size(), 1u); // not asked
    EXPECT_TRUE(saved());
}

// Changes the options, console, board and cells in a first run, ends it so that they are saved,
// and compares a second run with what was set. A new setting that should survive a restart belongs
// in both halves.
TEST_F(ProgramTest, NextStartBringsBackEverySetting)
{
    auto first = start();
    ChangeEveryOption(Options());
    // Copied now because endWithYes resets the shared options; afterwards only this copy holds
    // what was set.
    const OptionValues options = ValuesOf(Options());
    console::frmCtl& console = first->console();
    console.Frame1_DblClick(1);
    console.setScrollValue(0, 1500);
    console.setScrollValue(1, 2500);
    console.Check2()->setChecked(true);
    console.setPreviewOpen(true);
    console.PlaceAt({30, 200});
    first->board().move(40, 250);
    // The remainders by 4, 3 and 5 differ from one cell to the next, so values stored under a
    // wrong cell or in a wrong field show up. Cell 7, for example, gets 3, 1 and 2.
    for (int k = 1; k <= 84; ++k) {
        M_Degit& cell = *first->board().Degit(k);
        cell.setZeroMode(qint16(k % 4));
        cell.setShift(qint16(k % 3));
        cell.setFillZero(qint16(k % 5));
    }
    // The first program is destroyed and the shared state reset before the next start, so what
    // comes back has passed through the file.
    endWithYes(std::move(first));

    const auto next = start();
    EXPECT_TRUE(sink.messages.empty());
    ExpectSameValues(options, ValuesOf(Options()));
    const console::frmCtl& restored = next->console();
    EXPECT_EQ(restored.HiddenFrame(), 1);
    EXPECT_EQ(restored.scrollValue(0), 1500);
    EXPECT_EQ(restored.scrollValue(1), 2500);
    // The first scroll value must also reach the stop name control as its speed, not just the
    // scroll bar.
    EXPECT_EQ(next->board().ChimeiCtl()->Speed(), 1500);
    EXPECT_TRUE(restored.lateNight());
    EXPECT_TRUE(restored.previewOpen());
    EXPECT_EQ(restored.pos(), QPoint(30, 200));
    EXPECT_EQ(next->board().pos(), QPoint(40, 250));

    // The options were compared above; these colours check that the restored values were also
    // passed on to the cells, the clock, the dialog's sample and the stop name.
    const Colour back = Options().colour(u"Command8(0)");
    const Colour lit = Options().colour(u"Command8(2)");
    for (int k = 1; k <= 84; ++k) {
        const M_Degit& cell = *next->board().Degit(k);
        EXPECT_EQ(cell.ZeroMode(), k % 4) << k;
        EXPECT_EQ(cell.Shift(), k % 3) << k;
        EXPECT_EQ(cell.FillZero(), k % 5) << k;
        EXPECT_EQ(cell.BackColor(), back) << k;
        EXPECT_EQ(cell.DegitForeColor(), lit) << k;
    }
    EXPECT_EQ(next->board().TimeDegit(1)->BackColor(), back);
    EXPECT_EQ(next->optionsDialog().M_Degit1()->DegitForeColor(), lit);
    EXPECT_EQ(next->board().ChimeiCtl()->ForeColor(), Options().colour(u"Command9(1)"));
    // and applied: the labels are switched off
    EXPECT_FALSE(next->board().lblSeiriNum(1)->isVisible());
}

// Only the switch and the plug-in's path are set before the end. The preview size, the two
// companies and the list of ten must come from loading the plug-in again at the next start.
TEST_F(ProgramTest, SavedPluginIsLoadedAgain)
{
    auto first = start();
    Options().setState(u"chkUseSeiriPrev", 1);
    Options().setText(u"txtSeiriPlgDir", QStringLiteral(TARVELO_PLUGIN_SAMPLES "/barcode.4SP"));
    endWithYes(std::move(first));

    // The console shows it from the start; the dialog, made at its first opening, shows it too.
    const auto next = start();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(next->console().picSeirikenPrev()->size(), QSize(230, 115));
    EXPECT_EQ(next->console().Combo1()->count(), 2); // its two companies
    EXPECT_EQ(next->optionsDialog().control<QListWidget>(u"List1")->count(), 10);
}

// Saves values that differ from the start-up ones, then spoils one list index. What is read before
// the bad index stays restored; the console settings, the window places and the applying of
// options do not take place.
TEST_F(ProgramTest, ListIndexBeyondItsListStopsTheLoad)
{
    auto first = start();
    Options().setState(u"Check1", 0);
    first->console().Frame1_DblClick(1);
    first->console().Check2()->setChecked(true);
    first->console().PlaceAt({30, 200});
    first->board().move(40, 250);
    endWithYes(std::move(first));
    // 150 is beyond the end of this list, whereas -1, meaning no selection, is accepted.
    changeSaved([](SettingsImage& image) { image.optionNumbers[QStringLiteral("Combo4(4)")] = 150; });

    const auto next = start();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("エラー Code:380\r\n内容:プロパティの値が不正です。\r\n"
                                                    "モジュール:mdlIniIo.LoadIni()"));
    EXPECT_EQ(Options().state(u"Check1"), 0); // restored before the failure
    EXPECT_TRUE(next->board().lblSeiriNum(1)->isVisible()); // but not applied
    EXPECT_EQ(next->console().HiddenFrame(), 0);
    EXPECT_FALSE(next->console().lateNight());
    expectStartUpPlaces(*next);
}

// An index of -1 must load as no selection, without the error that an index past the end gives.
// Frame 1 is hidden beforehand as a marker: finding it hidden again shows that the load went on
// past the lists to the console.
TEST_F(ProgramTest, ListsWithoutASelectionLoad)
{
    auto first = start();
    first->console().Frame1_DblClick(1);
    endWithYes(std::move(first));
    changeSaved(UnselectEveryList);

    const auto next = start();
    EXPECT_TRUE(sink.messages.empty());
    for (QStringView list : {u"Combo1", u"Combo2", u"Combo3", u"Combo4(0)", u"Combo4(4)"}) {
        EXPECT_EQ(Options().state(list), -1) << list.toString().toStdString();
        EXPECT_EQ(next->optionsDialog().control<QComboBox>(list)->currentIndex(), -1) << list.toString().toStdString();
    }
    EXPECT_EQ(next->console().HiddenFrame(), 1);
    // no numbering style: the labels keep their numbers
    EXPECT_EQ(next->board().lblSeiriNum(1)->text(), QStringLiteral("１"));
    EXPECT_EQ(next->board().lblSeiriNum(84)->text(), QStringLiteral("８４"));
}

TEST_F(ProgramTest, WindowOffEveryScreenComesBackToItsStartUpPlace)
{
    // changeSaved needs a file it can decode, so one run is started and ended first.
    endWithYes(start());
    // Positions are kept in units of 15 to a pixel, and the console's last two values are its left
    // and top. The board is thus put at pixel (5000, 5000) and the console at (-3000, 200), both
    // off the screen.
    changeSaved([](SettingsImage& image) {
        image.board = {5000 * 15, 5000 * 15};
        image.console = {0, 1, 0, 0, 0, -3000 * 15, 200 * 15};
    });
    auto lost = start();
    expectStartUpPlaces(*lost);
    endWithYes(std::move(lost));

    // a window partly on the screen stays exactly where it was
    changeSaved([](SettingsImage& image) {
        image.board = {-100 * 15, 550 * 15};
        image.console = {0, 1, 0, 0, 0, 700 * 15, -100 * 15};
    });
    // Negative coordinates alone must not move a window: the board at (-100, 550) and the console
    // at (700, -100) still show in part.
    const auto partly = start();
    EXPECT_EQ(partly->board().pos(), QPoint(-100, 550));
    EXPECT_EQ(partly->console().pos(), QPoint(700, -100));
}

} // namespace
} // namespace tarvelo::test
