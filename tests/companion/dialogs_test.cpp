// dialogs_test.cpp: the library's own dialogs confirmed and cancelled as a user would.
#include "common/colour.h"
#include "common/cp932.h"
#include "companion/Trv4Res.h"
#include "common/etched_caption.h"
#include "modal_driver.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace {

using companion_test::child;
using companion_test::press;
using companion_test::whenModal;

// Drives the library's modal dialogs through their child widgets and checks what each call returns
// and writes back. A test hands its steps to whenModal first, because the library call that
// follows returns only once the dialog is closed. Confirming returns 1 and fills the caller's
// variables; cancelling returns 0 and must leave them untouched. This record gathers the three
// in/out values of Call_dlg100, so that one comparison covers them all.
struct Digits {
    int16_t ZeroMode, Shift, FillZero;
    bool operator==(const Digits&) const = default;
};

TEST(Call_dlg100, ConfirmWritesTheChoiceBack)
{
    // The start values differ from the choices made below in each field, so a value that is not
    // written back shows up.
    Digits d{0, 0, 0};
    whenModal("Call_dlg100", [](QWidget* dlg) {
        child<QRadioButton>(dlg, "zeroMode2")->click();
        child<QSpinBox>(dlg, "shift")->setValue(1);
        child<QSpinBox>(dlg, "fillZero")->setValue(3);
        press(dlg, true);
    });
    EXPECT_EQ(Call_dlg100(nullptr, 4, &d.ZeroMode, &d.Shift, &d.FillZero), 1);
    EXPECT_EQ(d, (Digits{2, 1, 3}));
}

TEST(Call_dlg100, CancelLeavesTheValues)
{
    Digits d{1, 2, 2};
    whenModal("Call_dlg100", [](QWidget* dlg) {
        EXPECT_TRUE(child<QRadioButton>(dlg, "zeroMode1")->isChecked());
        EXPECT_EQ(child<QSpinBox>(dlg, "shift")->value(), 2);
        // Both edits are made only to be thrown away: the values must still be 1, 2, 2 after the
        // cancel.
        child<QRadioButton>(dlg, "zeroMode3")->click();
        child<QSpinBox>(dlg, "fillZero")->setValue(4);
        press(dlg, false);
    });
    EXPECT_EQ(Call_dlg100(nullptr, 4, &d.ZeroMode, &d.Shift, &d.FillZero), 0);
    EXPECT_EQ(d, (Digits{1, 2, 2}));
}

