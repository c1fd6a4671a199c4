// frm_option_test.cpp: the options dialog driven as a user would: bindings, enable and show rules, lists, pickers, pages, OK.
#include "board/form1.h"
#include "board/qstring_printer.h"
#include "common/cp932.h"
#include "common/etched_caption.h"
#include "common/fonts.h"
#include "common/recording_sink.h"
#include "companion/modal_driver.h"
#include "controls/caption_gaps.h"
#include "controls/painted_buttons.h"
#include "digit/m_degit.h"
#include "options/frm_option.h"
#include "options/option_layout.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace tarvelo {
namespace {

using companion_test::child;
using companion_test::press;
using companion_test::whenModal;

// The fixture for the dialog tests: each test gets a new store, board and dialog of its own, so no
// value carries over from one test to the next. Tests act on the controls or on the store and then
// look at the other side.
class OptionDialog : public ::testing::Test {
protected:
    // Runs once before the suite's first test, and so before a dialog exists: the font
    // substitutions must be known when the controls are made. Without native dialogs the pickers
    // are Qt widgets, whose child controls the tests can find and press.
    static void SetUpTestSuite()
    {
        registerFontSubstitutions();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    // Finds a control by name and type. A wrong name or type fails the test here but still returns
    // null, as EXPECT does not leave the test.
    template <typename T>
    T* get(QStringView name)
    {
        T* control = dialog.control<T>(name);
        EXPECT_NE(control, nullptr) << name.toString().toStdString();
        return control;
    }

    // A user ticks or clears a box (or selects an option button) by clicking it.
    void clickTo(QStringView name, qint16 value)
    {
        // Uses the dialog's own lookup and not get, because a null here only means that the
        // control is no option button, which is no failure.
        if (auto* radio = dialog.control<QRadioButton>(name)) {
            // A selected option button counts as -1 and a click cannot clear it, so 0 does
            // nothing; to clear one, select another of its group.
            if (value != 0)
                radio->click();
        } else if (auto* box = get<QCheckBox>(name); box && box->isChecked() != (value == 1)) {
            // A click toggles, so it is sent only when the box differs from the wanted value.
            box->click();
        }
    }

    // The order of these members matters: the dialog is built last and destroyed first, as it
    // works on the store and the board and its callback writes to backlightApplied.
    OptionStore options;
    board::Form1 board;
    // One entry for each time the options are applied, so its size tells how often that happened
    // and whether a refused OK applied anything.
    std::vector<qint16> backlightApplied;
    // The first callback answers yes for index 0 alone; the second records the backlight mode in
    // place of setting one.
    frmOption dialog{options, board, {[](int i) { return i == 0; }, [this](qint16 m) { backlightApplied.push_back(m); }}};
};

TEST_F(OptionDialog, EveryOptionValueHasItsControl)
{
    // Goes through the whole option table, so an option added there without a control of a fitting
    // type in the dialog fails here.
    for (const OptionInfo& info : OptionTable()) {
        QWidget* control = dialog.control(info.name);
        ASSERT_NE(control, nullptr) << info.name.toString().toStdString();
        bool fits = false;
        // A text option may sit in an edit box or in a plain label, as the fixed date in Label10
        // does: it is set through the date picker and not typed.
        switch (info.kind) {
        case OptionKind::CheckBox: fits = qobject_cast<QCheckBox*>(control); break;
        case OptionKind::OptionButton: fits = qobject_cast<QRadioButton*>(control); break;
        case OptionKind::ListIndex: fits = qobject_cast<QComboBox*>(control); break;
        case OptionKind::Colour: fits = qobject_cast<ColourButton*>(control); break;
        case OptionKind::Text: fits = qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control); break;
        }
        EXPECT_TRUE(fits) << info.name.toString().toStdString() << " is a " << control->metaObject()->className();
    }
}

// Each rule holds alike after a click and after a restored value.
TEST_F(OptionDialog, EnableAndShowRulesFollowTheValues)
{
    // A value of -1 selects an option button, while 1 and 0 tick and clear a box. Enabled and
    // shown are separate, since some targets only turn grey, as Frame3 does, and others disappear
    // as well, as Frame7 does.
    const struct {
        const char16_t* source;
        qint16 value;
        const char16_t* target;
        bool enabled;
        bool shown;
    } cases[] = {
        {u"Check1", 0, u"Frame3", false, true},
        {u"Check1", 1, u"Frame3", true, true},
        {u"Check3(0)", 1, u"Combo4(0)", true, true},
        {u"Check3(0)", 1, u"Check3(4)", true, true},
        {u"Check3(0)", 0, u"Check3(4)", false, true},
        {u"Check3(1)", 1, u"Combo4(1)", true, true},
        {u"Check3(1)", 0, u"Combo4(1)", false, true},
        {u"Check3(2)", 1, u"Combo4(2)", true, true},
        {u"Check3(3)", 1, u"Combo4(3)", true, true},
        {u"Check3(3)", 1, u"Combo4(4)", true, true},
        {u"Check3(3)", 0, u"Combo4(4)", false, true},
        {u"Option3(1)", -1, u"Frame6(0)", true, true},
        {u"Option3(1)", -1, u"Frame6(2)", true, true},
        {u"Option3(0)", -1, u"Frame6(1)", false, false},
        {u"chkUseSeiriPrev", 1, u"Frame10", true, true},
        {u"chkUseSeiriPrev", 1, u"Frame7", true, true},
        {u"chkUseSeiriPrev", 0, u"Frame7", false, false},
    };
    // A click starts at the control and a restore at the store; the rules must hold on both ways.
    for (const bool byClick : {true, false}) {
        for (const auto& c : cases) {
            const QString what = QStringLiteral("%1=%2 %3 by %4")
                                     .arg(QString::fromUtf16(c.source))
                                     .arg(c.value)
                                     .arg(QString::fromUtf16(c.target), byClick ? u"click" : u"restore");
            // From the opposite state, so that the case shows a change.
            options.setState(c.source, c.value == 0 ? 1 : 0);
            // An option button is cleared by selecting the other one of its pair, so that the
            // case's own step really moves the selection.
            if (c.value == -1)
                options.setState(c.source == QStringView(u"Option3(1)") ? u"Option3(0)" : u"Option3(1)", -1);
            if (byClick)
                clickTo(c.source, c.value);
            else
                options.setState(c.source, c.value);
            // Also checks the stored form: a click must store 1 for a ticked box but -1 for a
            // selected option button.
            EXPECT_EQ(options.state(c.source), c.value) << what.toStdString();
            QWidget* target = dialog.control(c.target);
            EXPECT_EQ(target->isEnabled(), c.enabled) << what.toStdString();
            // isHidden and not isVisible: the dialog is not shown in this test, so isVisible would
            // be false for every control.
            EXPECT_EQ(!target->isHidden(), c.shown) << what.toStdString();
        }
    }
}

TEST_F(OptionDialog, DisabledAndHiddenControlsKeepTheirValues)
{
    // The order counts: Check3(4) takes clicks only while Check3(0) is ticked, so it is ticked in
    // between and its master cleared last.
    clickTo(u"Check3(0)", 1);
    clickTo(u"Check3(4)", 1);
    clickTo(u"Check3(0)", 0);
    EXPECT_FALSE(get<QCheckBox>(u"Check3(4)")->isEnabled());
    EXPECT_TRUE(get<QCheckBox>(u"Check3(4)")->isChecked());
    EXPECT_EQ(options.state(u"Check3(4)"), 1);

    clickTo(u"Option3(1)", -1);
    // Option3(2) belongs to another group than Option3(0) and Option3(1). That is why it must
    // still be selected at the end, after Option3(0) was clicked.
    clickTo(u"Option3(2)", -1);
    QTest::keyClicks(get<QLineEdit>(u"txtSelectPanel(1)"), QStringLiteral("/p/on1.bmp"));
    // Hides the frame of the picture boxes after a path was typed; the path must stay in the
    // store, ready for when the frame comes back.
    clickTo(u"Option3(0)", -1);
    EXPECT_TRUE(get<QGroupBox>(u"Frame6(1)")->isHidden());
    EXPECT_EQ(options.text(u"txtSelectPanel(1)"), QStringLiteral("/p/on1.bmp"));
    EXPECT_TRUE(options.isSelected(u"Option3(2)"));

    clickTo(u"Check1", 0);
    EXPECT_FALSE(get<QComboBox>(u"Combo2")->isEnabled());
    // The label group is off now, but its colour button still has the colour of a fresh store.
    EXPECT_EQ(get<ColourButton>(u"Command5(1)")->colour(), 0x00C0FFC0u);
}

// Each edit reaches the store, each stored value shows in its control, and an option button
// selects only within its own group.
TEST_F(OptionDialog, ControlsAndStoreStayTheSame)
{
    // The pairs below alternate in direction: first an edit that must reach the store, then a
    // stored value that must show in the control.
    QTest::keyClicks(get<QLineEdit>(u"Text2(0)"), QStringLiteral("/data/fares"));
    EXPECT_EQ(options.text(u"Text2(0)"), QStringLiteral("/data/fares"));
    options.setText(u"txtSelectSound(10)", QStringLiteral("/s/3.wav"));
    EXPECT_EQ(get<QLineEdit>(u"txtSelectSound(10)")->text(), QStringLiteral("/s/3.wav"));

    // List options store the zero-based index, so 149 is the last of the 150 entries, the one that
    // reads 150.
    get<QComboBox>(u"Combo4(4)")->setCurrentIndex(149);
    EXPECT_EQ(options.state(u"Combo4(4)"), 149);
    options.setState(u"Combo3", 2);
    EXPECT_EQ(get<QComboBox>(u"Combo3")->currentIndex(), 2);
    options.setColour(u"Command9(1)", 0x00ABCDEF);
    EXPECT_EQ(get<ColourButton>(u"Command9(1)")->colour(), 0x00ABCDEFu);

    get<QRadioButton>(u"Option2(1)")->click();
    EXPECT_TRUE(options.isSelected(u"Option2(1)"));
    EXPECT_FALSE(get<QRadioButton>(u"Option2(0)")->isChecked());
    EXPECT_TRUE(get<QRadioButton>(u"Option2(2)")->isChecked()); // a group of its own
    get<QRadioButton>(u"Option2(1)")->click(); // clicking the selected button keeps it selected
    EXPECT_TRUE(get<QRadioButton>(u"Option2(1)")->isChecked());
    EXPECT_TRUE(options.isSelected(u"Option2(1)"));
    // Selecting through the store must clear the other button of the group as well, just as a
    // click does.
    options.setState(u"Option4(2)", -1);
    EXPECT_TRUE(get<QRadioButton>(u"Option4(2)")->isChecked());
    EXPECT_FALSE(get<QRadioButton>(u"Option4(0)")->isChecked());
}

TEST_F(OptionDialog, ListsHoldTheirItems)
{
    // The store keeps only the index of the chosen entry, so the order is part of the test: moving
    // an entry would give saved settings another meaning.
    const QStringList numbering{
        QStringLiteral("1,2,3... 84 （既定の表示）"), QStringLiteral("0,1,2... 83"),
        QStringLiteral("「なし」、1,2... 83"),       QStringLiteral("「なし」、2,3... 84"),
        QStringLiteral("「無券」、1,2... 83"),       QStringLiteral("「無券」、2,3... 84"),
        QStringLiteral("「券なし」、1,2... 83"),     QStringLiteral("「券なし」、2,3... 84"),
        QStringLiteral("「券無し」、1,2... 83"),     QStringLiteral("「券無し」、2,3... 84"),
        QStringLiteral("(無地)、1,2... 83"),         QStringLiteral("(無地)、2,3... 84"),
    };
    // These lists hold plain numbers from 1 up to their count, so index 0 reads 1 and index 83
    // reads 84.
    const struct {
        const char16_t* list;
        int count;
    } counted[] = {{u"Combo4(0)", 84}, {u"Combo4(1)", 84}, {u"Combo4(2)", 84},
                   {u"Combo4(3)", 84}, {u"Combo1", 150},   {u"Combo4(4)", 150}};
    QComboBox* combo2 = get<QComboBox>(u"Combo2");
    QStringList items;
    for (int i = 0; i < combo2->count(); ++i)
        items << combo2->itemText(i);
    EXPECT_EQ(items, numbering);
    EXPECT_EQ(combo2->currentIndex(), 0);
    for (const auto& c : counted) {
        QComboBox* list = get<QComboBox>(c.list);
        // The count is checked first, so that the loop does not ask for entries that are not
        // there.
        ASSERT_EQ(list->count(), c.count) << QString::fromUtf16(c.list).toStdString();
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(list->itemText(i), QString::number(i + 1)) << QString::fromUtf16(c.list).toStdString();
        EXPECT_EQ(list->currentIndex(), 0);
    }
    EXPECT_EQ(get<QComboBox>(u"Combo3")->count(), 5);
    EXPECT_EQ(get<QComboBox>(u"Combo3")->currentIndex(), -1); // no font chosen yet
}

// The dialog is made at its first opening, after the settings were restored: it shows the
// stored date (today's in a fresh store) and changes none.
TEST_F(OptionDialog, CreationShowsTheStoredDateAndThePreviewValue)
{
    OptionStore stored;
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // The temporary dialog lives until the end of this statement, long enough for its label to be
    // read, and is gone before the store gets another date.
    EXPECT_EQ(frmOption(stored, board, {}).control<QLabel>(u"Label10")->text(), today);
    stored.setText(u"Label10", QStringLiteral("2001/02/03"));
    frmOption fresh(stored, board, {});
    // Building the dialog must not write today's date over the stored one, so the store is checked
    // as well as the label.
    EXPECT_EQ(stored.text(u"Label10"), QStringLiteral("2001/02/03"));
    EXPECT_EQ(fresh.control<QLabel>(u"Label10")->text(), QStringLiteral("2001/02/03"));
    // The preview cell must be set up by the creation alone, before any button is clicked.
    EXPECT_EQ(fresh.M_Degit1()->DegitSize(), 0);
    EXPECT_EQ(fresh.M_Degit1()->Value(), DigitValue(QStringLiteral("123")));
}

// A cancelled picker leaves the colour; the preview cell shows the three cell colours after any click.
TEST_F(OptionDialog, ColourButtonsPickThroughTheColourPicker)
{
    // A custom colour in the store, to show that the picker is given the stored set when it opens.
    OptionStore::CustColorSet custom{};
    custom[0] = 0x00445566;
    options.setCustColors(custom);
    QColor shownCustom;
    // The driver is armed before the click, because the click does not return until the modal
    // picker is closed.
    whenModal("Trv3ChooseColor", [&](QWidget* dlg) {
        shownCustom = QColorDialog::customColor(0);
        // Sets another colour and then cancels, so that a picker whose result is taken regardless
        // of the answer would show up below.
        qobject_cast<QColorDialog*>(dlg)->setCurrentColor(QColor(1, 2, 3));
        press(dlg, false);
    });
    get<ColourButton>(u"Command8(1)")->click();
    EXPECT_EQ(fromQColor(shownCustom), 0x00445566u);
    EXPECT_EQ(options.colour(u"Command8(1)"), 0x00969696u);
    EXPECT_EQ(get<ColourButton>(u"Command8(1)")->colour(), 0x00969696u);

    whenModal("Trv3ChooseColor", [](QWidget* dlg) {
        qobject_cast<QColorDialog*>(dlg)->setCurrentColor(QColor(0x11, 0x22, 0x33));
        press(dlg, true);
    });
    get<ColourButton>(u"Command8(1)")->click();
    // Stored colours have red in the lowest byte: QColor(0x11, 0x22, 0x33) becomes 0x00332211, the
    // reverse of the usual way of writing RGB.
    EXPECT_EQ(options.colour(u"Command8(1)"), 0x00332211u);
    EXPECT_EQ(get<ColourButton>(u"Command8(1)")->colour(), 0x00332211u);
    // The three buttons feed different parts of the cell: Command8(0) the background, Command8(1)
    // the base text and Command8(2) the digits. A click on one refreshes them all.
    const M_Degit* preview = dialog.M_Degit1();
    EXPECT_EQ(preview->BackColor(), options.colour(u"Command8(0)"));
    EXPECT_EQ(preview->BaseForeColor(), 0x00332211u);
    EXPECT_EQ(preview->DegitForeColor(), options.colour(u"Command8(2)"));
}

// Adds a temporary folder for the picker tests, which is removed with its files when the test
// ends.
class OptionPickers : public OptionDialog {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works without its
    // folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Types the path into the picker and confirms it (or cancels, with an empty path).
    static void choose(QWidget* picker, const QString& path)
    {
        if (path.isEmpty()) {
            press(picker, false);
            return;
        }
        // fileNameEdit is the object name of the line edit in Qt's own file dialog; a native
        // dialog would have no such child.
        child<QLineEdit>(picker, "fileNameEdit")->setText(path);
        press(picker, true);
    }

