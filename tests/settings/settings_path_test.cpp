// settings_path_test.cpp: the settings file beside the executable, or in the configuration folder when that cannot be written.
#include "settings/settings_path.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(SettingsPath, BesideTheExecutableOrInTheConfigFolder)
{
    struct Case {
        const char* executable;
        bool writable;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/user/bus/tarvelo", true, "/home/user/bus/tarvelo.in4"},
        {"/home/user/bus/Tarvelo.Daz4.exe", true, "/home/user/bus/Tarvelo.Daz4.in4"},
        {"/usr/bin/tarvelo", false, "/home/user/.config/Tarvelo/tarvelo.in4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsPathFor(QString::fromUtf8(c.executable), c.writable,
                                  QStringLiteral("/home/user/.config/Tarvelo")),
                  QString::fromUtf8(c.expected))
            << c.executable;
}

} // namespace
} // namespace tarvelo
