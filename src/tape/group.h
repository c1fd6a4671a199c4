// group.h: the state of the console's announcement group, as the announcement module sets it.
#pragma once

#include <QObject>
#include <QString>

namespace tarvelo {

// The console connects its group grpM_Tape and its four buttons to these signals; the
// announcement module never touches widgets. Each signal fires only on a change. The
// display-clear toggle goes through setEnabled too (false while pressed, VoiceAvailable()
// when released), so that the group has one state.
class TapeGroup : public QObject {
    Q_OBJECT

public:
    bool enabled() const { return enabled_; }
    QString caption() const { return caption_; }
    bool buttonsEnabled() const { return buttonsEnabled_; }

    void setEnabled(bool on);
    void setCaption(const QString& caption);
    void setButtonsEnabled(bool on);

signals:
    void enabledChanged(bool on);
    void captionChanged(const QString& caption);
    void buttonsEnabledChanged(bool on);

private:
    bool enabled_ = false; // the group and its buttons are disabled at start
    QString caption_;
    bool buttonsEnabled_ = false;
};

// The group of the run.
TapeGroup& TapeGroupState();

} // namespace tarvelo
