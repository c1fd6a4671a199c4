// keypad_entry.h: what the keypad's twelve keys do to the route and section displays.
#pragma once

#include <QString>

namespace tarvelo::console {

inline constexpr int kRouteKey = 10;   // "系統"
inline constexpr int kSectionKey = 11; // "区間"
inline constexpr int kRouteDigits = 5;
inline constexpr int kSectionDigits = 3;

// The two displays and the key mode. There is no key to delete one digit: a mode key
// empties its display for a new entry. Digits typed before the first "系統" go to the section.
struct KeypadEntry {
    QString route;   // Label2(0)
    QString section; // Label2(2)
    bool RouteEntryMode = false;

    // Key k: 0..9 a digit, kRouteKey or kSectionKey. A digit beyond the display's limit is
    // ignored; so is any other k.
    void press(int k);
};

// Whether text is an entry the keypad could make: digits only, at most `most` of them.
bool KeypadDigits(const QString& text, int most);

} // namespace tarvelo::console
