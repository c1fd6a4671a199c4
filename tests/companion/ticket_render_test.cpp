// ticket_render_test.cpp: tickets drawn on pixels: clipped to their size, lines and bars on whole pixels, texts fitted, barcodes only in range.
#include "ticket_fixture.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace companion::ticket;
using companion::test::drawn;
using companion::test::parsed;
using companion::test::ticketFile;

// Paper colour of the test tickets, and the default background of ink().
const QRgb kWhite = qRgb(255, 255, 255);
// Colour expected around a ticket that is smaller than its image. Given to ink() as the paper, it
// yields the area the ticket has covered.
const QRgb kGround = qRgb(0x80, 0x80, 0x80);

// The pixels that are not paper, in device pixels.
QRect ink(const QImage& image, QRgb paper = kWhite)
{
    // A default QRect is null and uniting it with a pixel gives just that pixel, so an image of
    // nothing but paper returns an empty rectangle. The tests rely on that to tell "nothing
    // drawn".
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper)
                r |= QRect(x, y, 1, 1);
    return r;
}

// box carries the geometry and, where needed, the id; keys carries the text and any further
// settings. Size and font are fixed here so that the cases differ only in what they pass.
QByteArray textElement(const QByteArray& box, const QByteArray& keys)
{
    return "[text]\n" + box + "\nsize = 20\nfont = ＭＳ ゴシック\n" + keys + "\n";
}

TEST(TicketRender, PaperAndElementsStayWithinTheTicket)
{
    // The red rectangle runs from -10 to 189 both ways, past every edge of the 40 × 20 ticket,
    // while the image is larger still at 60 × 30. Anything not clipped would show as red on the
    // ground.
    const TicketPlugin p =
        parsed(ticketFile(40, 20, "paper = #FFFFFF\n[rect]\nx=-10\ny=-10\nwidth=200\nheight=200\nfill=#FF0000\n"));
    const QImage image = drawn(p, {}, QSize(60, 30));
    // With red as the paper the ink is the ground, an L to the right of and below the ticket. Its
    // bounding box reaches all the image's edges, so the next check is the one that fixes the
    // ticket's exact area.
    EXPECT_EQ(ink(image, qRgb(255, 0, 0)), QRect(0, 0, 60, 30)) << "the ground around is left";
    EXPECT_EQ(ink(image, kGround), QRect(0, 0, 40, 20)) << "the ticket covers exactly its size";
}

TEST(TicketRender, LinesAndBordersOnWholePixels)
{
    const TicketPlugin p = parsed(ticketFile(40, 30,
                                             "[line]\nx1=5\ny1=10\nx2=30\ny2=10\nthickness=2\n"
                                             "[rect]\nx=2\ny=15\nwidth=10\nheight=8\n"));
    // Each pixel is compared with an exact colour, so a line smoothed over two rows would fail as
    // grey. The 2 thick line fills rows 10 and 11 and columns 5 to 31, one past x2. The border is
    // the 10 × 8 rectangle less its 8 × 6 inside, one pixel wide.
    const QImage image = drawn(p, {});
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool line = x >= 5 && x <= 31 && (y == 10 || y == 11);
            const bool border = QRect(2, 15, 10, 8).contains(x, y) && !QRect(3, 16, 8, 6).contains(x, y);
            ASSERT_EQ(image.pixel(x, y), line || border ? black : kWhite) << x << "," << y;
        }
    }
}

// Routes 1 to 99 and stops 1 to 50 may print. The barcode is the only element, so any ink on this
// ticket is bars.
const QByteArray kBarcodeTicket = ticketFile(120, 40,
                                             "max_route = 99\nstop_from = 1\nstop_to = 50\nbarcode_mode = 2\n"
                                             "[barcode]\ntype = itf\nx = 0\ny = 0\nwidth = 120\nheight = 40\n");

TEST(TicketRender, BarcodesOnlyForRoutesAndStopsInRange)
{
    const TicketPlugin p = parsed(kBarcodeTicket);
    // The limits themselves, 99 and 50, still print; one past either of them, or a zero, leaves
    // the paper blank.
    const struct {
        int route, stop;
        bool bars;
    } cases[] = {{25, 3, true}, {99, 50, true}, {100, 3, false}, {0, 3, false}, {25, 51, false}, {25, 0, false}};
    for (const auto& c : cases) {
        // The arguments are stop name, date, time, route, ticket number, stop position and
        // company, where -1 chooses no company.
        const QImage image = drawn(p, {{}, {}, {}, c.route, 1, c.stop, -1});
        EXPECT_EQ(!ink(image).isEmpty(), c.bars) << c.route << " " << c.stop;
    }
}

