// backlight_test.cpp: the backlight modes' panel pictures and label colours, user panels and their error box.
#include "console/panel_picture_file.h"

#include "common/bounded_child.h"
#include "common/hostile_stand_ins.h"
#include "console_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace tarvelo::test {
namespace {

using namespace console;

// A QLabel paints its text in the palette's WindowText colour.
QColor labelColour(const board::Form1& board, int k)
{
    return board.lblSeiriNum(k)->palette().color(QPalette::WindowText);
}

// Labels are numbered from 1 to 84. The ASSERT leaves only this helper, so one wrong label is
// reported rather than all of them, and the calling test goes on.
void expectLabels(const board::Form1& board, Colour colour)
{
    for (int k = 1; k <= 84; ++k)
        ASSERT_EQ(labelColour(board, k), toQColor(colour)) << "label " << k;
}

// A 1 × 1 GIF, since Qt reads GIF but does not write it.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// Adds to the console fixture a way to make picture files and to assign one to ON1. The assignment
// only sets the options; a test must still call Option4_Click(1) to have the panel loaded and
// shown.
class Backlight : public ConsoleTest {
protected:
    // Writes a 40 × 30 picture of one colour, a size by which the tests recognise it on the board.
    // The format is passed to Qt explicitly and does not depend on the name.
    QString picture(const QString& name, QColor colour, const char* format)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // ON1 shows the user panel at path.
    void userPanelForOn1(const QString& path)
    {
        // Option3(1) alone assigns per mode but keeps the built-in picture, as the automatic
        // modes' test shows; Option3(2) is what brings in the user panel.
        Options().setState(u"Option3(1)", -1);
        Options().setState(u"Option3(2)", -1);
        Options().setText(u"txtSelectPanel(1)", path);
    }
};

TEST_F(Backlight, AutomaticModesShowTheirBuiltInPictureAndLabelColour)
{
    board.imgRes(1).fill(Qt::red); // so that each mode's own holder is seen
    const struct {
        int mode;
        Colour labels;
    } modes[] = {{1, 0x00C0FFC0}, {2, 0x0080C0FF}, {0, 0x00FFFFFF}};
    // The labels are checked after each switch because picture and label colour must change
    // together.
    for (const auto& m : modes) {
        EXPECT_EQ(console->SetBacklight(m.mode), OpResult::Done);
        EXPECT_EQ(console->backlightMode(), m.mode);
        EXPECT_TRUE(board.PanelPicture() == board.imgRes(m.mode)) << m.mode;
        expectLabels(board, m.labels);
    }
    // Per-mode assignment with the built-in choice is the same.
    Options().setState(u"Option3(1)", -1);
    // A real click, so the button's connection to its handler is tested along with the handler.
    QTest::mouseClick(console->Option4(1), Qt::LeftButton);
    EXPECT_TRUE(board.PanelPicture() == board.imgRes(1));
    // There are modes 0 to 2 only. A wrong one is reported by the result alone, without a message
    // box.
    EXPECT_EQ(console->SetBacklight(3), OpResult::Invalid);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Backlight, UserPanelIsShownAsItIs)
{
    for (const char* format : {"BMP", "JPG"}) {
        userPanelForOn1(picture(QStringLiteral("panel.%1").arg(format), Qt::blue, format));
        // This colour goes with the user panel and replaces the mode's built-in 0x00C0FFC0, which
        // the tests that leave it unset still expect.
        Options().setColour(u"Command5(1)", 0x000000FF);
        console->Option4_Click(1);
        EXPECT_EQ(board.PanelPicture().size(), QSize(40, 30)) << format;
        EXPECT_GE(QColor(board.PanelPicture().pixel(20, 15)).blue(), 250) << format; // JPEG is near enough
        expectLabels(board, 0x000000FF);
    }
    // The GIF is 1 × 1, so the size check also shows that it has replaced the 40 × 30 picture
    // before it.
    userPanelForOn1(test::writeFile(dir, "panel.gif", kGif));
    console->Option4_Click(1);
    EXPECT_EQ(board.PanelPicture().size(), QSize(1, 1));
    EXPECT_TRUE(sink.messages.empty());
}

// Qt would read a name ending in "@2x" as a picture of twice the pixels and show it at half size.
TEST_F(Backlight, UserPanelCoversItsOwnPixelsWhateverItsName)
{
    userPanelForOn1(picture(QStringLiteral("panel@2x.png"), Qt::blue, "PNG"));
    console->Option4_Click(1);
    EXPECT_EQ(board.PanelPicture().size(), QSize(40, 30));
    // The size of a QImage counts pixels whatever its ratio, so halved display would show only
    // here.
    EXPECT_EQ(board.PanelPicture().devicePixelRatio(), 1.0);
}

TEST_F(Backlight, MissingOrEmptyUserPanelChangesOnlyTheLabels)
{
    // This copy shares its pixels until one side changes, so it keeps the old picture even if the
    // board's is drawn over. The comparison below is by content.
    const QImage before = board.PanelPicture();
    // A panel deleted since it was chosen and one never chosen behave alike: no box, the old
    // picture stays, and the labels still take the mode's colour.
    for (const QString& path : {dir.filePath("deleted.bmp"), QString()}) {
        userPanelForOn1(path);
        console->Option4_Click(1);
        EXPECT_TRUE(board.PanelPicture() == before) << path.toStdString();
        expectLabels(board, 0x00C0FFC0);
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Backlight, UnreadablePictureGivesTheErrorBoxAndKeepsThePicture)
{
    const QImage before = board.PanelPicture();
    // The content decides, not the extension: a .bmp holding text exists and can be opened, so it
    // goes past the silent case of a missing file.
    userPanelForOn1(test::writeFile(dir, "notes.bmp", "this is text, not a picture\n"));
    console->Option4_Click(1);
    // ASSERT, since the first message is read next.
    ASSERT_EQ(sink.messages.size(), 1u);
    const Message& box = sink.messages[0];
    EXPECT_EQ(box.text, QStringLiteral("エラーです。\r\n\r\nエラーコード：481　指定した画像の内容が不正です。この部分では扱えません。"));
    EXPECT_EQ(box.title, QStringLiteral("エラー"));
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_TRUE(board.PanelPicture() == before);
    // The labels change even though the picture could not be loaded.
    expectLabels(board, 0x00C0FFC0);
}

// A pipe, a device, a folder or a file far larger than any picture is a refused access, never
// opened for reading. As a user panel the first three are no picture file, so nothing changes;
// the huge file gets the error box. The next good picture shows.
TEST_F(Backlight, SpecialFilesAreRefusedAndTheNextPictureShows)
{
    ExpectBounded([this] {
        const QImage before = board.PanelPicture();
        for (const auto& special : kSpecials) {
            SCOPED_TRACE(special.name);
            const QString path = MakeSpecial(dir, QString::fromLatin1(special.file) + ".bmp", special.kind);
            // The file is loaded directly first, to see the error number, and then through the
            // click, to see what the user gets. The number is the same for all kinds; only the
            // click tells the huge file from the others.
            const PanelLoad load = LoadPanelPicture(path);
            EXPECT_EQ(load.error, kErrFileAccess);
            EXPECT_TRUE(load.picture.isNull());
            // Emptied each round, so the single box expected belongs to this file and not to one
            // before.
            sink.messages.clear();
            userPanelForOn1(path);
            console->Option4_Click(1);
            EXPECT_TRUE(board.PanelPicture() == before);
            if (special.kind == Special::Sparse) {
                ASSERT_EQ(sink.messages.size(), 1u);
                EXPECT_EQ(sink.messages[0].text, PanelErrorMessage(kErrFileAccess).text);
            } else {
                EXPECT_TRUE(sink.messages.empty());
            }
        }
        // A good picture after all the refusals shows that none of them left the console unable to
        // load.
        userPanelForOn1(picture("good.jpg", Qt::green, "JPEG"));
        console->Option4_Click(1);
        EXPECT_EQ(board.PanelPicture().pixelColor(5, 5).green(), 255);
    });
}

TEST_F(Backlight, LoadFailuresHaveTheirErrorNumbers)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    // A missing file and a missing folder have different numbers. A real folder counts as refused
    // access, while an empty or cut-off file can be read and fails as a picture.
    const struct {
        QString path;
        int error;
    } cases[] = {
        {dir.filePath("missing.bmp"), kErrFileNotFound},
        {dir.filePath("no such folder/panel.bmp"), kErrPathNotFound},
        {dir.filePath("folder.bmp"), kErrFileAccess},
        {test::writeFile(dir, "empty.jpg", {}), kErrBadPicture},
        {test::writeFile(dir, "cut.gif", kGif.left(20)), kErrBadPicture},
        {picture("good.bmp", Qt::green, "BMP"), 0},
    };
    for (const auto& c : cases) {
        const PanelLoad load = LoadPanelPicture(c.path);
        EXPECT_EQ(load.error, c.error) << c.path.toStdString();
        // The picture is null exactly when there is an error, so callers may test either.
        EXPECT_EQ(load.picture.isNull(), c.error != 0) << c.path.toStdString();
    }
    // Numbers 53 and 57 end in their own explanation, 7 ends in the place of the error, and 99,
    // which has no explanation, ends in the bare number.
    const QStringList details = {
        PanelErrorMessage(53).text, PanelErrorMessage(57).text, PanelErrorMessage(7).text, PanelErrorMessage(99).text};
    EXPECT_TRUE(details[0].endsWith(QStringLiteral("53　画像ファイルが見つからないか、指定している場所が不正です。")));
    EXPECT_TRUE(details[1].endsWith(QStringLiteral("57　デバイスエラーもしくは準備が出来ていません。")));
    EXPECT_TRUE(details[2].endsWith(QStringLiteral("エラー場所：frmCtl.Option4_Click()")));
    EXPECT_TRUE(details[3].endsWith(QStringLiteral("エラーコード：99")));
}

} // namespace
} // namespace tarvelo::test
