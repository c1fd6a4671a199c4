// plugin_functions_test.cpp: the library's four plug-in functions as the options page and the display update call them.
#include "common/bounded_child.h"
#include "common/cp932.h"
#include "common/hostile_stand_ins.h"
#include "companion/Trv4Res.h"
#include "companion/ticket/plugin_cache.h"
#include "ticket_fixture.h"

#include <QComboBox>
#include <QDateTime>
#include <QPainter>
#include <QPlainTextEdit>
#include <cstring>

#include <gtest/gtest.h>

namespace {

using companion::test::blankImage;
using companion::test::PluginFiles;
using companion::test::samplePath;

// Calls the library's plug-in functions with paths to sample files and to files written into a
// temporary folder, and checks both the returned 1 or 0 and what the call left in the caller's
// record, text box, list or picture. One helper feeds the same invalid paths to each of the four
// functions, so their refusals are tested alike. Drawing is judged by comparing whole images, with
// the renderer's own output as the reference. The last test sets file times by hand to see when a
// changed plug-in is read again.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Calls call with every path that names no valid plug-in: none, a missing file, a folder, a
// value out of range, a picture file.
template <typename Call>
void forEachInvalidPath(Call call)
{
    // Owns the temporary folder, so it has to live until the last call has returned; the folder
    // and its files go when this function ends.
    PluginFiles files;
    // The width 2147483648 is one more than a 32-bit int can hold, so it must be refused rather
    // than wrap to a negative number. The picture's length of 6 is given explicitly because its
    // zero bytes would otherwise end the text after "BM6".
    const QByteArray paths[] = {
        QByteArray(),
        native(files.path(QStringLiteral("missing.4SP"))),
        native(files.path(QString())),
        native(files.write(QStringLiteral("bad.4SP"), "[ticket]\nformat = 1\nwidth = 2147483648\nheight = 50\n")),
        native(files.write(QStringLiteral("picture.4SP"), QByteArray("BM\x36\x00\x00\x00", 6))),
    };
    for (const QByteArray& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // constData() of a null QByteArray still points to an empty string, so the null pointer
        // has to be passed explicitly for the first path.
        call(path.isNull() ? nullptr : path.constData());
    }
}

TEST(Trv4_GetPlgInfo, ReportsTheBarcodeSample)
{
    PlgInfo info{};
    // A marker the call must not touch: the expected record below starts with the same 77.
    info.Head = 77;
    ASSERT_EQ(Trv4_GetPlgInfo(native(samplePath("barcode.4SP")).constData(), &info), 1);
    const PlgInfo expected{77, 230, 115, 1, 1, 1, 1, 1, 2, 999, 2, 1, 300, 1};
    // One memcmp covers the whole record, so the message prints the fields one by one to show
    // which of them differs.
    EXPECT_EQ(std::memcmp(&info, &expected, sizeof info), 0)
        << info.Width << "x" << info.Height << " date " << info.CanDate << " time " << info.CanTime << " route "
        << info.CanRoute << " stop " << info.CanStop << " barcode " << info.CanBarcode << "/" << info.BarcodeCount
        << " max " << info.MaxRoute << " mode " << info.BarcodeMode << " stops " << info.StopFrom << ".."
        << info.StopTo << " corp " << info.CorpSwitch;
}

TEST(Trv4_GetPlgInfo, InvalidGivesZeroAndLeavesTheRecord)
{
    forEachInvalidPath([](const char* path) {
        PlgInfo info{};
        EXPECT_EQ(Trv4_GetPlgInfo(path, &info), 0);
        const PlgInfo zero{};
        EXPECT_EQ(std::memcmp(&info, &zero, sizeof info), 0);
    });
    // A valid plug-in with no record to fill is refused as well.
    EXPECT_EQ(Trv4_GetPlgInfo(native(samplePath("plain.4SP")).constData(), nullptr), 0);
}

// None of them is opened for reading; a huge regular file is read only as far as the parser needs
// to refuse it. A good plug-in reads afterwards.
TEST(Trv4_GetPlgInfo, SpecialFilesAreRefusedAndAGoodPluginStillReads)
{
    tarvelo::test::ExpectBounded([] {
        QTemporaryDir dir;
        for (const auto& special : tarvelo::test::kSpecials) {
            SCOPED_TRACE(special.name);
            const QString path = tarvelo::test::MakeSpecial(dir, QString::fromLatin1(special.file) + ".4SP", special.kind);
            PlgInfo info{};
            EXPECT_EQ(Trv4_GetPlgInfo(native(path).constData(), &info), 0);
            // The library call gives only 0, so the same path goes to the reader directly to see
            // the reason for the refusal.
            const companion::ticket::ParseResult read = companion::ticket::readPluginFile(path);
            EXPECT_FALSE(read.plugin);
            // The sparse file is refused for its size; the other kinds must fail as unreadable,
            // with the path in the message.
            EXPECT_TRUE(read.error.startsWith(special.kind == tarvelo::test::Special::Sparse
                                                  ? QStringLiteral("the file is larger than")
                                                  : QStringLiteral("cannot read ") + path + QStringLiteral(": ")))
                << read.error.toStdString();
        }
        PlgInfo info{};
        EXPECT_EQ(Trv4_GetPlgInfo(native(samplePath("barcode.4SP")).constData(), &info), 1);
    });
}

TEST(Trv4_SetPlgComment, PutsTheRemarksOrLeavesTheBox)
{
    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("before"));
    forEachInvalidPath([&](const char* path) { EXPECT_EQ(Trv4_SetPlgComment(path, &box), 0); });
    EXPECT_EQ(box.toPlainText(), QStringLiteral("before"));
    ASSERT_EQ(Trv4_SetPlgComment(native(samplePath("plain.4SP")).constData(), &box), 1);
    EXPECT_TRUE(box.toPlainText().startsWith(QStringLiteral("番号だけを大きく刷った")));
    // Two line breaks mean three lines of remarks, with the breaks between them kept.
    EXPECT_EQ(box.toPlainText().count(u'\n'), 2);
    EXPECT_EQ(Trv4_SetPlgComment(native(samplePath("plain.4SP")).constData(), nullptr), 0);
}

