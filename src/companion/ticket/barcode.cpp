// barcode.cpp: the four barcode types through libzint, read back from its row of modules as bars.
#include "companion/ticket/barcode.h"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <span>

namespace companion::ticket {

namespace {

// Modules first to last (one past), of a run of the code that reaches below the other bars.
struct Guard {
    int first, end;
};

// The start, centre and end guards of a JAN code, which has 95 modules.
constexpr Guard kJanGuards[] = {{0, 3}, {45, 50}, {92, 95}};

struct BarcodeKind {
    BarcodeType type;
    int symbology;
    std::optional<QString> (*padded)(const QString& digits);
    std::span<const Guard> guards;
};

constexpr int kJanDigits = 12; // the thirteenth is the check digit

const BarcodeKind kKinds[] = {
    {BarcodeType::Nw7, BARCODE_CODABAR, [](const QString& d) { return std::optional(u'A' + d + u'A'); }, {}},
    {BarcodeType::Itf, BARCODE_C25INTER,
     [](const QString& d) { return std::optional(d.size() % 2 ? u'0' + d : d); }, {}},
    {BarcodeType::Code39, BARCODE_CODE39, [](const QString& d) { return std::optional(d); }, {}},
    {BarcodeType::Jan, BARCODE_EANX,
     [](const QString& d) {
         return d.size() <= kJanDigits ? std::optional(d.rightJustified(kJanDigits, u'0')) : std::nullopt;
     },
     kJanGuards},
};

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// libzint keeps each row of the code as bits, eight modules a byte, the first in the lowest bit.
bool dark(const zint_symbol& symbol, int module)
{
    return (symbol.encoded_data[0][module / 8] >> (module % 8)) & 1;
}

} // namespace

std::optional<Bars> encodeBarcode(BarcodeType type, const QString& digits)
{
    const BarcodeKind& kind = *std::find_if(std::begin(kKinds), std::end(kKinds),
                                            [type](const BarcodeKind& k) { return k.type == type; });
    const std::optional<QString> data = digits.isEmpty() ? std::nullopt : kind.padded(digits);
    if (!data)
        return std::nullopt;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return std::nullopt;
    symbol->symbology = kind.symbology;
    symbol->show_hrt = 0;
    const QByteArray bytes = data->toLatin1();
    const int error =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    if (error >= ZINT_ERROR || symbol->rows < 1 || symbol->width < 1 || !(symbol->height > 0))
        return std::nullopt;

    // The code's own count of modules: for NW-7 it ends in a space after the last bar.
    Bars out;
    out.modules = symbol->width;
    // Guard bars reach the full height; the others stop where the guards' descent begins.
    const float barBottom = symbol->height / (symbol->height + std::max(0.0f, symbol->guard_descent));
    for (int m = 0; m < symbol->width;) {
        if (!dark(*symbol, m)) {
            ++m;
            continue;
        }
        const int start = m;
        while (m < symbol->width && dark(*symbol, m))
            ++m;
        const bool guard = std::any_of(kind.guards.begin(), kind.guards.end(),
                                       [start](const Guard& g) { return start >= g.first && start < g.end; });
        out.bars.push_back({start, m - start, 0, kind.guards.empty() || guard ? 1 : barBottom});
    }
    for (const unsigned char* c = symbol->text; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            out.caption += QChar(*c);
    }
    return out;
}

} // namespace companion::ticket
