// ticket_samples_test.cpp: the sample plug-ins drawn through the library compared with their committed pictures.
// TARVELO_REMAKE_TICKETS=1 writes the pictures afresh instead (look at them before committing).
#include "common/cp932.h"
#include "companion/Trv4Res.h"
#include "ticket_fixture.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using companion::test::blankImage;
using companion::test::samplePath;

// One drawing to compare: the plug-in, its committed picture and the values to print. A company of
// -1 chooses none.
struct Reference {
    const char* sample;
    const char* picture;
    const char* stop;
    const char* date;
    int route, ticket, position, company;
};

// The last row draws the same plug-in as the one before with its second company, a longer stop
// name and the date in its other form, year first.
const Reference kReferences[] = {
    {"plain.4SP", "plain.png", "市立病院前", "04-05-2024", 25, 12, 3, -1},
    {"dated.4SP", "dated.png", "市立病院前", "04-05-2024", 25, 12, 3, -1},
    {"barcode.4SP", "barcode.png", "市立病院前", "04-05-2024", 25, 12, 3, 0},
    {"barcode.4SP", "barcode_second_company.png", "市立総合病院前バスターミナル", "2024/12/31", 7, 84, 300, 1},
};

QImage drawSample(const Reference& r)
{
    PlgInfo info{};
    const QByteArray path = QFile::encodeName(samplePath(r.sample));
    // EXPECT is used because ASSERT cannot leave a function that returns a value. After a failure
    // the zeroed info keeps the size defined.
    EXPECT_EQ(Trv4_GetPlgInfo(path.constData(), &info), 1) << r.sample;
    QImage image = blankImage(QSize(info.Width, info.Height));
    QPainter painter(&image);
    // The library takes the stop name as CP932 bytes, so a name in the table must be expressible
    // in that encoding.
    const QByteArray stop = tarvelo::toCp932(QString::fromUtf8(r.stop)).value();
    EXPECT_EQ(Trv4_DrawSeiriken(path.constData(), &painter, stop.constData(), r.date, "08:15:30", r.route, r.ticket,
                                r.position, r.company),
              1);
    return image;
}

// Pixels whose colour differs by more than font smoothing explains.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The channel that differs most decides, so a change of hue at equal brightness counts
            // too. A difference of 48 passes and 49 counts.
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            count += d > 48;
        }
    }
    return count;
}

class TicketSamples : public ::testing::TestWithParam<Reference> {};

TEST_P(TicketSamples, LookAsCommitted)
{
    const Reference& r = GetParam();
    const QImage image = drawSample(r);
    const QString reference = QStringLiteral(TARVELO_TICKET_REFERENCES "/") + QString::fromLatin1(r.picture);
    // Any non-zero number writes the picture and skips the test, so such a run compares nothing.
    if (qEnvironmentVariableIntValue("TARVELO_REMAKE_TICKETS")) {
        ASSERT_TRUE(image.save(reference));
        GTEST_SKIP() << "wrote " << reference.toStdString();
    }
    // Both images need the same format for pixel comparison. A picture that is missing stays null
    // through the conversion and is caught by the next check.
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();
    // differingPixels() walks the size of its first image, so unequal sizes must stop here.
    ASSERT_EQ(image.size(), expected.size());
    // Text is smoothed, and a slightly different font build may move its edges; everything
    // else (paper, frames, bars) must match, which a small share of pixels cannot hide.
    const int allowed = image.width() * image.height() / 200;
    // One pixel in 200 may differ: of 200 × 100 = 20000 pixels, 100.
    const int differing = differingPixels(image, expected);
    if (differing > allowed) {
        const QString actual = QDir::current().filePath(QString::fromLatin1(r.picture));
        // The drawing goes to the working directory under the picture's name, to be looked at
        // beside the reference, which is left as it is.
        image.save(actual);
        ADD_FAILURE() << differing << " pixels differ (at most " << allowed << " may); drawn: " << actual.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, TicketSamples, ::testing::ValuesIn(kReferences),
                         [](const ::testing::TestParamInfo<Reference>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the extension is cut off. The picture names the test
                             // because it is unique, while barcode.4SP occurs twice.
                             return QString::fromLatin1(info.param.picture).section(u'.', 0, 0).toStdString();
                         });

} // namespace