    QTemporaryDir dir;
};

TEST_F(OptionPickers, FolderAndFilePickersFillTheirBoxes)
{
    // Creates the empty files that the cases choose. Each temporary QFile closes at the end of its
    // statement.
    QFile(dir.filePath(QStringLiteral("発車.wav"))).open(QIODevice::WriteOnly);
    QFile(dir.filePath(QStringLiteral("夜.bmp"))).open(QIODevice::WriteOnly);
    // An empty chosen path means that the picker is cancelled, and 0 filters means that the filter
    // count is not checked, as for the folder pickers.
    const struct {
        const char16_t* button;
        const char* picker;
        QString title;
        int filters;
        QString chosen;
        const char16_t* box;
    } cases[] = {
        {u"Command3(1)", "Trv3FolderDlg", QStringLiteral("フォルダーを選択してください"), 0, dir.path(), u"Text2(1)"},
        {u"Command3(0)", "Trv3FolderDlg", QStringLiteral("フォルダーを選択してください"), 0, {}, u"Text2(0)"},
        {u"cmdSelectSound(9)", "Trv3FileDlg", QStringLiteral("サウンドの選択"), 3,
         dir.filePath(QStringLiteral("発車.wav")), u"txtSelectSound(9)"},
        {u"cmdSelectSound(4)", "Trv3FileDlg", QStringLiteral("サウンドの選択"), 3, {}, u"txtSelectSound(4)"},
        {u"Command6(2)", "Trv3FileDlg", QStringLiteral("パネル画像の選択"), 3, dir.filePath(QStringLiteral("夜.bmp")),
         u"txtSelectPanel(2)"},
        {u"Command6(0)", "Trv3FileDlg", QStringLiteral("パネル画像の選択"), 3, {}, u"txtSelectPanel(0)"},
    };
    clickTo(u"Option3(1)", -1); // the picture pickers are usable only with a picture per mode
    for (const auto& c : cases) {
        const std::string what = QString::fromUtf16(c.button).toStdString();
        // A known text in the box makes both outcomes visible: a confirmed picker must replace it,
        // a cancelled one must leave it.
        options.setText(c.box, QStringLiteral("before"));
        QString title;
        // Stays at -1, and the title stays empty, if the expected picker does not open, so the
        // checks after the click then fail.
        qsizetype filters = -1;
        // Capturing by reference works because the click below returns only after the picker has
        // closed, while title, filters and c still exist.
        whenModal(QString::fromLatin1(c.picker), [&](QWidget* dlg) {
            title = dlg->windowTitle();
            filters = qobject_cast<QFileDialog*>(dlg)->nameFilters().size();
            choose(dlg, c.chosen);
        });
        get<QAbstractButton>(c.button)->click();
        EXPECT_EQ(title, c.title) << what;
        if (c.filters > 0) {
            EXPECT_EQ(filters, c.filters) << what;
        }
        // The confirmed path is compared in Qt's cleaned form, without doubled separators or dot
        // parts.
        EXPECT_EQ(options.text(c.box), c.chosen.isEmpty() ? QStringLiteral("before") : QDir::cleanPath(c.chosen)) << what;
    }
}

// Opening a folder hands its path to the desktop as a local file; an empty box opens nothing.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Called by its name, the "open" given to setUrlHandler, so it must stay a slot under that
    // name with Q_OBJECT and the moc include in place.
    void open(const QUrl& url) { opened << url; }
};

