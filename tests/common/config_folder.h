// config_folder.h: a configuration folder of a test's own, so that cases keeping settings may run side by side.
#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace tarvelo {

// Points XDG_CONFIG_HOME at a fresh folder for as long as it lives.
class ConfigFolder {
public:
    ConfigFolder() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path())); }
    ~ConfigFolder() { qunsetenv("XDG_CONFIG_HOME"); }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

} // namespace tarvelo
