// barcode_reading_test.cpp: every barcode type drawn for tickets 1 to 84, upright and turned, at pixel
// ratios 1 and 2, read back from the pictures by zbarimg, a reader written apart from this program.
#include "ticket_fixture.h"

#include <QHash>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace companion::ticket;
using companion::test::drawn;
using companion::test::parsed;
using companion::test::sampleArgs;

// The EAN check digit: the digits from the right weighted 3, 1, 3, ...
QChar janCheckDigit(const QString& twelve)
{
    int sum = 0;
    for (qsizetype i = 0; i < twelve.size(); ++i)
        sum += twelve[i].digitValue() * (i % 2 ? 3 : 1);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

struct Symbology {
    const char* word;   // in the plug-in
    const char* zbar;   // the type zbarimg names
    QString (*reading)(const QString& ticket);
};

const Symbology kSymbologies[] = {
    {"nw7", "Codabar", [](const QString& t) { return u'A' + t + u'A'; }},
    {"itf", "I2/5", [](const QString& t) { return t.size() % 2 ? u'0' + t : t; }},
    {"code39", "CODE-39", [](const QString& t) { return t; }},
    {"jan", "EAN-13",
     [](const QString& t) {
         const QString twelve = t.rightJustified(12, u'0');
         return twelve + janCheckDigit(twelve);
     }},
};

// One barcode of the ticket number in three digits, as the barcode sample carries it, with quiet room
// around it; turned, it runs down a tall ticket.
QByteArray barcodeTicket(const char* type, bool turned)
{
    const QByteArray upright = "width = 250\nheight = 40\n[barcode]\nx = 25\ny = 5\nwidth = 200\nheight = 30\n";
    const QByteArray down = "width = 40\nheight = 250\n[barcode]\nx = 5\ny = 25\nwidth = 30\nheight = 200\nrotation = 90\n";
    return "[ticket]\nformat = 1\n" + (turned ? down : upright) + "value = {ticket:3}\ntype = " + type + "\n";
}

struct Drawn {
    QString what; // for the failure message
    QString type, reading;
};

// What zbarimg reads in each picture, as "type:data" lines, by file.
QHash<QString, QStringList> readBarcodes(const QStringList& files)
{
    QProcess zbar;
    zbar.start(QStringLiteral(TARVELO_ZBARIMG),
               QStringList{"--nodbus", "--xml", "-Si25.min-length=2", "-Scodabar.min-length=1"} + files);
    EXPECT_TRUE(zbar.waitForFinished(120000)) << "zbarimg did not end";
    QHash<QString, QStringList> found;
    QXmlStreamReader xml(zbar.readAllStandardOutput());
    QString source, type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            source = xml.attributes().value(QLatin1String("href")).toString();
        else if (xml.name() == u"symbol")
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == u"data")
            found[source].append(type + u':' + xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

TEST(BarcodeReading, EveryTypeAndTicketReadsBackUprightAndTurned)
{
    QTemporaryDir dir;
    QStringList files;
    QList<Drawn> drawnCodes;
    for (const Symbology& s : kSymbologies) {
        for (const bool turned : {false, true}) {
            const TicketPlugin plugin = parsed(barcodeTicket(s.word, turned));
            for (const qreal ratio : {1.0, 2.0}) {
                for (int ticket = 1; ticket <= 84; ++ticket) {
                    DrawArgs args = sampleArgs();
                    args.ticketNo = ticket;
                    const QString file = dir.filePath(QStringLiteral("%1-%2-%3-%4.bmp")
                                                          .arg(QLatin1String(s.word))
                                                          .arg(QLatin1String(turned ? "turned" : "upright"))
                                                          .arg(ratio)
                                                          .arg(ticket));
                    ASSERT_TRUE(drawn(plugin, args, {}, ratio).save(file));
                    files.append(file);
                    drawnCodes.append({QFileInfo(file).baseName(), QLatin1String(s.zbar),
                                       s.reading(QString::number(ticket).rightJustified(3, u'0'))});
                }
            }
        }
    }
    const QHash<QString, QStringList> found = readBarcodes(files);
    QStringList wrong;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QStringList expected{drawnCodes[i].type + u':' + drawnCodes[i].reading};
        const QStringList read = found.value(files[i]);
        if (read != expected)
            wrong.append(QStringLiteral("%1 read as [%2], not %3").arg(drawnCodes[i].what, read.join(u' '), expected[0]));
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << files.size() << " barcodes:\n"
                                 << wrong.join(u'\n').toStdString();
}

} // namespace
