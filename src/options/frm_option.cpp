// frm_option.cpp: the options dialog's creation, tabs and sub-pages, pickers, OK and closing.
#include "options/frm_option.h"

#include "common/dialog_look.h"
#include "common/fonts.h"
#include "common/message.h"
#include "companion/Trv4Res.h"
#include "digit/m_degit.h"
#include "options/option_bindings.h"
#include "options/option_layout.h"
#include "options/option_pickers.h"
#include "options/path_boxes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QWindow>

namespace tarvelo {
namespace {

constexpr QSize kClientSize{638, 374};
constexpr Colour kBackground = 0x00C0C0C0;
// "1".."n" for a list of n items, as the option table gives n.
QStringList countingItems(QStringView list)
{
    QStringList items;
    for (int i = 1; i <= FindOption(list)->listLength; ++i)
        items << QString::number(i);
    return items;
}

// The graphical option buttons `prefix(0)`.. `prefix(count - 1)` as one group, by index.
QButtonGroup* buttonGroup(const ControlMap& controls, const QString& prefix, int count, QObject* parent)
{
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < count; ++i)
        group->addButton(qobject_cast<QAbstractButton*>(controls.value(QStringLiteral("%1(%2)").arg(prefix).arg(i))), i);
    return group;
}

// Brings the page of the pressed button to the front: it alone of its stack is shown.
void showFront(const ControlMap& controls, const QString& prefix, int count, int front)
{
    for (int i = 0; i < count; ++i)
        controls.value(QStringLiteral("%1(%2)").arg(prefix).arg(i))->setVisible(i == front);
}

} // namespace

frmOption::frmOption(OptionStore& options, board::Form1& board, ConsoleBacklight console, ConsolePreview preview)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      options_(options), board_(board), console_(std::move(console)), preview_(preview)
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setFixedSize(kClientSize);
    setFont(StandInFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(kBackground));
    colours.setColor(QPalette::Button, toQColor(kBackground));
    setPalette(colours);
    UseDialogLook(*this);

    controls_ = BuildControls(*this, {.rows = OptionDialogControls(), .lists = OptionCaptionLists()});
    fillLists();
    // Owned by the dialog, it keeps the controls and the store in step from now on.
    new OptionBindings(options_, controls_, [this](const QString& name) { GetBtnColor(name); }, this);
    connectButtons();

    connect(&options_, &OptionStore::valueChanged, this, [this](const QString& name) {
        if (name.startsWith(u"Command8("))
            showPreviewColours();
    });
    showPreviewColours();
    showPluginInUse();

    // The first opening shows the folder page, and the stop-advance sounds on the sound page.
    pages_ = buttonGroup(controls_, QStringLiteral("Option1"), kOptionPageCount, this);
    connect(pages_, &QButtonGroup::idClicked, this,
            [this](int page) { showFront(controls_, QStringLiteral("Frame1"), kOptionPageCount, page); });
    soundPages_ = buttonGroup(controls_, QStringLiteral("Option5"), 2, this);
    connect(soundPages_, &QButtonGroup::idClicked, this,
            [this](int page) { showFront(controls_, QStringLiteral("Frame2"), 2, page); });
    pages_->button(0)->click();
    soundPages_->button(1)->click();
}

// The creation steps: the preview cell's size, the cell and column lists and the numbering
// styles. The bindings then show the stored choices; the fixed ticket date among them is
// today's unless one was restored, as the store starts with it.
void frmOption::fillLists()
{
    M_Degit1()->setDegitSize(0);
    control<QComboBox>(u"Combo3")->addItems(FontModeItems());
    for (QStringView list : {u"Combo4(0)", u"Combo4(1)", u"Combo4(2)", u"Combo4(3)", u"Combo1", u"Combo4(4)"})
        control<QComboBox>(list)->addItems(countingItems(list));
    AddComboItem();
}

