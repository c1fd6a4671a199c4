// control_factory.cpp: one routine that turns the console's table rows into widgets.
#include "console/control_factory.h"

#include "common/fonts.h"
#include "common/window_region.h"
#include "controls/backward_scroll_bar.h"
#include "controls/digit_list.h"
#include "controls/preview_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tarvelo::console {
namespace {

// A key's face: a rounded 26 × 23 button inset by 2 pixels.
constexpr QRect kKeyFace{2, 2, 26, 23};
// What a button's frame takes from the width its caption may use.
constexpr int kButtonMargin = 6;

QWidget* create(ControlKind kind, QWidget* parent)
{
    switch (kind) {
    case ControlKind::Frame:
    case ControlKind::Picture: return new QWidget(parent);
    case ControlKind::Group: return new QGroupBox(parent);
    case ControlKind::Label: return new QLabel(parent);
    case ControlKind::Key:
    case ControlKind::Button: return new QPushButton(parent);
    case ControlKind::Toggle:
    case ControlKind::OptionButton: {
        auto* button = new QPushButton(parent);
        button->setCheckable(true);
        button->setAutoExclusive(kind == ControlKind::OptionButton);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(parent);
    case ControlKind::DigitList: return new DigitList(parent);
    case ControlKind::ScrollBar: return new BackwardScrollBar(parent);
    case ControlKind::Preview: return new PreviewBox(parent);
    case ControlKind::Combo: return new QComboBox(parent);
    }
    return new QWidget(parent);
}

QString text(std::u16string_view view)
{
    return QString::fromUtf16(view.data(), qsizetype(view.size()));
}

QFont fontOf(FontId id)
{
    const FontSpec& spec = ConsoleFont(id);
    return StandInFont(text(spec.family), spec.points, spec.bold);
}

bool isButton(ControlKind kind)
{
    return kind == ControlKind::Key || kind == ControlKind::Button || kind == ControlKind::Toggle
        || kind == ControlKind::OptionButton;
}

// A push button's colours are its face and caption, any other control's its background and
// text; the controls it contains keep their own faces. A disabled control's text is greyed
// whatever its colour, as the operator expects of a control that does not respond.
void colour(QWidget* widget, const ControlSpec& spec)
{
    const bool button = isButton(spec.kind);
    QPalette palette = widget->palette();
    if (spec.fore != kNoColour) {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            if (button) {
                palette.setColor(group, QPalette::ButtonText, toQColor(spec.fore));
            } else {
                palette.setColor(group, QPalette::WindowText, toQColor(spec.fore));
                palette.setColor(group, QPalette::Text, toQColor(spec.fore));
            }
        }
    }
    if (spec.back != kNoColour) {
        palette.setColor(widget->backgroundRole(), toQColor(spec.back));
        widget->setAutoFillBackground(!button);
    }
    widget->setPalette(palette);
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

void caption(QWidget* widget, const ControlSpec& spec)
{
    const QString shown = text(spec.caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(shown);
        if (spec.align)
            label->setAlignment(Qt::Alignment(spec.align));
        if (spec.border)
            label->setFrameShape(QFrame::Box);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const bool wraps = spec.kind == ControlKind::Button;
        button->setText(wraps ? wrapCaption(shown, widget->font(), spec.geometry.width()) : shown);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(shown);
    }
}

} // namespace

QHash<QString, QWidget*> BuildControls(QWidget* window, std::span<const ControlSpec> specs)
{
    QHash<QString, QWidget*> built;
    for (const ControlSpec& spec : specs) {
        const QString name = text(spec.name);
        const QString container = text(spec.container);
        QWidget* parent = container.isEmpty() ? window : built.value(container, window);
        QWidget* widget = create(spec.kind, parent);
        widget->setObjectName(name);
        widget->setGeometry(spec.geometry);
        widget->setFont(fontOf(spec.font));
        colour(widget, spec);
        caption(widget, spec);
        if (spec.kind == ControlKind::Key)
            widget->setMask(RoundRectRegion(kKeyFace));
        widget->setEnabled(spec.enabled);
        built.insert(name, widget);
    }
    return built;
}

} // namespace tarvelo::console
