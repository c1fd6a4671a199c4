// group.cpp: stores the announcement group's state and tells the console of each change.
#include "tape/group.h"

namespace tarvelo {

void TapeGroup::setEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    emit enabledChanged(on);
}

void TapeGroup::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    emit captionChanged(caption);
}

void TapeGroup::setButtonsEnabled(bool on)
{
    if (buttonsEnabled_ == on)
        return;
    buttonsEnabled_ = on;
    emit buttonsEnabledChanged(on);
}

TapeGroup& TapeGroupState()
{
    static TapeGroup group;
    return group;
}

} // namespace tarvelo