TEST_F(OptionDialog, OpenButtonsOpenTheFolderInTheFileBrowser)
{
    UrlRecorder recorder;
    // The handler is global to the application and takes over all file URLs, so no real file
    // browser opens during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    // A path with a blank and Japanese characters, to show that it arrives whole as a local file
    // URL.
    options.setText(u"Text2(1)", QStringLiteral("/data/放送 用"));
    get<QAbstractButton>(u"Command10(1)")->click();
    get<QAbstractButton>(u"Command10(0)")->click();
    // Removed before the ASSERT below, which could leave the test early, and before the recorder
    // goes out of scope: the global handler must not outlive it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(QStringLiteral("/data/放送 用")));
}

TEST_F(OptionDialog, FixedDateComesFromTheDatePicker)
{
    clickTo(u"chkUseSeiriPrev", 1); // the date frame is usable only with the preview in use
    // Armed before the click on Command7, which waits in the modal date picker. The result is
    // stored as yyyy/MM/dd with leading zeros, so 5 April 2008 reads 2008/04/05.
    whenModal("Call_dlg111", [](QWidget* dlg) {
        child<QCalendarWidget>(dlg, "calendar")->setSelectedDate(QDate(2008, 4, 5));
        press(dlg, true);
    });
    get<QAbstractButton>(u"Command7")->click();
    EXPECT_EQ(options.text(u"Label10"), QStringLiteral("2008/04/05"));
    EXPECT_EQ(get<QLabel>(u"Label10")->text(), QStringLiteral("2008/04/05"));

    // The second round picks another date and cancels. The date from the first round must remain,
    // which also rules out a fall back to today's.
    whenModal("Call_dlg111", [](QWidget* dlg) {
        child<QCalendarWidget>(dlg, "calendar")->setSelectedDate(QDate(2010, 1, 1));
        press(dlg, false);
    });
    get<QAbstractButton>(u"Command7")->click();
    EXPECT_EQ(options.text(u"Label10"), QStringLiteral("2008/04/05"));
}

