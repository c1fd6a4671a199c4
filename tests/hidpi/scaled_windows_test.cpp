// scaled_windows_test.cpp: the board, its cells and strip and the ticket preview on a screen scaled by QT_SCALE_FACTOR.
#include "board/board_layout.h"
#include "board/form1.h"
#include "board/panel_face.h"
#include "common/device_pixels.h"
#include "controls/preview_box.h"
#include "digit/m_degit.h"
#include "stopname/chimei_ctl.h"

#include "../digit/cell_reader.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

using namespace board;

class Scaled : public ::testing::Test {
protected:
    void SetUp() override
    {
        ratio = qApp->devicePixelRatio();
        ASSERT_GT(ratio, 1.0) << "runs on a screen scaled by QT_SCALE_FACTOR";
    }
    // What the widget shows on the screen, in its device pixels.
    static QImage shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The device pixels of a logical rectangle of a picture.
    QImage part(const QImage& image, const QRect& logical) const
    {
        QImage cut = image.copy(ToDevice(logical, ratio));
        cut.setDevicePixelRatio(1);
        return cut;
    }
    static QImage plain(QImage image)
    {
        image.setDevicePixelRatio(1);
        return image.convertToFormat(QImage::Format_RGB32);
    }
    qreal ratio = 1;
};

// Each cell draws its own device pixels, and they reach the screen as drawn, not resampled.
TEST_F(Scaled, FareCellsDrawEveryDevicePixel)
{
    Form1 board;
    board.Form_Load();
    const int cells[] = {1, 3, 5, 12, 44, 84}; // odd and even logical positions
    for (int k : cells)
        board.Degit(k)->setValue(qint16(100 * (k % 9) + k));
    const QImage screen = shown(board);
    ASSERT_EQ(screen.size(), ToDevice(QSize(kBoardWidth, kBoardHeight), ratio));
    for (int k : cells) {
        SCOPED_TRACE(k);
        const M_Degit& cell = *board.Degit(k);
        ASSERT_EQ(cell.image().size(), ToDevice(kCellSize, ratio));
        EXPECT_EQ(cell.image().devicePixelRatio(), ratio);
        EXPECT_EQ(ShownBy(cell), QString::number(100 * (k % 9) + k).rightJustified(4));
        EXPECT_TRUE(part(screen, cellRect(k)) == plain(cell.image()));
    }
}

TEST_F(Scaled, BuiltInPanelIsDrawnForTheScreen)
{
    Form1 board;
    board.Form_Load();
    const QImage& panel = board.PanelPicture();
    EXPECT_EQ(panel.devicePixelRatio(), ratio);
    EXPECT_TRUE(panel == DrawPanelFace(ratio));
    for (int m = 0; m < 3; ++m)
        EXPECT_TRUE(board.imgRes(m) == panel) << m;
    // The frame left of the first column is the panel's own, pixel for pixel.
    const QRect frame(0, 0, kColumnTable[0].cellX - 8, kBoardHeight);
    EXPECT_TRUE(part(shown(board), frame) == part(panel, frame));
}

// A user's picture has one pixel per logical pixel: it covers its logical size, smoothed.
TEST_F(Scaled, UserPanelIsSmoothedToItsLogicalSize)
{
    Form1 board;
    board.Form_Load();
    QImage stripes(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    board.SetPanelPicture(stripes);
    const QImage screen = shown(board);
    // Along the frame's left part (no cell or label there) and at the picture's last column.
    int blended = 0;
    for (int x = 0; x < ToDevice(20, ratio); ++x) {
        const int grey = qGray(screen.pixel(x, ToDevice(150, ratio)));
        blended += grey > 10 && grey < 245;
    }
    EXPECT_GT(blended, 0) << "the picture is smoothed, not enlarged pixel by pixel";
    EXPECT_NE(screen.pixel(ToDevice(kPanelWidth - 1, ratio), ToDevice(150, ratio)),
              board.palette().window().color().rgb())
        << "the picture reaches its logical width";
    EXPECT_EQ(screen.pixel(screen.width() - 1, ToDevice(150, ratio)), board.palette().window().color().rgb())
        << "the board's last column stays grey";
}

TEST_F(Scaled, StripDotsAreDrawnForTheScreen)
{
    QWidget window;
    ChimeiCtl_B strip(&window);
    strip.applyStored({.ForeColor = 0x80C0FF, .Appearance = 0});
    strip.setGeometry(QRect(QPoint(0, 0), kChimeiSize));
    window.resize(kChimeiSize);
    window.show();
    strip.SetChimei(QStringLiteral("駅前"));
    const QImage& dots = strip.stripImage();
    EXPECT_EQ(dots.devicePixelRatio(), ratio);
    EXPECT_EQ(dots.size(), ToDevice(strip.stripGeometry().size(), ratio));
    // Where the name is, the screen shows the strip's own pixels.
    const QRect glyphs(2, 16, 32, 64);
    EXPECT_TRUE(part(shown(window), glyphs) == part(dots, glyphs));
}

TEST_F(Scaled, TicketPreviewIsDrawnInDevicePixels)
{
    QWidget window;
    PreviewBox box(&window);
    box.resize(120, 40);
    window.resize(120, 40);
    window.show();
    ASSERT_EQ(box.picture().size(), ToDevice(QSize(120, 40), ratio));
    EXPECT_EQ(box.picture().devicePixelRatio(), ratio);
    {
        // A plug-in draws in logical pixels: a line one pixel wide at x = 10.
        QPainter painter(&box.picture());
        painter.fillRect(QRect(10, 0, 1, 40), Qt::black);
    }
    box.update();
    const QImage screen = shown(window);
    for (int x = 0; x < screen.width(); ++x) {
        const bool inLine = x >= ToDevice(10, ratio) && x < ToDevice(11, ratio);
        EXPECT_EQ(screen.pixel(x, 5), inLine ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x;
    }
}

} // namespace
} // namespace tarvelo::test
