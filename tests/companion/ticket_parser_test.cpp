// ticket_parser_test.cpp: plug-in files read into their parts, capabilities reported, and every kind of bad file refused at its line.
#include "common/cp932.h"
#include "companion/ticket/ticket_parser.h"
#include "ticket_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace companion::ticket;
using companion::test::parsed;

// Feeds plug-in texts to the parser and checks what comes back: one long text with every kind of
// section these tests accept, short ones for capabilities and encodings, then a table of refused
// files and two size limits. Good texts go through parsed, which reports the parser's message if
// they fail; bad ones go to parseTicketPlugin directly, so that the line and wording can be
// checked. Lines are counted from 1 over the raw text, comments and blank lines included, so a
// line added near the top of kFull moves the line expected for its first element.
const QByteArray kFull = R"(; a comment before the header
[ticket]
format = 1
width = 230
height = 115
paper = #FFF4D6
max_route = 500
stop_from = 2
stop_to = 90
direction = 3

[remarks]

  First line, indented.
; not a comment here

Last line.

[company]
name = 北浜交通
text.title = "  北浜  "

[company]
name = みなと観光バス
direction = 4

[text]
id = title
x = -5
y = 4
width = 90
height = 20
text = 整理券 {ticket:2}
font = ＭＳ 明朝
size = 16
weight = BOLD
align = right
valign = bottom
rotation = 90
spacing = 4
colour = #102a52

[line]
x1 = 6
y1 = 93
x2 = 223
y2 = 93
thickness = 2
style = dash

[rect]
x = 0
y = 0
width = 230
height = 20
thickness = 0
fill = #1B4F9C
radius = 3

[barcode]
type = jan
x = 4
y = 76
width = 194
height = 27
caption = yes
)";

