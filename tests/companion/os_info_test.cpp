// os_info_test.cpp: the system's name from os-release texts, and from the running system.
#include "companion/Trv4Res.h"
#include "companion/os_release.h"

#include <gtest/gtest.h>

namespace {

// Checks the parser on fixed os-release texts by comparing whole strings, then the running
// system's own name, which can only be checked loosely because it differs from machine to machine.
TEST(ParseOsRelease, ReadsPrettyName)
{
    // PRETTY_NAME wins whether it stands before or after NAME. When it is empty or absent, NAME
    // and VERSION are joined with a space, or NAME stands alone, as in the Alpine case; text with
    // no usable key gives an empty name.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"# comment\nNAME=Fedora\n  PRETTY_NAME='Fedora Linux 39'  \n", "Fedora Linux 39"},
        {"PRETTY_NAME=Arch\\ Linux\n", "Arch\\ Linux"},                    // unquoted: taken as it is
        {"PRETTY_NAME=\"Say \\\"hi\\\" \\\\ OS\"\n", "Say \"hi\" \\ OS"},  // escapes in double quotes
        {"NAME=\"Ubuntu\"\nVERSION=\"22.04.3 LTS (Jammy Jellyfish)\"\n", "Ubuntu 22.04.3 LTS (Jammy Jellyfish)"},
        {"PRETTY_NAME=\"\"\nNAME=Alpine\n", "Alpine"},
        {"PRETTY_NAME=\"unterminated\n", "\"unterminated"},
        {"=nothing\nbroken line\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(companion::parseOsRelease(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(GetOsInfo, NamesThisSystemAndNeverVista)
{
    const QByteArray name = GetOsInfo();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_NE(name, QByteArray("Windows Vista"));
}

} // namespace
