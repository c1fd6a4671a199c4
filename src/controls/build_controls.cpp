// build_controls.cpp: BuildControls, every control of a window made from its row.
#include "controls/build_controls.h"

#include "common/fonts.h"
#include "common/window_region.h"
#include "controls/backward_scroll_bar.h"
#include "controls/caption_gaps.h"
#include "controls/digit_list.h"
#include "controls/painted_buttons.h"
#include "controls/preview_box.h"
#include "digit/m_degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <optional>

namespace tarvelo {
namespace {

// A key's face: a rounded 26 × 23 button inset by 2 pixels.
constexpr QRect kKeyFace{2, 2, 26, 23};
// What a button's frame takes from the width its caption may use.
constexpr int kButtonMargin = 6;

QLabel* label(const QString& caption, bool wrap, QWidget* parent)
{
    auto* l = new QLabel(caption, parent);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    return l;
}

QPushButton* pushButton(const QString& caption, bool checkable, bool exclusive, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setCheckable(checkable);
    button->setAutoExclusive(exclusive);
    return button;
}

// A frame measures its caption as the caption is set: it has its own font by then, or it would
// load the window's font for a caption never drawn in it.
QGroupBox* groupBox(const QString& caption, const std::optional<QFont>& font, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    if (font)
        box->setFont(*font);
    box->setTitle(caption);
    return box;
}

QWidget* create(const ControlRow& row, const std::optional<QFont>& font, QWidget* parent)
{
    const QString caption = row.caption.toString();
    switch (row.kind) {
    case ControlKind::PlainFrame:
    case ControlKind::Picture:
        return new QWidget(parent);
    case ControlKind::Page:
    case ControlKind::Frame:
        // A frame without a caption keeps the room of one, so that a control lying on its top
        // edge as its title stands where a caption would.
        return groupBox(caption.isEmpty() ? QStringLiteral(" ") : caption, font, parent);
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
        radio->setAutoExclusive(false); // the window keeps the groups
        return radio;
    }
    case ControlKind::WrappedRadio: {
        auto* radio = new WrappedRadio(caption, parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::Tab:
        return new TabButton(caption, parent);
    case ControlKind::OptionButton:
        return pushButton(caption, true, true, parent);
    case ControlKind::Toggle:
        return pushButton(caption, true, false, parent);
    case ControlKind::Button:
    case ControlKind::Key:
        return pushButton(caption, false, false, parent);
    case ControlKind::ColourButton:
        return new ColourButton(parent);
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::DigitList:
        return new DigitList(parent);
    case ControlKind::ScrollBar:
        return new BackwardScrollBar(parent);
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
    case ControlKind::Preview:
        return new PreviewBox(parent);
    }
    return nullptr;
}

bool isPushButton(ControlKind kind)
{
    return kind == ControlKind::Key || kind == ControlKind::Button || kind == ControlKind::Toggle
        || kind == ControlKind::OptionButton;
}

// The controls it contains keep their own faces. A disabled control's text is greyed whatever
// its colour, as the user expects of a control that does not respond.
void colour(QWidget& control, const ControlRow& row)
{
    const bool button = isPushButton(row.kind);
    QPalette palette = control.palette();
    if (row.fore != kNoColour) {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            if (button) {
                palette.setColor(group, QPalette::ButtonText, toQColor(row.fore));
            } else {
                palette.setColor(group, QPalette::WindowText, toQColor(row.fore));
                palette.setColor(group, QPalette::Text, toQColor(row.fore));
            }
        }
    }
    if (row.back != kNoColour) {
        palette.setColor(control.backgroundRole(), toQColor(row.back));
        if (!button)
            control.setAutoFillBackground(true);
    }
    control.setPalette(palette);
}

// A caption broken into lines that fit a button of that width, as a command button wraps
// its caption.
QString wrapCaption(const QString& caption, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const int room = width - kButtonMargin;
    QString wrapped;
    QString line;
    for (const QChar c : caption) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > room) {
            wrapped += line + u'\n';
            line.clear();
        }
        line += c;
    }
    return wrapped + line;
}

void applyFlags(QWidget& control, unsigned flags)
{
    if (flags & Disabled)
        control.setEnabled(false);
    if (flags & Opaque)
        control.setAutoFillBackground(true);
    if (auto* l = qobject_cast<QLabel*>(&control)) {
        if (flags & Sunken)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (flags & Boxed)
            l->setFrameShape(QFrame::Box);
        if (flags & AlignRight)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (flags & Centred)
            l->setAlignment(Qt::AlignCenter);
    }
}

// Where the text of a check box begins, within the check box.
int textStart(const QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).left();
}

// The list goes in the middle of its gap; in a label that wraps, the label makes room for it.
void placeInGap(QWidget& list, QWidget& host, int gap)
{
    if (auto* wrapped = qobject_cast<GapLabel*>(&host)) {
        wrapped->reserveGap(gap, list.size());
        list.move(host.pos() + wrapped->gapRect(gap).topLeft());
    } else if (auto* box = qobject_cast<QCheckBox*>(&host)) {
        const GapSpan span = FindGap(box->text(), box->fontMetrics(), gap);
        list.move(host.x() + textStart(*box) + span.x + (span.width - list.width()) / 2, list.y());
    }
    list.raise();
}

} // namespace

ControlMap BuildControls(QWidget& window, const ControlTable& table)
{
    ControlMap made;
    for (const ControlRow& row : table.rows) {
        QWidget* parent = row.parent.isEmpty() ? &window : made.value(row.parent.toString());
        Q_ASSERT_X(parent, "BuildControls", "a parent's row comes before its children");
        const FontSpec* spec = row.font ? row.font : table.font;
        const std::optional<QFont> font =
            spec ? std::optional(StandInFont(spec->family.toString(), spec->points, spec->bold)) : std::nullopt;
        QWidget* control = create(row, font, parent);
        control->setObjectName(row.name.toString());
        control->setGeometry(row.geometry);
        if (font)
            control->setFont(*font);
        if (row.fore != kNoColour || row.back != kNoColour)
            colour(*control, row);
        // Measuring a caption loads and shapes its font, which a window made hidden would not
        // need yet: only the rows that ask are measured.
        auto* button = qobject_cast<QPushButton*>(control);
        if (button && (row.flags & WrapCaption))
            button->setText(wrapCaption(button->text(), button->font(), row.geometry.width()));
        if (row.kind == ControlKind::Key)
            control->setMask(RoundRectRegion(kKeyFace));
        applyFlags(*control, row.flags);
        made.insert(control->objectName(), control);
    }
    for (const CaptionListRow& entry : table.lists) {
        QWidget* list = made.value(entry.list.toString());
        QWidget* host = made.value(entry.host.toString());
        Q_ASSERT_X(list && host, "BuildControls", "an in-caption list and its host are rows of the table");
        placeInGap(*list, *host, entry.gap);
    }
    return made;
}

} // namespace tarvelo