// The first opening shows the folder page and the stop-advance sounds; later openings show what
// was in front last; the stop-name page never comes to the front.
TEST_F(OptionDialog, PagesComeToTheFrontByTheirTabs)
{
    // Returns the index of the page that is not hidden, or -1 if there is none, and fails if it
    // meets a second one. isHidden looks at the page's own state, so this works before the dialog
    // is shown.
    const auto front = [this](const QString& prefix, int count) {
        int shown = -1;
        for (int i = 0; i < count; ++i) {
            if (!dialog.control(QStringLiteral("%1(%2)").arg(prefix).arg(i))->isHidden()) {
                EXPECT_EQ(shown, -1) << "two pages in front";
                shown = i;
            }
        }
        return shown;
    };
    EXPECT_EQ(front(QStringLiteral("Frame1"), kOptionPageCount), 0);
    EXPECT_EQ(front(QStringLiteral("Frame2"), 2), 1);
    EXPECT_TRUE(get<QAbstractButton>(u"Option1(0)")->isChecked());

    get<QAbstractButton>(u"Option1(4)")->click();
    get<QAbstractButton>(u"Option5(0)")->click();
    // A click on a disabled button has no effect, so page 4 from the click above must still be in
    // front later.
    get<QAbstractButton>(u"Option1(3)")->click(); // disabled
    EXPECT_FALSE(get<QAbstractButton>(u"Option1(3)")->isEnabled());
    dialog.show();
    // Command4 is the OK button. It only hides the dialog, so the same object with its page state
    // is shown again below.
    get<QAbstractButton>(u"Command4")->click();
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_EQ(front(QStringLiteral("Frame1"), kOptionPageCount), 4);
    EXPECT_EQ(dialog.currentPage(), 4);
    EXPECT_EQ(front(QStringLiteral("Frame2"), 2), 0);
    EXPECT_EQ(dialog.currentSoundPage(), 0);
    dialog.hide();
}