void frmOption::AddComboItem()
{
    control<QComboBox>(u"Combo2")->addItems(NumberingStyleItems());
}

void frmOption::connectButtons()
{
    for (const PickerRow& row : OptionPickers()) {
        const QString target = row.target.toString();
        const PickerKind kind = row.kind;
        connect(control<QAbstractButton>(row.button), &QAbstractButton::clicked, this, [this, target, kind] {
            if (kind == PickerKind::OpenFolder) {
                OpenFolder(options_.text(target));
                return;
            }
            const QString chosen = kind == PickerKind::Folder ? GetPathString(this) : PickFile(this, kind);
            if (!chosen.isEmpty())
                options_.setText(target, chosen);
        });
    }
    connect(control<QAbstractButton>(u"Command1"), &QAbstractButton::clicked, this, &frmOption::Command1_Click);
    connect(control<QAbstractButton>(u"Command11"), &QAbstractButton::clicked, this, &frmOption::Command11_Click);
    connect(control<QAbstractButton>(u"Command7"), &QAbstractButton::clicked, this, &frmOption::Command7_Click);
    connect(control<QAbstractButton>(u"Command4"), &QAbstractButton::clicked, this, &frmOption::Command4_Click);
}

void frmOption::ShowModal(QWidget* owner)
{
    // Kept over its owner, but not its child: disabling the owner must not disable the dialog.
    if (owner && owner->window()->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    exec();
}

void frmOption::SetProp()
{
    tarvelo::SetProp(options_, board_, console_);
}

// A typed path that the settings file cannot store is refused: the bindings kept it out of the
// options, and OK says so and stays on its box rather than close as if it had been applied.
void frmOption::Command4_Click()
{
    const auto typed = [this](QStringView box) { return control<QLineEdit>(box)->text(); };
    if (const std::optional<PathBox> box = FirstUncarriedPath(typed)) {
        showControl(box->name);
        ShowMessage(UncarriedPathMessage(box->kind, typed(box->name)));
        return;
    }
    SetProp();
    hide();
}

// Brings the page (and sound sub-page) holding the control to the front and gives it the focus.
void frmOption::showControl(QStringView name)
{
    QWidget* shown = control(name);
    for (int i = 0; i < kOptionPageCount; ++i) {
        if (control(QStringLiteral("Frame1(%1)").arg(i))->isAncestorOf(shown))
            pages_->button(i)->click();
    }
    for (int i = 0; i < 2; ++i) {
        if (control(QStringLiteral("Frame2(%1)").arg(i))->isAncestorOf(shown))
            soundPages_->button(i)->click();
    }
    shown->setFocus();
}

void frmOption::GetBtnColor(const QString& name)
{
    Colour colour = options_.colour(name);
    OptionStore::CustColorSet custom = options_.CustColors();
    if (PickColour(this, colour, custom)) {
        options_.setColour(name, colour);
        options_.setCustColors(custom);
    }
}

// The fixed ticket date: year, then two-digit month and day.
void frmOption::Command7_Click()
{
    SYSTEMTIME chosen{};
    if (Call_dlg111(this, &chosen) == 0)
        return;
    options_.setText(u"Label10", QStringLiteral("%1/%2/%3")
                                     .arg(chosen.wYear)
                                     .arg(chosen.wMonth, 2, 10, QLatin1Char('0'))
                                     .arg(chosen.wDay, 2, 10, QLatin1Char('0')));
}

void frmOption::showPreviewColours()
{
    SetCellColours(*M_Degit1(), options_);
}

M_Degit* frmOption::M_Degit1() const
{
    return control<M_Degit>(u"M_Degit1");
}

int frmOption::currentPage() const
{
    return pages_->checkedId();
}

int frmOption::currentSoundPage() const
{
    return soundPages_->checkedId();
}

// Escape: OK is the only way out.
void frmOption::reject() {}

void frmOption::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Command4_Click();
}

} // namespace tarvelo
