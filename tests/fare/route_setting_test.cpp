// route_setting_test.cpp: data folders, the section clamp, route base names and the fare file lookup.
#include "fare/route_setting.h"

#include "../board/qstring_printer.h"
#include "fare_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(RouteSetting, FolderEndsInOneSlash)
{
    // Empty text has to stay empty: with a slash added, "12.hy3" would be looked up in the root
    // instead of the current folder. A closing backslash is replaced, not followed by a slash.
    const struct {
        const char* text;
        const char* folder;
    } cases[] = {
        {"", ""},                      // the current folder: the bare file name is used
        {"/data/routes", "/data/routes/"},
        {"/data/routes/", "/data/routes/"},
        {"/data/routes\\", "/data/routes/"}, // as routes set up elsewhere write it
        {"routes", "routes/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RouteFolder(QString::fromUtf8(c.text)), QString::fromUtf8(c.folder)) << c.text;
}

TEST(RouteSetting, SectionIsClampedToTheRoutesSections)
{
    // Results stay within 1 to 300, and text without digits counts as 1. The last row has twenty
    // digits, more than 64 bits hold; a conversion that gives 0 on overflow would end at 1 instead
    // of 300.
    const struct {
        const char* digits;
        int section;
    } cases[] = {
        {"", 1}, {"0", 1}, {"000", 1}, {"1", 1}, {"007", 7}, {"300", 300}, {"301", 300}, {"999", 300},
        {"99999999999999999999", 300}, // longer than any entry allows, and still no overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionFromText(QString::fromLatin1(c.digits)), c.section) << c.digits;
}

TEST(RouteSetting, BaseNameLosesLeadingZeros)
{
    // Zeros go only from the front, so "10200" keeps its own, and a single "0" is left when
    // nothing else remains, which keeps the name from being empty.
    const struct {
        const char* digits;
        const char* base;
    } cases[] = {{"00012", "12"}, {"12", "12"}, {"", "0"}, {"00000", "0"}, {"10200", "10200"}, {"0", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(RouteBaseName(QString::fromLatin1(c.digits)), QString::fromLatin1(c.base)) << c.digits;
}

class FareFilePathTest : public ::testing::Test {
protected:
    QString folder() const { return RouteFolder(dir.path()); }
    QTemporaryDir dir;
};

TEST_F(FareFilePathTest, ExactNameComesFirst)
{
    // Both files hold the same data, so only the returned path shows which one was chosen.
    test::writeFile(dir, "12.HY3", test::fareFile(2));
    test::writeFile(dir, "12.hy3", test::fareFile(2));
    EXPECT_EQ(FareFilePath(folder(), "12"), folder() + "12.hy3");
}

TEST_F(FareFilePathTest, OtherCaseIsFoundWhenTheExactNameIsMissing)
{
    test::writeFile(dir, "12.HY3", test::fareFile(2));
    // This name also ends in "12.hy3", so a search that compared only the tail of names could
    // return the wrong route.
    test::writeFile(dir, "112.hy3", test::fareFile(2));
    EXPECT_EQ(FareFilePath(folder(), "12"), folder() + "12.HY3");
}

TEST_F(FareFilePathTest, MissingRouteGivesTheExactNameForTheLoaderToReport)
{
    test::writeFile(dir, "13.hy3", test::fareFile(2));
    ASSERT_TRUE(QDir(dir.path()).mkdir("12.HY3")); // a folder of that name is no route
    EXPECT_EQ(FareFilePath(folder(), "12"), folder() + "12.hy3");
    EXPECT_EQ(FareFilePath(folder() + "missing/", "12"), folder() + "missing/12.hy3");
}

TEST_F(FareFilePathTest, EmptyFolderLooksInTheCurrentFolder)
{
    test::writeFile(dir, "7.Hy3", test::fareFile(2));
    // The current folder belongs to the whole process, so it is put back before the temporary
    // folder is removed and other tests run.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString found = FareFilePath(QString(), "7");
    QDir::setCurrent(before);
    EXPECT_EQ(found, "7.Hy3");
}

} // namespace
} // namespace tarvelo
