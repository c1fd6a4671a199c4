// option_bindings.cpp: each option value tied to its control, and the rules that enable and show controls by value.
#include "options/option_bindings.h"

#include "common/cp932.h"
#include "controls/painted_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>

namespace tarvelo {
namespace {

// Controls that are usable (and, where `show`, visible) exactly while a value holds: a box is
// ticked, or (`whenClear`) an option button is not selected. A disabled control keeps its value.
struct Rule {
    QStringView source;
    bool whenClear;
    bool show;
    std::array<QStringView, 3> targets;
};
const Rule kRules[] = {
    {u"Check1", false, false, {u"Frame3"}},
    {u"Check3(0)", false, false, {u"Combo4(0)", u"Check3(4)"}},
    {u"Check3(1)", false, false, {u"Combo4(1)"}},
    {u"Check3(2)", false, false, {u"Combo4(2)"}},
    {u"Check3(3)", false, false, {u"Combo4(3)", u"Combo4(4)"}},
    {u"Option3(0)", true, true, {u"Frame6(0)", u"Frame6(1)", u"Frame6(2)"}},
    {u"chkUseSeiriPrev", false, true, {u"Frame10", u"Frame7"}},
};

} // namespace

OptionBindings::OptionBindings(OptionStore& options, ControlMap controls,
                               std::function<void(const QString&)> colourClicked, QObject* parent)
    : QObject(parent), options_(options), controls_(std::move(controls)), colourClicked_(std::move(colourClicked))
{
    for (const OptionInfo& info : OptionTable()) {
        QWidget* control = controls_.value(info.name.toString());
        Q_ASSERT_X(control, "OptionBindings", "every option value has its control");
        connectControl(info, control);
        show(info.name.toString());
    }
    for (const Rule& rule : kRules)
        applyRules(rule.source);
    connect(&options_, &OptionStore::valueChanged, this, [this](const QString& name) {
        if (controls_.contains(name)) {
            show(name);
            applyRules(name);
        }
    });
}

// Only what the user does reaches the store: showing a value blocks the control's signals.
void OptionBindings::connectControl(const OptionInfo& info, QWidget* control)
{
    const QString name = info.name.toString();
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            options_.setState(name, on ? 1 : 0);
            show(name);
        });
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        // A click always selects; clicking the selected button leaves it selected.
        connect(radio, &QRadioButton::clicked, this, [this, name] {
            options_.setState(name, -1);
            show(name);
        });
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, name](int index) {
            options_.setState(name, qint16(index));
            show(name);
        });
    } else if (auto* colour = qobject_cast<ColourButton*>(control)) {
        connect(colour, &ColourButton::clicked, this, [this, name] { colourClicked_(name); });
    } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
        // A path CP932 cannot carry stays in the box alone: the settings file could not store it,
        // and OK refuses it there.
        connect(text, &QLineEdit::textEdited, this, [this, name](const QString& value) {
            if (toCp932Faithful(value))
                options_.setText(name, value);
        });
    }
}

void OptionBindings::show(const QString& name)
{
    QWidget* control = controls_.value(name);
    const QSignalBlocker quiet(control);
    if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setChecked(options_.state(name) == 1);
    else if (auto* radio = qobject_cast<QRadioButton*>(control))
        radio->setChecked(options_.isSelected(name));
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(options_.state(name));
    else if (auto* colour = qobject_cast<ColourButton*>(control))
        colour->setColour(options_.colour(name));
    else if (auto* text = qobject_cast<QLineEdit*>(control)) {
        if (text->text() != options_.text(name))
            text->setText(options_.text(name));
    } else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(options_.text(name));
}

void OptionBindings::applyRules(QStringView name)
{
    for (const Rule& rule : kRules) {
        if (rule.source != name)
            continue;
        const bool on = options_.isSelected(name) != rule.whenClear;
        for (QStringView target : rule.targets) {
            if (target.isEmpty())
                continue;
            QWidget* control = controls_.value(target.toString());
            control->setEnabled(on);
            if (rule.show)
                control->setVisible(on);
        }
    }
}

} // namespace tarvelo
