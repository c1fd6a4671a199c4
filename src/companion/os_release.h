// os_release.h: reads the system's display name out of an os-release text.
#pragma once

#include <QString>
#include <QStringView>

namespace companion {

// PRETTY_NAME of an os-release text, unquoted; NAME and VERSION when it has none;
// empty when the text names no system.
QString parseOsRelease(QStringView text);

} // namespace companion