TEST(Trv4_SetCorpAddList, FillsTheListInOrder)
{
    QComboBox list;
    list.addItem(QStringLiteral("left over"));
    forEachInvalidPath([&](const char* path) { EXPECT_EQ(Trv4_SetCorpAddList(path, &list), 0); });
    // The old entry must survive the refusals. The successful call then replaces it, which is why
    // the count becomes 2 and not 3.
    ASSERT_EQ(list.count(), 1);
    ASSERT_EQ(Trv4_SetCorpAddList(native(samplePath("barcode.4SP")).constData(), &list), 1);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), QStringLiteral("北浜交通"));
    EXPECT_EQ(list.itemText(1), QStringLiteral("みなと観光バス"));
    ASSERT_EQ(Trv4_SetCorpAddList(native(samplePath("barcode.4SP")).constData(), &list), 1);
    EXPECT_EQ(list.count(), 2) << "filling again does not add the names twice";
}

// The ticket drawn through the library's call on a fresh preview-sized picture.
QImage drawnBy(const QByteArray& path, const char* stop, const char* date, int ticketNo = 12, int stopPos = 3)
{
    QImage image = blankImage({230, 115});
    QPainter painter(&image);
    // The time, the 25 and the final -1 are fixed to the values in sampleArgs, as are the default
    // 12 and 3, so that these pictures can be compared with one drawn from sampleArgs.
    EXPECT_EQ(Trv4_DrawSeiriken(path.constData(), &painter, stop, date, "08:15:30", 25, ticketNo, stopPos, -1), 1);
    return image;
}

TEST(Trv4_DrawSeiriken, InvalidOrEmptyPathDrawsNothing)
{
    const QImage blank = blankImage({230, 115});
    forEachInvalidPath([&](const char* path) {
        // The copy shares its pixels with blank until painting begins; QImage then detaches, so
        // blank stays a clean reference for each path.
        QImage image = blank;
        QPainter painter(&image);
        EXPECT_EQ(Trv4_DrawSeiriken(path, &painter, "駅前", "04-05-2024", "08:15:30", 25, 12, 3, -1), 0);
        // Painting has to be finished before the picture is compared.
        painter.end();
        EXPECT_EQ(image, blank);
    });
    EXPECT_EQ(Trv4_DrawSeiriken(native(samplePath("plain.4SP")).constData(), nullptr, "", "", "", 1, 1, 1, -1), 0);
    // This painter was never begun on a device, and it must be refused just like the null one
    // above.
    QPainter idle;
    EXPECT_EQ(Trv4_DrawSeiriken(native(samplePath("plain.4SP")).constData(), &idle, "", "", "", 1, 1, 1, -1), 0);
}

