// barcode.cpp: the four barcode types through libzint's vector output, read back as bars in modules.
#include "companion/ticket/barcode.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace companion::ticket {

namespace {

struct BarcodeKind {
    BarcodeType type;
    int symbology;
    std::optional<QString> (*padded)(const QString& digits);
};

constexpr int kJanDigits = 12; // the thirteenth is the check digit

const BarcodeKind kKinds[] = {
    {BarcodeType::Nw7, BARCODE_CODABAR, [](const QString& d) { return std::optional(u'A' + d + u'A'); }},
    {BarcodeType::Itf, BARCODE_C25INTER,
     [](const QString& d) { return std::optional(d.size() % 2 ? u'0' + d : d); }},
    {BarcodeType::Code39, BARCODE_CODE39, [](const QString& d) { return std::optional(d); }},
    {BarcodeType::Jan, BARCODE_EANX,
     [](const QString& d) {
         return d.size() <= kJanDigits ? std::optional(d.rightJustified(kJanDigits, u'0')) : std::nullopt;
     }},
};

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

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
    const int error = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), 0);
    if (error >= ZINT_ERROR || !symbol->vector || !symbol->vector->rectangles || symbol->width < 1)
        return std::nullopt;

    // The vector output adds quiet zones of its own; the bars themselves span exactly the
    // code's modules, first to last, which gives the size of one module.
    float left = INFINITY, right = -INFINITY, bottom = 0;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
        left = std::min(left, r->x);
        right = std::max(right, r->x + r->width);
        bottom = std::max(bottom, r->y + r->height);
    }
    const float module = (right - left) / float(symbol->width);
    if (!(module > 0) || !(bottom > 0))
        return std::nullopt;
    Bars out;
    out.modules = symbol->width;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
        out.bars.push_back({int(std::lround((r->x - left) / module)), int(std::lround(r->width / module)),
                            r->y / bottom, (r->y + r->height) / bottom});
    }
    for (const unsigned char* c = symbol->text; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            out.caption += QChar(*c);
    }
    return out;
}

} // namespace companion::ticket