TEST(TicketParser, ReadsEverySection)
{
    const TicketPlugin p = parsed(kFull);
    const TicketHeader& h = p.header;
    EXPECT_EQ(h.width, 230);
    EXPECT_EQ(h.height, 115);
    EXPECT_EQ(h.paper, tarvelo::RGB(0xFF, 0xF4, 0xD6));
    EXPECT_EQ(h.maxRoute, 500);
    EXPECT_EQ(h.stopFrom, 2);
    EXPECT_EQ(h.stopTo, 90);
    EXPECT_EQ(h.direction, 3);
    // Blank lines at both ends of the section are dropped, while the indent, the inner blank line
    // and the line starting with a semicolon are kept. Comments are therefore not recognised
    // inside remarks.
    EXPECT_EQ(p.remarks, QStringLiteral("  First line, indented.\n; not a comment here\n\nLast line."));

    ASSERT_EQ(p.companies.size(), 2u);
    EXPECT_EQ(p.companies[0].name, QStringLiteral("北浜交通"));
    // An absent direction stays unset instead of becoming a number, so it can be told apart from
    // one the company gives, such as the 4 below.
    EXPECT_FALSE(p.companies[0].direction);
    ASSERT_TRUE(p.companies[0].texts.contains(QStringLiteral("title")));
    // The quotes in the file are removed but protect the two spaces on each side. The text is
    // stored in parsed form, so it has to be expanded before it can be compared.
    EXPECT_EQ(expand(p.companies[0].texts[QStringLiteral("title")], {}), QStringLiteral("  北浜  "));
    EXPECT_EQ(p.companies[1].direction, 4);

    // Elements of all four kinds share one list in file order, so the indexes below follow the
    // order of the sections in kFull.
    ASSERT_EQ(p.elements.size(), 4u);
    const Element& t = p.elements[0];
    EXPECT_EQ(t.kind, ElementKind::Text);
    EXPECT_EQ(t.line, 27);
    EXPECT_EQ(t.id, QStringLiteral("title"));
    // A negative x is accepted, so an element may start outside the ticket's left edge.
    EXPECT_EQ(QRect(t.x, t.y, t.width, t.height), QRect(-5, 4, 90, 20));
    EXPECT_EQ(t.font, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(t.size, 16);
    // The word is matched without regard to case: BOLD in the file becomes the number 700.
    EXPECT_EQ(t.weight, 700);
    EXPECT_EQ(t.align, HAlign::Right);
    EXPECT_EQ(t.valign, VAlign::Bottom);
    EXPECT_EQ(t.rotation, 90);
    EXPECT_EQ(t.spacing, 4);
    EXPECT_EQ(t.colour, tarvelo::RGB(0x10, 0x2A, 0x52));
    FieldValues v;
    // With {ticket:2} the number is padded to two digits, so 3 prints as 03.
    v.ticket = 3;
    EXPECT_EQ(expand(t.text, v), QStringLiteral("整理券 03"));

    const Element& l = p.elements[1];
    EXPECT_EQ(l.kind, ElementKind::Line);
    EXPECT_EQ(QLine(l.x1, l.y1, l.x2, l.y2), QLine(6, 93, 223, 93));
    EXPECT_EQ(l.lineWidth, 2);
    EXPECT_EQ(l.style, LineStyle::Dash);

    const Element& r = p.elements[2];
    // A thickness of 0 is valid here and leaves the rectangle with its fill but no outline width.
    EXPECT_EQ(r.lineWidth, 0);
    EXPECT_EQ(r.fill, tarvelo::RGB(0x1B, 0x4F, 0x9C));
    EXPECT_EQ(r.radius, 3);

    const Element& b = p.elements[3];
    EXPECT_EQ(b.type, BarcodeType::Jan);
    EXPECT_TRUE(b.caption);
    // The [barcode] section in kFull has no value key. The ticket number is still 3 in v, so the
    // result 123 can only come from the numbering.
    v.numbering = QStringLiteral("123");
    EXPECT_EQ(expand(b.text, v), QStringLiteral("123")) << "a barcode carries the numbering unless told otherwise";
}

TEST(TicketParser, CapabilitiesFollowTheElementsUnlessGiven)
{
    // Nothing given: what the texts, barcodes and companies print.
    TicketHeader h = parsed(kFull).header;
    EXPECT_EQ(h.canDate, 0);
    EXPECT_EQ(h.canTime, 0);
    // kFull does set max_route, but none of its texts prints the route, and only printing counts.
    EXPECT_EQ(h.canRoute, 0);
    EXPECT_EQ(h.canStop, 0);
    EXPECT_EQ(h.canBarcode, 1);
    EXPECT_EQ(h.barcodeCount, 1);
    // Two companies are listed, which is enough to offer a choice.
    EXPECT_EQ(h.corpSwitch, 1);

    h = parsed("[ticket]\nformat=1\nwidth=9\nheight=9\n"
               "[company]\nname=A\ntext.t={time}\n"
               "[text]\nid=t\nx=0\ny=0\nwidth=9\nheight=9\ntext={date}{stop}{route:3}\n").header;
    EXPECT_EQ(h.canDate, 1);
    // {time} stands only in the company's replacement for the text with id t; the element's own
    // text has no time in it.
    EXPECT_EQ(h.canTime, 1) << "a company's own text counts";
    EXPECT_EQ(h.canRoute, 1);
    EXPECT_EQ(h.canStop, 1);
    EXPECT_EQ(h.canBarcode, 0);
    EXPECT_EQ(h.corpSwitch, 0) << "one company offers no choice";

    // Given: reported as written, even values the program reads as "no".
    h = parsed("[ticket]\nformat=1\nwidth=9\nheight=9\ndate=2\nstop=0\ncorp_switch=2\n"
               "[company]\nname=A\n[text]\nx=0\ny=0\nwidth=9\nheight=9\ntext={stop}\n").header;
    EXPECT_EQ(h.canDate, 2);
    // The text does print {stop}, so this would be 1 if the key were absent; the written 0 wins.
    EXPECT_EQ(h.canStop, 0);
    EXPECT_EQ(h.corpSwitch, 2);
}

TEST(TicketParser, ReadsCp932BomAndCrLf)
{
    const QByteArray utf8 = "[ticket]\r\nformat = 1\r\nwidth = 50\r\nheight = 40\r\n[company]\r\nname = 北浜交通\r\n";
    const QByteArray cp932 = tarvelo::toCp932(QString::fromUtf8(utf8)).value();
    // Makes sure the conversion changed the bytes, as otherwise the CP932 case would only repeat
    // the first one.
    ASSERT_NE(cp932, utf8);
    // The three bytes put before the second text are the UTF-8 byte order mark. It must be
    // skipped, because a file has to begin with [ticket].
    for (const QByteArray& bytes : {utf8, "\xEF\xBB\xBF" + utf8, cp932}) {
        const TicketPlugin p = parsed(bytes);
        ASSERT_EQ(p.companies.size(), 1u);
        EXPECT_EQ(p.companies[0].name, QStringLiteral("北浜交通"));
        // Also shows that the carriage return is not taken as part of the number.
        EXPECT_EQ(p.header.height, 40);
    }
}

const char* const kHead = "[ticket]\nformat = 1\nwidth = 100\nheight = 50\n";

TEST(TicketParser, RefusesBadFilesSayingWhere)
{
    const struct {
        // A QByteArray rather than a plain string, so that the picture case can carry zero bytes
        // with its length of 5.
        QByteArray text;
        // A bad value is reported at its own line and a missing key at its section's header. 0
        // stands for a fault of the file as a whole, such as stop_from = 10 with stop_to = 9,
        // where two keys disagree.
        int line;
        // Only a part of the message, so the rest of the wording may change. It is read as UTF-8
        // because the shortened excerpts contain an ellipsis character.
        const char* says;
    } cases[] = {
        {"", 0, "must begin with [ticket]"},
        {QByteArray("BM6\0\0", 5), 0, "not a text file"},
        {"format = 1\n[ticket]\n", 1, "must begin with [ticket]"},
        {"[text]\n", 1, "must begin with [ticket]"},
        {"[ticket]\nformat = 2\nwidth = 100\nheight = 50\n", 2, "format = 2: must be 1"},
        {"[ticket]\nwidth = 100\nheight = 50\n", 1, "[ticket] needs format ="},
        {"[ticket]\nformat = 1\nwidth = 0\nheight = 50\n", 3, "from 1 to 1000"},
        {"[ticket]\nformat = 1\nwidth = 1001\nheight = 50\n", 3, "from 1 to 1000"},
        {"[ticket]\nformat = 1\nwidth = 2147483648\nheight = 50\n", 3, "from 1 to 1000"},
        {"[ticket]\nformat = 1\nwidth = 100\nheight = -1\n", 4, "from 1 to 1000"},
        {"[ticket]\nformat = 1\nwidth = 1e2\nheight = 50\n", 3, "whole number"},
        {QByteArray(kHead) + "height = 60\n", 5, "given twice"},
        {QByteArray(kHead) + "colour = #000000\n", 5, "unknown key \"colour\" in [ticket]"},
        {QByteArray(kHead) + "just words\n", 5, "expected key = value"},
        {QByteArray(kHead) + "= 5\n", 5, "expected key = value"},
        {QByteArray(kHead) + "paper = white\n", 5, "#RRGGBB"},
        {QByteArray(kHead) + "paper = #12345G\n", 5, "#RRGGBB"},
        {QByteArray(kHead) + "paper = #+FFFFF\n", 5, "#RRGGBB"},
        {QByteArray(kHead) + "paper = #0x1234\n", 5, "#RRGGBB"},
        {QByteArray(kHead) + "paper = \"# FFFFF\"\n", 5, "#RRGGBB"},
        {QByteArray(kHead) + "date = 10\n", 5, "from 0 to 9"},
        {QByteArray(kHead) + "barcode_mode = 0\n", 5, "from 1 to 2"},
        {QByteArray(kHead) + "[ticket]\n", 5, "only once"},
        {QByteArray(kHead) + "[remarks]\n[remarks]\n", 6, "only once"},
        {QByteArray(kHead) + "[picture]\n", 5, "unknown section [picture]"},
        // Long input comes back as a short excerpt with its length.
        {QByteArray(kHead) + "[" + QByteArray(100000, 'x') + "]\n", 5,
         "unknown section [xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…(100000 characters)]"},
        {QByteArray(kHead) + "paper = " + QByteArray(100000, 'z') + "\n", 5,
         "paper = zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz…(100000 characters): must be a colour"},
        {QByteArray(kHead) + "[text]\nx=0\ny=0\nwidth=9\nheight=9\n", 5, "[text] needs text ="},
        {QByteArray(kHead) + "[text]\nx=0\ny=0\nwidth=9\nheight=9\ntext={fare}\n", 10, "unknown placeholder"},
        {QByteArray(kHead) + "[text]\nx=0\ny=0\nwidth=9\nheight=9\ntext=a\nalign=middle\n", 11, "left, center, right"},
        {QByteArray(kHead) + "[text]\nx=0\ny=0\nwidth=9\nheight=9\ntext=a\nweight=heavy\n", 11, "weight from 100 to 900"},
        {QByteArray(kHead) + "[text]\nx=0\ny=0\nwidth=9\nheight=9\ntext=a\nid=a b\n", 11, "letters, digits"},
        {QByteArray(kHead) + "[text]\nx=0\ny=0\nwidth=9\nheight=9\ntext=a\nfill=#000000\n", 11, "unknown key \"fill\" in [text]"},
        {QByteArray(kHead) + "[line]\nx1=0\ny1=0\nx2=9\n", 5, "[line] needs y2 ="},
        {QByteArray(kHead) + "[rect]\nx=0\ny=0\nwidth=9\nheight=9\nfill=red\n", 10, "none or a colour"},
        {QByteArray(kHead) + "[barcode]\nx=0\ny=0\nwidth=9\nheight=9\n", 5, "[barcode] needs type ="},
        {QByteArray(kHead) + "[barcode]\ntype=qr\nx=0\ny=0\nwidth=9\nheight=9\n", 6, "nw7, itf, code39, jan"},
        {QByteArray(kHead) + "[barcode]\ntype=itf\nx=0\ny=0\nwidth=9\nheight=9\nvalue={stop}\n", 5, "only digits"},
        {QByteArray(kHead) + "barcode_count = 2\n[barcode]\ntype=itf\nx=0\ny=0\nwidth=9\nheight=9\n", 0,
         "barcode_count = 2, but the file has 1"},
        {QByteArray(kHead) + "barcode = 1\n", 0, "no [barcode]"},
        {QByteArray(kHead) + "barcode = 0\n[barcode]\ntype=itf\nx=0\ny=0\nwidth=9\nheight=9\n", 0,
         "so barcode must be 1"},
        {QByteArray(kHead) + "stop_from = 10\nstop_to = 9\n", 0, "stop_from = 10 is above stop_to = 9"},
        {QByteArray(kHead) + "corp_switch = 1\n", 0, "no [company]"},
        {QByteArray(kHead) + "[company]\ndirection = 1\n", 5, "[company] needs name ="},
        {QByteArray(kHead) + "[company]\nname =\n", 6, "must not be empty"},
        {QByteArray(kHead) + "[company]\nname = A\ntext.title = X\n", 7, "no [text] has id = title"},
        {QByteArray(kHead) + "[text]\nid=a\nx=0\ny=0\nwidth=9\nheight=9\ntext=a\n"
                             "[text]\nid=a\nx=0\ny=0\nwidth=9\nheight=9\ntext=b\n",
         12, "id a is given to two elements"},
    };
    for (const auto& c : cases) {
        const ParseResult r = parseTicketPlugin(c.text);
        EXPECT_FALSE(r.plugin) << c.text.toStdString();
        // The line is checked apart from the message, so a right reason given at the wrong place
        // still fails.
        EXPECT_EQ(r.line, c.line) << c.text.toStdString() << "\n" << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << c.text.toStdString() << "\n" << r.error.toStdString();
    }
}

TEST(TicketParser, LimitsWhatItTakesIn)
{
    QByteArray many = kHead;
    // The <= is intended: it adds one element more than the limit, 1001 against the 1000 named in
    // the message, and each one is valid by itself.
    for (size_t i = 0; i <= kMaxElements; ++i)
        many += "[line]\nx1=0\ny1=0\nx2=1\ny2=1\n";
    ParseResult r = parseTicketPlugin(many);
    EXPECT_FALSE(r.plugin);
    EXPECT_TRUE(r.error.contains(QStringLiteral("more than 1000 drawing elements"))) << r.error.toStdString();

    QByteArray large = kHead;
    // The letters alone fill the limit, so the header and the section line before them push the
    // text over it. Remarks take free text, which leaves the size as the only reason to refuse.
    large += "[remarks]\n" + QByteArray(kMaxPluginBytes, 'a');
    r = parseTicketPlugin(large);
    EXPECT_FALSE(r.plugin);
    EXPECT_TRUE(r.error.contains(QStringLiteral("larger than"))) << r.error.toStdString();
}

} // namespace
