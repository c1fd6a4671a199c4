// version_text.h: the five lines of the version box.
#pragma once

#include <QDate>
#include <QString>

namespace tarvelo::console {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The version the build gives the program.
ProgramVersion BuildVersion();

// Model (the executable's name), version, an empty line and the two credit lines, the
// last ending in the current year; every line ends in CR LF.
QString VersionText(const QString& exeName, const ProgramVersion& version, const QDate& today);

} // namespace tarvelo::console