TEST(TicketRender, BarsStaySharpAtEveryPixelRatio)
{
    const TicketPlugin p = parsed(kBarcodeTicket);
    // Route 25, direction 0 and stop 3, padded to 2 + 1 + 2 digits, then to an even count:
    // three pairs, 63 modules. A module is a whole logical pixel rounded to whole target pixels.
    const struct {
        qreal ratio;
        int width; // of the code, in target pixels
    } cases[] = {{1.0, 63}, {2.0, 126}, {1.5, 126}, {1.25, 63}};
    for (const auto& c : cases) {
        const QImage image = drawn(p, {{}, {}, {}, 25, 1, 3, -1}, {}, c.ratio);
        ASSERT_EQ(image.size(), QSize(120, 40) * c.ratio);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_TRUE(image.pixel(x, y) == kWhite || image.pixel(x, y) == qRgb(0, 0, 0))
                    << "ratio " << c.ratio << " at " << x << "," << y;
        // The code begins and ends with a bar, so the ink is exactly as wide as the code.
        EXPECT_EQ(ink(image).width(), c.width) << c.ratio;
    }
}

TEST(TicketRender, CompaniesReplaceTheirOwnTexts)
{
    // The id links the element to the key text.t of a company.
    const QByteArray box = "id = t\nx = 0\ny = 0\nwidth = 80\nheight = 24";
    // Company A has no text.t and keeps the element's own text; company B replaces it.
    const TicketPlugin p = parsed(ticketFile(80, 24,
                                             "[company]\nname = A\n[company]\nname = B\ntext.t = 二番目\n" +
                                                 textElement(box, "text = 一番目")));
    const TicketPlugin second = parsed(ticketFile(80, 24, textElement(box, "text = 二番目")));
    const QImage first = drawn(p, {{}, {}, {}, 1, 1, 1, 0});
    // Without this, the comparisons below could pass on blank pictures.
    EXPECT_FALSE(ink(first).isEmpty());
    EXPECT_EQ(drawn(p, {{}, {}, {}, 1, 1, 1, -1}), first) << "no company chosen draws the first";
    // An index past the two companies falls back to the first as well.
    EXPECT_EQ(drawn(p, {{}, {}, {}, 1, 1, 1, 5}), first);
    EXPECT_EQ(drawn(p, {{}, {}, {}, 1, 1, 1, 1}), drawn(second, {}));
}

TEST(TicketRender, TextsFitAndAlignInTheirBoxes)
{
    // Every text lies in the box x = 10 .. 109; what the letters themselves do there.
    enum Fit { Narrowed, Centred, ToTheRight };
    const struct {
        const char* keys;
        Fit fit;
    } cases[] = {
        {"text = 市立総合病院前バスターミナル", Narrowed},
        {"text = 整理券\nalign = center", Centred},
        {"text = 整理券\nalign = center\nspacing = 12", Centred}, // the space after the last letter is not counted
        {"text = 12\nalign = right\nspacing = 6", ToTheRight},
    };
    for (const auto& c : cases) {
        const QByteArray box = "x = 10\ny = 0\nwidth = 100\nheight = 30";
        const QRect r = ink(drawn(parsed(ticketFile(120, 30, textElement(box, c.keys))), {}));
        ASSERT_FALSE(r.isEmpty()) << c.keys;
        // One pixel of smoothing is allowed on either side of the box.
        EXPECT_GE(r.left(), 9) << c.keys;
        EXPECT_LE(r.right(), 110) << c.keys;
        switch (c.fit) {
        // Fourteen full-width characters must be squeezed into 100 pixels, so the ink has to fill
        // nearly all of them.
        case Narrowed: EXPECT_GT(r.width(), 95) << c.keys; break;
        // The gaps on both sides are compared. If the 12 after the last letter were counted, the
        // text would sit 6 to the left and the gaps would differ by 12, well over the 3 left for
        // the letters' own margins.
        case Centred: EXPECT_NEAR(r.left() - 10, 109 - r.right(), 3) << c.keys; break;
        // A counted space of 6 would end the ink near 103 and fail here.
        case ToTheRight: EXPECT_GE(r.right(), 106) << c.keys; break;
        }
    }
}

TEST(TicketRender, QuarterTurnRunsTheTextDownItsBox)
{
    const TicketPlugin p =
        parsed(ticketFile(40, 120, textElement("x = 10\ny = 0\nwidth = 24\nheight = 120", "text = 一二三四五\nrotation = 90")));
    const QRect r = ink(drawn(p, {}));
    // Five characters in a row along the 120 side give tall, narrow ink; unturned text would be
    // wider than high.
    EXPECT_GT(r.height(), 3 * r.width());
    EXPECT_TRUE(QRect(10, 0, 24, 120).adjusted(-1, -1, 1, 1).contains(r));
}

TEST(TicketRender, LeavesThePainterAsItWas)
{
    const TicketPlugin p = parsed(kBarcodeTicket);
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    // Each setting differs from a new painter's, so a reset to defaults is noticed as well as a
    // leftover. The ticket lies inside the clip, so its bars are really drawn.
    painter.translate(5, 7);
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::green);
    painter.setClipRect(0, 0, 150, 80);
    const QTransform transform = painter.transform();
    const QRegion clip = painter.clipRegion();
    drawTicket(painter, p, {{}, {}, {}, 25, 1, 3, -1});
    EXPECT_EQ(painter.transform(), transform);
    EXPECT_EQ(painter.pen(), QPen(Qt::red, 3));
    EXPECT_EQ(painter.brush(), QBrush(Qt::green));
    EXPECT_EQ(painter.clipRegion(), clip);
    // The hint is off in a new painter, so drawing may switch it on only for itself.
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

} // namespace
