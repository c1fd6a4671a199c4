// fuzz_ticket_plugin.cpp: libFuzzer entry reading any bytes as a ticket plug-in and drawing whatever it accepts.
#include "common/fonts.h"
#include "companion/ticket/ticket_parser.h"
#include "companion/ticket/ticket_render.h"
#include "companion/ticket/ticket_work.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <limits>

using namespace companion::ticket;

// Fontconfig keeps what Qt's font matching asks of it for the life of the process, and the
// fuzzer invents new family names without end; that is not the reader's memory.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Texts are drawn with Qt's fonts, which need the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    tarvelo::registerFontSubstitutions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParseResult read = parseTicketPlugin(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.plugin) {
        if (read.error.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    // What the program relies on of every plug-in the reader lets through.
    const TicketHeader& h = read.plugin->header;
    if (h.width < 1 || h.width > 1000 || h.height < 1 || h.height > 1000 || h.stopFrom > h.stopTo ||
        read.plugin->elements.size() > kMaxElements)
        __builtin_trap();

    // No ticket may cost more than the bound, and none more than the reader's estimate of it: for
    // a stop name as long as a fare file holds, numbers at their widest, for any company.
    const unsigned seed = size ? data[size / 2] : 0;
    const WorstWork worst = worstTicketWork(*read.plugin);
    constexpr int kWidest = std::numeric_limits<int>::min();
    const DrawArgs longest{QString(0xFFFF, u'停'), QStringLiteral("12-28-2024"), QStringLiteral("23:59:59"),
                           seed & 2 ? 25 : kWidest, kWidest, seed & 4 ? 3 : kWidest, int(seed % 4) - 1};
    if (worst.total > kMaxTicketWork || ticketWork(*read.plugin, longest) > worst.total)
        __builtin_trap();

    // Drawn on a preview-sized picture whatever its declared size, with values that vary with
    // the input, so that the placeholders, the date forms and the barcode ranges all run.
    static QImage preview(240, 120, QImage::Format_RGB32);
    QPainter painter(&preview);
    const DrawArgs args{QStringLiteral("市立総合病院前バスターミナル"),
                        seed & 1 ? QStringLiteral("04-05-2024") : QStringLiteral("2024/12/31"),
                        QStringLiteral("23:59:59"),
                        int(seed * 5),
                        int(seed % 90),
                        int(seed % 310),
                        int(seed % 4) - 1};
    drawTicket(painter, *read.plugin, args);
    return 0;
}