// OK is the only way out: Escape does nothing, a close request from the window manager acts as
// OK, and OK applies every option again, changed or not.
TEST_F(OptionDialog, OnlyOkLeavesAndItAppliesTheOptions)
{
    dialog.show();
    // A plain QDialog closes on Escape, so the dialog has to hold this key back itself.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(backlightApplied.empty());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    // Changes the board behind the dialog's back. No option differs, so the colour returns only if
    // OK applies them all and not just the changed ones.
    board.Degit(3)->setBackColor(0x123456);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(backlightApplied, std::vector<qint16>{0});
    EXPECT_EQ(board.Degit(3)->BackColor(), options.colour(u"Command8(0)"));

    dialog.show();
    board.Degit(3)->setBackColor(0x123456);
    get<QAbstractButton>(u"Command4")->click();
    EXPECT_FALSE(dialog.isVisible());
    // The second entry shows that the same backlight mode is applied again, although nothing
    // changed between the two openings.
    EXPECT_EQ(backlightApplied, (std::vector<qint16>{0, 0}));
    EXPECT_EQ(board.Degit(3)->BackColor(), options.colour(u"Command8(0)"));
}

// Types the text key by key, as a keyboard sends it (QTest's key clicks take ASCII only).
void typeText(QWidget* box, const QString& text)
{
    // Sends a press and a release for each UTF-16 unit, with the character carried in the event's
    // text, since there is no key code for it.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        // sendEvent delivers at once and straight to the box, so the box needs no focus and its
        // page need not be in front.
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// A typed path that the settings file cannot store is refused at OK, with the pickers' message:
// it never reaches the options (a save now would write only what reads back), nothing is applied, and the dialog stays open on the
// box, its page (and sound sub-page) in front. Mended, the same OK applies and leaves.
TEST_F(OptionDialog, OkRefusesATypedPathTheSettingsFileCannotStore)
{
    // é has no place in CP932, and neither does the wave dash U+301C: that code page maps its
    // similar sign to U+FF5E. The page fields tell where the dialog must be after the refusal; a
    // folder box has no sound sub-page, so there the sub-page stays as it was.
    const struct {
        const char16_t* box;
        QString typed;
        int page;
        int soundPage;
        QString message;
    } cases[] = {
        {u"Text2(0)", QStringLiteral("/tmp/données"), 0, 1,
         QStringLiteral("このフォルダーの名前には扱えない文字が含まれています。別のフォルダーを選んでください。\n\n/tmp/données")},
        {u"txtSelectSound(4)", QStringLiteral("/s/夜\u301C朝.wav"), 4, 0,
         QStringLiteral("このファイルの名前には扱えない文字が含まれています。別のファイルを選んでください。\n\n/s/夜\u301C朝.wav")},
    };
    RecordingSink sink;
    dialog.show();
    for (const auto& c : cases) {
        const std::string what = QString::fromUtf16(c.box).toStdString();
        // The sink serves both rounds, so the messages of the round before must go first, or the
        // count of two below would be wrong.
        sink.messages.clear();
        // Puts another page and sound sub-page in front, so that the refusal has to bring the
        // box's own page forward.
        get<QAbstractButton>(u"Option1(1)")->click();
        get<QAbstractButton>(u"Option5(1)")->click();
        auto* box = get<QLineEdit>(c.box);
        // With everything selected, the first typed character replaces the old contents.
        box->selectAll();
        typeText(box, c.typed);
        ASSERT_EQ(box->text(), c.typed) << what;
        get<QAbstractButton>(u"Option1(1)")->click();

        get<QAbstractButton>(u"Command4")->click();
        dialog.close(); // a close request acts as OK, and is refused alike
        // One message from the OK button and one from the close request.
        ASSERT_EQ(sink.messages.size(), 2u) << what;
        EXPECT_EQ(sink.messages[0].text, c.message) << what;
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::Warning) << what;
        EXPECT_TRUE(dialog.isVisible()) << what;
        EXPECT_TRUE(backlightApplied.empty()) << what;
        EXPECT_NE(options.text(c.box), c.typed) << what;
        // The store must still hold a text that can be saved, that is, one that goes to CP932
        // without loss.
        EXPECT_TRUE(toCp932Faithful(options.text(c.box))) << what;
        EXPECT_EQ(dialog.currentPage(), c.page) << what;
        EXPECT_EQ(dialog.currentSoundPage(), c.soundPage) << what;
        // Asks the dialog for its focus child, which does not depend on the window being the
        // active one on the desktop.
        EXPECT_EQ(dialog.focusWidget(), box) << what;

        box->selectAll();
        typeText(box, QStringLiteral("/tmp/donnees"));
        get<QAbstractButton>(u"Command4")->click();
        EXPECT_FALSE(dialog.isVisible()) << what;
        EXPECT_EQ(options.text(c.box), QStringLiteral("/tmp/donnees")) << what;
        // Exactly one entry: the mended OK applied the options, the two refused attempts did not.
        EXPECT_EQ(backlightApplied.size(), 1u) << what;
        EXPECT_EQ(sink.messages.size(), 2u) << what;
        // Cleared and shown again so that the next case starts from an open dialog with nothing
        // applied.
        backlightApplied.clear();
        dialog.show();
    }
    dialog.hide();
}

