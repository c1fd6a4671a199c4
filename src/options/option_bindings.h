// option_bindings.h: the options dialog's controls kept to the options store, with the enable and show rules.
#pragma once

#include "controls/build_controls.h"
#include "options/option_store.h"

#include <QObject>

#include <functional>

namespace tarvelo {

// Every option value is shown by the control of its name and edited through it; the store
// stays the only copy. A value changed anywhere (a click, a restored setting) shows in its
// control at once, with the same enabling and showing of related controls as a click. A typed
// path that CP932 cannot carry is the one edit the store does not take: it stays in its box.
class OptionBindings : public QObject {
    Q_OBJECT

public:
    // colourClicked runs the colour picker for the named colour button.
    OptionBindings(OptionStore& options, ControlMap controls, std::function<void(const QString&)> colourClicked,
                   QObject* parent = nullptr);

private:
    void connectControl(const OptionInfo& info, QWidget* control);
    void show(const QString& name);
    void applyRules(QStringView name);

    OptionStore& options_;
    ControlMap controls_;
    std::function<void(const QString&)> colourClicked_;
};

} // namespace tarvelo
