// ticket_work_test.cpp: the bound on a ticket's drawing work: texts never print more than their estimate,
// the reader refuses a costlier ticket at its costliest part, and real plug-ins stay well within.
#include "board/qstring_printer.h"
#include "companion/ticket/plugin_cache.h"
#include "companion/ticket/ticket_work.h"
#include "ticket_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace companion::ticket;
using companion::test::parsed;
using companion::test::samplePath;
using companion::test::ticketFile;

// A stop name as long as a fare file can hold, and numbers at their widest.
DrawArgs longestArgs(int company = -1)
{
    return {QString(0xFFFF, u'停'), QStringLiteral("12-28-2024"), QStringLiteral("23:59:59"),
            std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), company};
}

TEST(TicketWork, NoTemplatePrintsMoreThanItsLongest)
{
    const TicketPlugin plugin = parsed(ticketFile(100, 50,
                                                  "max_route = 99999\nstop_to = 9999\nbarcode_mode = 2\n"
                                                  "[company]\nname = 北浜交通\n[company]\nname = みなと観光バスの長い社名\n"));
    const char* const sources[] = {
        "{stop}", "{stop}{stop}{company}", "{date}{time}", "{date:m/d yyyy年 mm月dd日 yy}", "{time:h時m分 hh:mm:ss}",
        "{route}{ticket}{position}", "{route:9}{ticket:1}", "{direction}{numbering}", "整理券 {{ticket}}",
    };
    for (const char* source : sources) {
        QString error;
        const std::optional<Template> t = compileTemplate(QString::fromUtf8(source), &error);
        ASSERT_TRUE(t) << source << ": " << error.toStdString();
        for (int company : {0, 1}) {
            const FieldValues values = resolveFields(plugin, longestArgs(company));
            EXPECT_LE(expand(*t, values).size(), longestText(*t, QStringLiteral("みなと観光バスの長い社名").size()))
                << source;
        }
    }
}

TEST(TicketWork, StopNamesPrintUpToTheirLimit)
{
    const TicketPlugin plugin = parsed(ticketFile(100, 50, ""));
    const struct {
        QString name;
        qsizetype printed;
    } cases[] = {
        {QString(kMaxStopChars, u'停'), kMaxStopChars},
        {QString(0xFFFF, u'停'), kMaxStopChars},
        // A character outside the BMP across the limit is left out whole.
        {QString(kMaxStopChars - 1, u'停') + QStringLiteral("🚌"), kMaxStopChars - 1},
    };
    for (const auto& c : cases) {
        DrawArgs args;
        args.stopName = c.name;
        const QString stop = resolveFields(plugin, args).stop;
        EXPECT_EQ(stop.size(), c.printed) << c.name.size();
        EXPECT_TRUE(c.name.startsWith(stop));
    }
}

// A text of the stop name at a slant costs the most per letter.
QByteArray stopTexts(int count)
{
    QByteArray texts;
    for (int i = 0; i < count; ++i)
        texts += "[text]\nx = 0\ny = " + QByteArray::number(i * 10) + "\nwidth = 200\nheight = 10\ntext = {stop}\nrotation = 30\n";
    return texts;
}

TEST(TicketWork, TheReaderRefusesACostlierTicketAtItsCostliestPart)
{
    // Each text of a stop name could take 15 ms: two fit, a third does not.
    EXPECT_TRUE(parseTicketPlugin(ticketFile(200, 100, stopTexts(2))).plugin);
    const QByteArray cheap = "[line]\nx1 = 0\ny1 = 0\nx2 = 10\ny2 = 0\n";
    const QByteArray costly = "[text]\nx = 0\ny = 0\nwidth = 200\nheight = 10\ntext = {stop}{stop}\nrotation = 30\n";
    ParseResult r = parseTicketPlugin(ticketFile(200, 100, stopTexts(2) + cheap + costly));
    EXPECT_FALSE(r.plugin);
    EXPECT_EQ(r.line, 24) << "the [text] of two stop names, after two of one and a line";
    EXPECT_TRUE(r.error.contains(QStringLiteral("this ticket could take about 62 ms to draw, more than the 40 ms a ticket may; "
                                                "this [text] alone about 31 ms")))
        << r.error.toStdString();

    // The file: a quarter of a megabyte of stop names in one text.
    QByteArray many = "[text]\nx = 0\ny = 0\nwidth = 230\nheight = 115\ntext = ";
    while (many.size() < kMaxPluginBytes - 100)
        many += "{stop}";
    r = parseTicketPlugin(ticketFile(230, 115, many + "\n"));
    EXPECT_FALSE(r.plugin);
    EXPECT_EQ(r.line, 5);

    // Fifty-eight texts of a size each: the fonts, not one text, are what costs.
    QByteArray sizes;
    for (int size = 1; size <= 58; ++size)
        sizes += "[text]\nx = 0\ny = 0\nwidth = 9\nheight = 9\ntext = a\nsize = " + QByteArray::number(size) + "\n";
    r = parseTicketPlugin(ticketFile(100, 50, sizes));
    EXPECT_FALSE(r.plugin);
    EXPECT_EQ(r.line, 0);
    EXPECT_TRUE(r.error.contains(QStringLiteral("its 58 fonts (of a family, size and weight each) alone about 41 ms")))
        << r.error.toStdString();
}

TEST(TicketWork, SamplesStayWellWithinAndCostNoMoreThanTheirEstimate)
{
    for (const char* sample : {"plain.4SP", "dated.4SP", "barcode.4SP"}) {
        const ParseResult r = readPluginFile(samplePath(sample));
        ASSERT_TRUE(r.plugin) << sample;
        const Work worst = worstTicketWork(*r.plugin).total;
        EXPECT_LT(worst, kMaxTicketWork * 2 / 3) << sample << ": room for a plug-in printing more";
        for (int company : {-1, 0, 1})
            EXPECT_LE(ticketWork(*r.plugin, longestArgs(company)), worst) << sample;
    }
}

} // namespace
