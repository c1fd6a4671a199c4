// keypad_entry.cpp: the mode keys empty their display; digits fill the display of the mode up to its limit.
#include "console/keypad_entry.h"

#include <algorithm>

namespace tarvelo::console {

void KeypadEntry::press(int k)
{
    if (k == kRouteKey) {
        RouteEntryMode = true;
        route.clear();
    } else if (k == kSectionKey) {
        RouteEntryMode = false;
        section.clear();
    } else if (k >= 0 && k <= 9) {
        QString& target = RouteEntryMode ? route : section;
        if (target.size() < (RouteEntryMode ? kRouteDigits : kSectionDigits))
            target += QChar(u'0' + k);
    }
}

bool KeypadDigits(const QString& text, int most)
{
    return text.size() <= most && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace tarvelo::console