TEST(Trv4_DrawSeiriken, TakesTheProgramsTextsAndNumbers)
{
    const QByteArray path = native(samplePath("dated.4SP"));
    // The byte array is kept in a variable because each call below takes a pointer into it.
    const QByteArray stop = tarvelo::toCp932(QStringLiteral("市立病院前")).value();
    const QImage drawn = drawnBy(path, stop.constData(), "04-05-2024");
    // Guards the comparisons that follow: two pictures with nothing drawn on them would also be
    // equal.
    EXPECT_NE(drawn, blankImage({230, 115}));

    // The same ticket as the renderer draws it from the decoded texts.
    companion::ticket::DrawArgs args = companion::test::sampleArgs();
    const auto plugin = companion::ticket::readPluginFile(samplePath("dated.4SP")).plugin;
    ASSERT_TRUE(plugin);
    EXPECT_EQ(companion::test::drawn(*plugin, args), drawn) << "CP932 texts arrive decoded";

    // Both date forms print alike; a date of neither form prints no date, like an empty one.
    EXPECT_EQ(drawnBy(path, stop.constData(), "2024/04/05"), drawn);
    // Shows that the date really appears on this ticket; without this, the equal pictures for the
    // two date forms would prove nothing.
    EXPECT_NE(drawnBy(path, stop.constData(), ""), drawn);
    EXPECT_EQ(drawnBy(path, stop.constData(), "2024-04-05"), drawnBy(path, stop.constData(), ""));

    // The three numbers are 16-bit: whatever is above their low halves is not theirs.
    EXPECT_EQ(drawnBy(path, stop.constData(), "04-05-2024", 0x50000 + 12, 0x70000 + 3), drawn);
}

TEST(Trv4_DrawSeiriken, ReadsTheFileAgainOnlyWhenItChanges)
{
    PluginFiles files;
    // Both texts have the same length, since 100 and 200 have three digits each. The file size
    // therefore never tells them apart, and only the time can.
    const QByteArray small = "[ticket]\nformat = 1\nwidth = 100\nheight = 50\n";
    const QByteArray large = "[ticket]\nformat = 1\nwidth = 200\nheight = 50\n";
    const QString path = files.write(QStringLiteral("t.4SP"), small);
    const QDateTime written = QFileInfo(path).lastModified();
    PlgInfo info{};
    ASSERT_EQ(Trv4_GetPlgInfo(native(path).constData(), &info), 1);
    EXPECT_EQ(info.Width, 100);

    // Same size and time: the kept copy serves, the file is not read.
    files.write(QStringLiteral("t.4SP"), large);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Puts the old time back after the new content is written, because writing has changed it.
    // Opening with ReadWrite keeps the content.
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_EQ(Trv4_GetPlgInfo(native(path).constData(), &info), 1);
    EXPECT_EQ(info.Width, 100);

    // A new time: read again. Broken, then mended: refused, then read.
    const struct {
        QByteArray bytes;
        int result, width;
    } steps[] = {{large, 1, 200}, {"[ticket]\nformat = 1\n", 0, 0}, {small, 1, 100}};
    for (int i = 0; i < 3; ++i) {
        files.write(QStringLiteral("t.4SP"), steps[i].bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The steps are set 10, 20 and 30 seconds after the first time, so each one differs
        // clearly from the one before, even where file times are coarse.
        ASSERT_TRUE(file.setFileTime(written.addSecs(10 * (i + 1)), QFileDevice::FileModificationTime));
        file.close();
        // A fresh zeroed record for each step, so the refused one shows width 0 and not the width
        // read before it.
        PlgInfo again{};
        EXPECT_EQ(Trv4_GetPlgInfo(native(path).constData(), &again), steps[i].result) << i;
        EXPECT_EQ(again.Width, steps[i].width) << i;
    }
}

} // namespace