// Disabled captions read on the grey page: "0から数える" until its box is ticked, the label
// group while Check1 is clear, the stop-name tab.
TEST_F(OptionDialog, DisabledCaptionsAreEtched)
{
    clickTo(u"Check1", 0);
    // The names mix boxes, labels and a tab button, so they are looked up as plain QWidget.
    for (const char16_t* name : {u"Check3(4)", u"Label4(1)", u"Check2", u"Label4(2)", u"Option1(3)"}) {
        QWidget* caption = get<QWidget>(name);
        // Stops if a control is enabled, since the picture test below has a meaning only for a
        // disabled caption.
        ASSERT_FALSE(caption->isEnabled()) << QString::fromUtf16(name).toStdString();
        EXPECT_TRUE(test::IsEtchedCaption(test::CaptionPicture(*caption))) << QString::fromUtf16(name).toStdString();
    }
}

// Whether a control's caption is fully visible in its box, in the dialog's font.
bool captionFits(QWidget* control, QString* why)
{
    // Measured with the control's own font, so the result follows the font substitutions set up
    // for the suite.
    const QFontMetrics metrics = control->fontMetrics();
    // For captions on one line: start is where the text begins inside the control. A start of 8
    // and a text of 100 px need a width of 108. It fills in why on success too, so the caller
    // reads it only for a failure.
    const auto fitsLine = [&](int start, const QString& text, int width) {
        *why = QStringLiteral("needs %1 of %2 px").arg(start + metrics.horizontalAdvance(text)).arg(width);
        return start + metrics.horizontalAdvance(text) <= width;
    };
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (qobject_cast<GapLabel*>(control))
            return true; // its lists are placed, and checked, by the gap test
        if (!label->wordWrap())
            return fitsLine(0, label->text(), label->width());
        // The text is wrapped at the label's width, so only the height can run over and only the
        // height is compared.
        const QRect needed = metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
        *why = QStringLiteral("needs %1 of %2 px height").arg(needed.height()).arg(label->contentsRect().height());
        return needed.height() <= label->contentsRect().height();
    }
    // Handled before the plain option and push buttons, because these captions wrap and must be
    // measured by height. The text gets the control's width less 20 px at the left.
    if (qobject_cast<WrappedRadio*>(control) || qobject_cast<TabButton*>(control)) {
        const QRect needed = metrics.boundingRect(control->rect().adjusted(20, 0, 0, 0), Qt::TextWordWrap,
                                                  qobject_cast<QAbstractButton*>(control)->text());
        *why = QStringLiteral("needs %1 of %2 px height").arg(needed.height()).arg(control->height());
        return needed.height() <= control->height();
    }
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // The style decides where the caption begins after the tick box, so it is asked with an
        // option filled from the control and no fixed indent is assumed.
        QStyleOptionButton option;
        option.initFrom(box);
        return fitsLine(box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left(), box->text(),
                        box->width());
    }
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return fitsLine(radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).left(),
                        radio->text(), radio->width());
    }
    // Push buttons and frames are measured with a fixed start of 8 px before the text.
    if (auto* button = qobject_cast<QPushButton*>(control))
        return fitsLine(8, button->text(), button->width());
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return fitsLine(8, frame->title(), frame->width());
    // Other controls have no caption of their own to measure.
    return true;
}

