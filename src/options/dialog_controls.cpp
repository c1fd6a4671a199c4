// dialog_controls.cpp: BuildControls, every control of a window made from its row.
#include "options/dialog_controls.h"

#include "controls/caption_gaps.h"
#include "controls/painted_buttons.h"
#include "digit/m_degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleOptionButton>

namespace tarvelo {
namespace {

// Turns a table of control rows into widgets in two passes. The first creates each row's widget
// under a parent made earlier, names, places and flags it, and enters it in a map by name. The
// second uses the finished map to set drop-down lists into the blanks of their hosts' captions.
// Gaps in check boxes are measured in the font the box has at that moment, so the window's font
// has to be set before the build. The widgets belong to their Qt parents; the map only points at
// them.
QLabel* label(const QString& caption, bool wrap, QWidget* parent)
{
    auto* l = new QLabel(caption, parent);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    return l;
}

QWidget* create(const ControlRow& row, QWidget* parent)
{
    const QString caption = row.caption.toString();
    switch (row.kind) {
    case ControlKind::Page:
    case ControlKind::Frame:
        // A frame without a caption keeps the room of one, so that a control lying on its top
        // edge as its title stands where a caption would.
        return new QGroupBox(caption.isEmpty() ? QStringLiteral(" ") : caption, parent);
    case ControlKind::Label:
        return label(caption, false, parent);
    case ControlKind::Note:
        return label(caption, true, parent);
    case ControlKind::GapLabel:
        return new GapLabel(caption, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::Radio: {
        auto* radio = new QRadioButton(caption, parent);
        radio->setAutoExclusive(false); // the options store keeps the groups
        return radio;
    }
    case ControlKind::WrappedRadio: {
        auto* radio = new WrappedRadio(caption, parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::Tab:
        return new TabButton(caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::ColourButton:
        return new ColourButton(parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        return memo;
    }
    case ControlKind::Digit: {
        auto* cell = new M_Degit(parent);
        cell->setValue(DigitValue(caption));
        return cell;
    }
    }
    return nullptr;
}

void applyFlags(QWidget& control, unsigned flags)
{
    if (flags & Disabled)
        control.setEnabled(false);
    if (flags & Opaque)
        control.setAutoFillBackground(true);
    // These two flags act on labels only and change nothing on other controls. AlignRight replaces
    // the alignment that label() set, so a wrapped note would lose its top alignment too.
    if (auto* l = qobject_cast<QLabel*>(&control)) {
        if (flags & Sunken)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (flags & AlignRight)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Where the text of a check box begins, within the check box.
int textStart(const QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    // The style decides how much room the tick box takes, so the offset is asked of it and not
    // fixed here.
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).left();
}

// The list goes in the middle of its gap; in a label that wraps, the label makes room for it.
void placeInGap(QWidget& list, QWidget& host, int gap)
{
    if (auto* wrapped = qobject_cast<GapLabel*>(&host)) {
        wrapped->reserveGap(gap, list.size());
        // gapRect is relative to the label, while move takes a position within the parent. Adding
        // host.pos() is right only while the list and its host share a parent.
        list.move(host.pos() + wrapped->gapRect(gap).topLeft());
    } else if (auto* box = qobject_cast<QCheckBox*>(&host)) {
        const GapSpan span = FindGap(box->text(), box->fontMetrics(), gap);
        // With the box at x 19, its text starting at 20, a gap at 160 that is 84 wide and a list
        // 55 wide, the list goes to 19 + 20 + 160 + 14 = 213. Its top stays as its row gave it.
        list.move(host.x() + textStart(*box) + span.x + (span.width - list.width()) / 2, list.y());
    }
    list.raise();
}

} // namespace

ControlMap BuildControls(QWidget& root, std::span<const ControlRow> rows, std::span<const CaptionListRow> lists)
{
    ControlMap made;
    for (const ControlRow& row : rows) {
        QWidget* parent = row.parent.isEmpty() ? &root : made.value(row.parent.toString());
        Q_ASSERT_X(parent, "BuildControls", "a parent's row comes before its children");
        QWidget* control = create(row, parent);
        control->setObjectName(row.name.toString());
        control->setGeometry(row.geometry);
        applyFlags(*control, row.flags);
        // Names must be unique: a repeated one would replace the earlier entry, leaving that
        // widget in the window but out of reach of every lookup by name.
        made.insert(control->objectName(), control);
    }
    for (const CaptionListRow& entry : lists) {
        QWidget* list = made.value(entry.list.toString());
        QWidget* host = made.value(entry.host.toString());
        Q_ASSERT_X(list && host, "BuildControls", "an in-caption list and its host are rows of the table");
        placeInGap(*list, *host, entry.gap);
    }
    return made;
}

} // namespace tarvelo
