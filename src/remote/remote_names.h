// remote_names.h: the names under which the console is reached on the session bus, and its errors.
#pragma once

#include <QString>

namespace tarvelo::remote {

inline const QString kService = QStringLiteral("org.tarvelo.Tarvelo");
inline const QString kObjectPath = QStringLiteral("/Console");
inline const QString kInterface = QStringLiteral("org.tarvelo.Console1");

// A text that no control of the console could enter; the message names the argument.
inline const QString kInvalidArgument = QStringLiteral("org.tarvelo.Error.InvalidArgument");
// The route setting was refused; the message is the text the console would have shown.
inline const QString kRouteRefused = QStringLiteral("org.tarvelo.Error.RouteRefused");
// The console takes no input now: a lamp test, a sound played to its end, a dialog open.
inline const QString kBusy = QStringLiteral("org.tarvelo.Error.Busy");
// The console's control for the call is disabled.
inline const QString kUnavailable = QStringLiteral("org.tarvelo.Error.Unavailable");

} // namespace tarvelo::remote
