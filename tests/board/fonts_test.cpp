// fonts_test.cpp: the system font names resolve to families installed on this platform.
#include "common/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include "qstring_printer.h"

TEST(FontSubstitutions, SystemNamesResolveToInstalledJapaneseFamilies)
{
    tarvelo::registerFontSubstitutions();
    tarvelo::registerFontSubstitutions(); // a second call must not stack the table up
    struct Case {
        const char* name;
        const char* family;
    };
    const Case cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString family = QString::fromUtf8(c.family);
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFontDatabase::hasFamily(family));
        EXPECT_EQ(QFont::substitutes(name).size(), 2);
        EXPECT_EQ(QFont::substitutes(name).first().compare(family, Qt::CaseInsensitive), 0);
        EXPECT_EQ(QFontInfo(QFont(name)).family(), family);
    }
}

// A stand-in font goes straight to the face its name would reach through the substitutions, at
// the size and weight asked; a family that is not one of the names is taken as it is.
TEST(FontSubstitutions, StandInFontsDrawWithTheFaceOfTheirName)
{
    tarvelo::registerFontSubstitutions();
    for (const char* name : {"ＭＳ ゴシック", "ＭＳ 明朝", "ＭＳ Ｐゴシック"}) {
        SCOPED_TRACE(name);
        const QFont font = tarvelo::StandInFont(QString::fromUtf8(name), 14.25, true);
        EXPECT_EQ(font.family(), QFontInfo(QFont(QString::fromUtf8(name))).family());
        EXPECT_EQ(font.pointSizeF(), 14.25);
        EXPECT_TRUE(font.bold());
    }
    EXPECT_EQ(tarvelo::StandInFont(QStringLiteral("DejaVu Sans"), 9).family(), QStringLiteral("DejaVu Sans"));
}
