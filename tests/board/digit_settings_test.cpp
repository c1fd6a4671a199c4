// digit_settings_test.cpp: the digit settings dialog of one cell, and the board giving its answer to every fare cell.
#include "board/board_layout.h"
#include "board/form1.h"
#include "board/show_set_dlg.h"
#include "cell_reader.h"
#include "companion/modal_driver.h"
#include "digit/m_degit.h"

#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using companion_test::child;
using companion_test::press;
using companion_test::whenModal;
using tarvelo::board::Form1;
using tarvelo::board::kCellCount;

// The dialog's choice is stored as it stands, without the cell's setter rules.
TEST(ShowSetDlg, StoresTheChoiceDirectlyAndReturnsTheResult)
{
    M_Degit cell;
    cell.setKeta(4);
    cell.setValue(qint16(7));
    whenModal("Call_dlg100", [](QWidget* dlg) {
        child<QSpinBox>(dlg, "shift")->setValue(1);
        child<QSpinBox>(dlg, "fillZero")->setValue(3);
        press(dlg, true);
    });
    EXPECT_EQ(tarvelo::ShowSetDlg(cell), 1);
    EXPECT_EQ(cell.Shift(), 1);
    EXPECT_EQ(cell.FillZero(), 3);
    EXPECT_EQ(ShownBy(cell), QStringLiteral("007 ")); // redrawn with the new settings

    whenModal("Call_dlg100", [](QWidget* dlg) {
        child<QSpinBox>(dlg, "fillZero")->setValue(0);
        press(dlg, false);
    });
    EXPECT_EQ(tarvelo::ShowSetDlg(cell), 0);
    EXPECT_EQ(cell.FillZero(), 3);
}

class BoardDigitSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        board.InitFareCells();
        board.setConsoleWindow(&console);
        for (int k = 1; k <= kCellCount; ++k)
            board.Degit(k)->setValue(qint16(k * 7)); // one, two and three digits
        board.Degit(7)->setValue(QStringLiteral("AB"));
        board.Degit(8)->setValue(DigitValue());
    }

    // Double-clicks cell k and answers the dialog with a zero fill (or cancels with fillZero < 0).
    void doubleClick(int k, Qt::MouseButton button, int fillZero)
    {
        whenModal("Call_dlg100", [this, fillZero](QWidget* dlg) {
            consoleEnabledMeanwhile = console.isEnabled();
            child<QSpinBox>(dlg, "fillZero")->setValue(std::max(fillZero, 0));
            press(dlg, fillZero >= 0);
        });
        QTest::mouseDClick(board.Degit(k), button, {}, QPoint(5, 5));
    }

    Form1 board;
    QWidget console;
    bool consoleEnabledMeanwhile = true;
};

TEST_F(BoardDigitSettings, ConfirmedFillZeroReachesEveryCell)
{
    doubleClick(5, Qt::LeftButton, 3);
    EXPECT_FALSE(consoleEnabledMeanwhile);
    EXPECT_TRUE(console.isEnabled());
    for (int k = 1; k <= kCellCount; ++k) {
        M_Degit* cell = board.Degit(k);
        EXPECT_EQ(cell->FillZero(), 3) << k;
        if (!cell->Value().isNumeric())
            continue;
        const QString shown = ShownBy(*cell).trimmed();
        EXPECT_GE(shown.size(), 3) << "cell " << k << " shows " << shown.toStdString();
        EXPECT_FALSE(shown.contains(u'?')) << k;
    }
    EXPECT_EQ(ShownBy(*board.Degit(1)), QStringLiteral(" 007"));
    EXPECT_EQ(ShownBy(*board.Degit(8)), QStringLiteral("    "));
}

TEST_F(BoardDigitSettings, CancelledDialogChangesNoOtherCell)
{
    doubleClick(5, Qt::LeftButton, -1);
    EXPECT_TRUE(console.isEnabled());
    for (int k = 1; k <= kCellCount; ++k)
        EXPECT_EQ(board.Degit(k)->FillZero(), 0) << k;
    EXPECT_EQ(ShownBy(*board.Degit(1)), QStringLiteral("   7"));
}

// No dialog opens: a cell that takes no user settings, or a double-click of another button.
TEST_F(BoardDigitSettings, NothingHappensWithoutUserSetOrTheLeftButton)
{
    board.Degit(5)->setUserSet(false);
    // Should a dialog open after all, it is noted and closed, so that the test goes on.
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    watch.start(10);
    const struct {
        int cell;
        Qt::MouseButton button;
    } cases[] = {{5, Qt::LeftButton}, {6, Qt::RightButton}, {6, Qt::MiddleButton}};
    for (const auto& c : cases) {
        board.Degit(c.cell)->setFillZero(0);
        QTest::mouseDClick(board.Degit(c.cell), c.button, {}, QPoint(5, 5));
        EXPECT_FALSE(opened) << "cell " << c.cell << " button " << int(c.button);
    }
    EXPECT_TRUE(console.isEnabled());
}

} // namespace