// Centred on its owner, the choices stay within what the cell takes: ZeroMode 0..3, Shift 0..Keta-1, FillZero 0..Keta.
TEST(Call_dlg100, OffersOnlyValuesTheCellTakes)
{
    // Each value lies beyond its range on purpose. With a Keta of 3 the limits are 3, 2 and 3, so
    // 7, 9, 9 must come back as 3, 2, 3.
    Digits d{7, 9, 9};
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    whenModal("Call_dlg100", [&owner](QWidget* dlg) {
        EXPECT_EQ(dlg->parentWidget(), &owner);
        // The horizontal and vertical offsets of the two centres are added up; together they may
        // reach 80 pixels.
        EXPECT_LE((dlg->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 80)
            << dlg->frameGeometry().center().x() << "," << dlg->frameGeometry().center().y();
        EXPECT_EQ(child<QSpinBox>(dlg, "shift")->maximum(), 2);
        EXPECT_EQ(child<QSpinBox>(dlg, "fillZero")->maximum(), 3);
        press(dlg, true);
    });
    // Nothing was edited in the dialog, so the values written back are the given ones brought into
    // range.
    EXPECT_EQ(Call_dlg100(&owner, 3, &d.ZeroMode, &d.Shift, &d.FillZero), 1);
    EXPECT_EQ(d, (Digits{3, 2, 3}));
}

// The sample cells follow the settings as they are changed, before anything is confirmed.
TEST(Call_dlg100, PreviewFollowsTheSettings)
{
    Digits d{0, 0, 0};
    whenModal("Call_dlg100", [](QWidget* dlg) {
        // Grabs the cell as it is drawn at that moment, so a change of setting is judged by its
        // pixels.
        auto shown = [dlg](const char* cell) { return child<QWidget>(dlg, cell)->grab().toImage(); };
        const QImage blankZero = shown("preview0");
        const QImage minusOne = shown("preview1");
        const QImage five = shown("preview2");
        // The fourth cell is the control: it must look the same after both changes.
        const QImage fiveAfterMinusOne = shown("preview3");
        child<QRadioButton>(dlg, "zeroMode3")->click();
        EXPECT_NE(shown("preview0"), blankZero); // 0 now shows "0"
        EXPECT_NE(shown("preview1"), minusOne);  // -1 now shows "0"
        EXPECT_EQ(shown("preview2"), five);
        // A fill of 3 pads 5 to "005" in the third cell, which the change of zero mode had left
        // alone.
        child<QSpinBox>(dlg, "fillZero")->setValue(3);
        EXPECT_NE(shown("preview2"), five);      // 5 now shows "005"
        EXPECT_EQ(shown("preview3"), fiveAfterMinusOne);
        press(dlg, false);
    });
    // The return value does not matter here; the comparisons are made while the dialog is open.
    Call_dlg100(nullptr, 4, &d.ZeroMode, &d.Shift, &d.FillZero);
}

TEST(Call_dlg110, ShowsTheTextUntilClosed)
{
    const QByteArray text = tarvelo::toCp932(QStringLiteral("型番：Tarvelo\r\nバージョン：1.2.3\r\n\r\n配布\r\n開発\r\n")).value();
    QString shown;
    whenModal("Call_dlg110", [&shown](QWidget* dlg) {
        shown = child<QLabel>(dlg, "text")->text();
        press(dlg, true);
    });
    EXPECT_EQ(Call_dlg110(nullptr, 1, text.constData()), 1);
    // Each CR LF has become a single line feed, the empty line in the middle is kept, and the line
    // break at the very end is gone.
    EXPECT_EQ(shown, QStringLiteral("型番：Tarvelo\nバージョン：1.2.3\n\n配布\n開発"));
}

TEST(Call_dlg111, ChosenDateFillsTheRecord)
{
    SYSTEMTIME st{};
    whenModal("Call_dlg111", [](QWidget* dlg) {
        child<QCalendarWidget>(dlg, "calendar")->setSelectedDate(QDate(2008, 4, 5));
        press(dlg, true);
    });
    EXPECT_EQ(Call_dlg111(nullptr, &st), 1);
    EXPECT_EQ(st.wYear, 2008);
    EXPECT_EQ(st.wMonth, 4);
    EXPECT_EQ(st.wDay, 5);
    // Days count from Sunday as 0, so Saturday is 6.
    EXPECT_EQ(st.wDayOfWeek, 6); // a Saturday
    // The OR is 0 only if all four time fields are 0: the record carries a date without a time of
    // day.
    EXPECT_EQ(st.wHour | st.wMinute | st.wSecond | st.wMilliseconds, 0);

    // A Sunday is tried as well because Qt numbers it 7 while the record wants 0; a number passed
    // on unconverted would fail here.
    st = SYSTEMTIME{};
    whenModal("Call_dlg111", [](QWidget* dlg) {
        child<QCalendarWidget>(dlg, "calendar")->setSelectedDate(QDate(2024, 3, 3));
        press(dlg, true);
    });
    EXPECT_EQ(Call_dlg111(nullptr, &st), 1);
    EXPECT_EQ(st.wDayOfWeek, 0); // Sunday is 0
}

TEST(Call_dlg111, CancelLeavesTheRecord)
{
    SYSTEMTIME st{};
    whenModal("Call_dlg111", [](QWidget* dlg) {
        child<QCalendarWidget>(dlg, "calendar")->setSelectedDate(QDate(2008, 4, 5));
        press(dlg, false);
    });
    EXPECT_EQ(Call_dlg111(nullptr, &st), 0);
    const SYSTEMTIME zero{};
    // Compares the whole record, so that a write to any field is noticed.
    EXPECT_EQ(std::memcmp(&st, &zero, sizeof st), 0);
}

// Holds the custom colours handed to Trv3ChooseColor. The array has one element more than the 16
// colours; the tests put a marker there to show that the call does not write past the last colour.
class Trv3ChooseColorTest : public ::testing::Test {
protected:
    // Without Qt's own dialog there would be no QColorDialog widgets for the test to reach and
    // press.
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    int32_t custom[17] = {};
    static constexpr int32_t kKept = 0x00123456;
};

TEST_F(Trv3ChooseColorTest, ConfirmUpdatesColourAndCustomColours)
{
    // Gives each slot a colour of its own, so a shifted or swapped slot is noticed: slot 15 holds
    // 15, 30, 45.
    for (int i = 0; i < 16; ++i)
        custom[i] = int32_t(tarvelo::RGB(i, 2 * i, 3 * i));
    custom[16] = kKept;
    int32_t colour = int32_t(tarvelo::RGB(255, 0, 0));
    whenModal("Trv3ChooseColor", [](QWidget* dlg) {
        auto* picker = qobject_cast<QColorDialog*>(dlg);
        EXPECT_EQ(picker->currentColor(), QColor(255, 0, 0));
        // Qt keeps the custom colours for the whole process, not per dialog, which is why they are
        // read and set through static calls.
        EXPECT_EQ(QColorDialog::customColor(15), QColor(15, 30, 45)); // the caller's colours are shown
        picker->setCurrentColor(QColor(0x12, 0x34, 0x56));
        QColorDialog::setCustomColor(3, QColor(1, 2, 3));
        press(dlg, true);
    });
    EXPECT_EQ(Trv3ChooseColor(nullptr, &colour, custom), 1);
    // Red sits in the lowest byte: 0x12, 0x34, 0x56 is stored as 0x00563412.
    EXPECT_EQ(colour, 0x00563412);
    EXPECT_EQ(custom[3], 0x00030201);
    EXPECT_EQ(custom[15], int32_t(tarvelo::RGB(15, 30, 45)));
    EXPECT_EQ(custom[16], kKept);
}

TEST_F(Trv3ChooseColorTest, CancelWritesNothing)
{
    custom[16] = kKept;
    int32_t colour = 0x000000FF;
    whenModal("Trv3ChooseColor", [](QWidget* dlg) {
        qobject_cast<QColorDialog*>(dlg)->setCurrentColor(Qt::green);
        // This changes Qt's shared list at once, cancel or not; the caller's array must still stay
        // at zero.
        QColorDialog::setCustomColor(0, Qt::blue);
        press(dlg, false);
    });
    EXPECT_EQ(Trv3ChooseColor(nullptr, &colour, custom), 0);
    EXPECT_EQ(colour, 0x000000FF);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(custom[i], 0) << i;
    EXPECT_EQ(custom[16], kKept);
}

// Every dialog of the library has the program's look: a disabled caption in it is etched.
TEST(LibraryDialogs, DisabledCaptionsAreEtched)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Each row pairs the name by which whenModal awaits the dialog with the call that opens it.
    // Null texts and lists are passed where the test needs none.
    const struct {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        {"Call_dlg100", [] { int16_t zero = 0, shift = 0, fill = 0; Call_dlg100(nullptr, 3, &zero, &shift, &fill); }},
        {"Call_dlg110", [] { Call_dlg110(nullptr, 1, "Tarvelo\r\n"); }},
        {"Call_dlg111", [] { SYSTEMTIME date{}; Call_dlg111(nullptr, &date); }},
        {"Trv3FileDlg", [] { Trv3FileDlg(nullptr, 0, nullptr, nullptr, nullptr); }},
        {"Trv3FolderDlg", [] { Trv3FolderDlg(nullptr, nullptr); }},
        {"Trv3ChooseColor", [] { int32_t colour = 0; Trv3ChooseColor(nullptr, &colour, nullptr); }},
    };
    // The result starts as a failure, so a dialog that never appears fails its row instead of
    // passing unnoticed.
    for (const auto& d : dialogs) {
        ::testing::AssertionResult etched = ::testing::AssertionFailure() << "no dialog";
        whenModal(QString::fromLatin1(d.name), [&](QWidget* dialog) {
            // The caption is a child of the dialog but lives on the stack. It is destroyed when
            // the lambda ends and then leaves its parent, so the dialog does not delete it again.
            QLabel caption(QStringLiteral("停名の設定"), dialog);
            caption.adjustSize();
            caption.setEnabled(false);
            etched = tarvelo::test::IsEtchedCaption(tarvelo::test::CaptionPicture(caption));
            // Closing ends the modal call; without it d.open() would not return.
            dialog->close();
        });
        d.open();
        EXPECT_TRUE(etched) << d.name;
    }
}

} // namespace