TEST_F(OptionDialog, EveryCaptionFitsItsControl)
{
    // Runs over the layout table, so a control added there is measured without a change to this
    // test.
    for (const ControlRow& row : OptionDialogControls()) {
        QString why;
        EXPECT_TRUE(captionFits(dialog.control(row.name), &why)) << row.name.toString().toStdString() << ": "
                                                                  << why.toStdString();
    }
}

// Each in-caption list covers only blanks of its host's caption and has caption text before and
// after it, so that it reads as part of the sentence.
TEST_F(OptionDialog, InCaptionListsSitInTheirGaps)
{
    for (const CaptionListRow& entry : OptionCaptionLists()) {
        const std::string what = entry.list.toString().toStdString();
        QWidget* host = dialog.control(entry.host);
        QWidget* list = dialog.control(entry.list);
        // geometry() and pos() are relative to the parent, so the subtraction below is right only
        // if both share one. With the host at (100, 50), a list at (160, 52) lies at (60, 2) in
        // the caption.
        ASSERT_EQ(host->parentWidget(), list->parentWidget()) << what;
        // Grabs the host alone. The list is its sibling, not its child, so it is not in the
        // picture and any text beneath it can be seen.
        const QImage caption = host->grab().toImage();
        const QRect under = list->geometry().translated(-host->pos()).intersected(host->rect());
        ASSERT_FALSE(under.isEmpty()) << what << " lies off its caption";
        // The picture may have more pixels than the widget has units, so the position is scaled:
        // at a ratio of 2, x = 50 reads column 100. A grey value below 100 counts as text.
        const auto isText = [&](int x, int y) { return qGray(caption.pixel(x * caption.width() / host->width(),
                                                                          y * caption.height() / host->height())) < 100; };
        bool before = false, after = false, covered = false;
        for (int y = 0; y < host->height(); ++y) {
            for (int x = 0; x < host->width(); ++x) {
                if (!isText(x, y))
                    continue;
                // Before and after follow the reading order: text in rows above the list, or left
                // of it in its own rows, comes before; text below, or to its right in those rows,
                // comes after.
                const bool inRows = y >= under.top() && y <= under.bottom();
                covered = covered || under.contains(x, y);
                before = before || y < under.top() || (inRows && x < under.left());
                after = after || y > under.bottom() || (inRows && x > under.right());
            }
        }
        EXPECT_FALSE(covered) << what << " covers caption text";
        EXPECT_TRUE(before) << what << " has no caption text before it";
        EXPECT_TRUE(after) << what << " has no caption text after it";
    }
}

} // namespace
} // namespace tarvelo

#include "frm_option_test.moc"
