// cp932.cpp: CP932 conversion through iconv, one converter per thread and direction.
#include "common/cp932.h"

#include "common/cp932_decode.h"
#include "common/iconv_converter.h"

#include <QList>
#include <QStringDecoder>

#include <atomic>
#include <cerrno>
#include <string>

namespace tarvelo {
namespace {

// Opening a converter costs far more than converting one stop name, and fare files
// convert hundreds of names in a row: keep one open per thread and direction.
IconvConverter& toCp932Converter()
{
    thread_local IconvConverter c("CP932", "UTF-8");
    return c;
}

IconvConverter& fromCp932Converter()
{
    thread_local IconvConverter c("UTF-8", "CP932");
    return c;
}

bool isAscii(std::string_view s)
{
    for (unsigned char ch : s)
        if (ch >= 0x80)
            return false;
    return true;
}

size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

std::optional<QByteArray> encode(const QString& text, bool lossy)
{
    const QByteArray utf8 = text.toUtf8();
    if (isAscii(std::string_view(utf8.constData(), size_t(utf8.size()))))
        return utf8;
    std::string out;
    bool failed = false;
    bool ran = toCp932Converter().run(std::string_view(utf8.constData(), size_t(utf8.size())), out,
        [&](std::string& o, std::string_view rest) -> size_t {
            if (!lossy) {
                failed = true;
                return 0;
            }
            o.push_back('?');
            return utf8SequenceLength(static_cast<unsigned char>(rest.front()));
        });
    if (!ran || failed)
        return std::nullopt;
    return QByteArray(out.data(), qsizetype(out.size()));
}

// Decoding by table: fare files decode hundreds of names per load, and iconv costs about
// fifteen nanoseconds a byte. The table is filled once from iconv itself, so both agree.
constexpr char16_t kReplacement = 0x30FB; // "・", what the Windows conversion puts for a bad byte
using cp932::DecodeTable;
using cp932::kInvalid;

char16_t decodeOne(const char* bytes, size_t size, bool& incomplete)
{
    std::string out;
    bool bad = false;
    incomplete = false;
    fromCp932Converter().run(std::string_view(bytes, size), out, [&](std::string&, std::string_view) -> size_t {
        bad = true;
        incomplete = errno == EINVAL; // a lead byte waiting for its trail byte
        return 0;
    });
    if (bad || out.empty())
        return kInvalid;
    const QString text = QString::fromUtf8(out.data(), qsizetype(out.size()));
    return text.size() == 1 ? char16_t(text.at(0).unicode()) : kInvalid;
}

// The pairs of one lead byte, in one conversion rather than 256: each pair is followed by a newline,
// which no pair makes, so that the text made splits back into the pairs' characters.
void decodePairs(unsigned char lead, char16_t* pairs)
{
    constexpr size_t kStride = 3; // lead, trail, newline
    std::string in;
    for (int trail = 0; trail < 256; ++trail)
        in.append({char(lead), char(trail), '\n'});
    bool bad[256] = {};
    std::string out;
    fromCp932Converter().run(in, out, [&](std::string&, std::string_view rest) -> size_t {
        const size_t at = in.size() - rest.size();
        bad[at / kStride] = true;
        return kStride - 1 - at % kStride; // on to the pair's newline
    });
    const QString text = QString::fromUtf8(out.data(), qsizetype(out.size()));
    const QList<QStringView> made = QStringView(text).split(u'\n');
    for (int trail = 0; trail < 256; ++trail) {
        const bool one = !bad[trail] && made.size() > trail && made[trail].size() == 1;
        pairs[trail] = one ? char16_t(made[trail].at(0).unicode()) : kInvalid;
    }
}

Q_NEVER_INLINE const DecodeTable* madeDecodeTable()
{
    static const DecodeTable* const table = [] {
        auto* t = new DecodeTable;
        for (char16_t& c : t->pair)
            c = kInvalid;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            bool incomplete = false;
            const char16_t alone = decodeOne(&byte, 1, incomplete);
            t->single[b] = alone == kInvalid ? kReplacement : alone;
            if (incomplete)
                decodePairs(static_cast<unsigned char>(b), t->pair + (b << 8));
        }
        return t;
    }();
    return table;
}

// Made once and never freed. Once made it is found with one load: a function-local static would
// cost a guard check each time.
std::atomic<const DecodeTable*> knownTable{nullptr};

} // namespace

namespace cp932 {

const DecodeTable& decodeTable()
{
    const DecodeTable* t = knownTable.load(std::memory_order_acquire);
    if (Q_UNLIKELY(!t)) {
        t = madeDecodeTable();
        knownTable.store(t, std::memory_order_release);
    }
    return *t;
}

} // namespace cp932

std::optional<QByteArray> toCp932(const QString& text)
{
    return encode(text, false);
}

QByteArray toCp932Lossy(const QString& text)
{
    return encode(text, true).value_or(QByteArray());
}

qsizetype fromCp932(std::string_view bytes, char16_t* out)
{
    const DecodeTable* table = nullptr;
    return cp932::decode(bytes, out, table);
}

void fromCp932(std::string_view bytes, QString& out)
{
    // Decoded in place: never more characters than bytes, so the text is made that long first
    // and cut after.
    const auto size = qsizetype(bytes.size());
    // No bytes leave a null text null.
    if (size == 0) {
        out.truncate(0);
        return;
    }
    if (out.size() < size)
        out.resize(size);
    out.truncate(fromCp932(bytes, reinterpret_cast<char16_t*>(out.data())));
}

size_t cp932CharSize(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (p[0] < 0x80 || bytes.size() < 2)
        return 1;
    return cp932::decodeTable().pair[size_t(p[0]) << 8 | p[1]] != kInvalid ? 2 : 1;
}

QString fromCp932(std::string_view bytes)
{
    if (bytes.empty())
        return QString();
    // Made as long as the bytes at once, without the room a growing text is given.
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    out.truncate(fromCp932(bytes, reinterpret_cast<char16_t*>(out.data())));
    return out;
}

std::optional<QByteArray> toCp932Faithful(const QString& text)
{
    std::optional<QByteArray> bytes = toCp932(text);
    if (bytes && fromCp932(*bytes) != text)
        bytes.reset();
    return bytes;
}

QByteArrayView withoutUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString fromUtf8OrCp932(QByteArrayView bytes)
{
    bytes = withoutUtf8Bom(bytes);
    if (std::optional<QString> text = strictUtf8(bytes))
        return *std::move(text);
    return fromCp932(std::string_view(bytes.data(), size_t(bytes.size())));
}

} // namespace tarvelo
