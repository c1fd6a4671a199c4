// kana_reading.cpp: kanji readings from kakasi, which works in EUC-JP and keeps global state.
#include "sound/kana_reading.h"

extern "C" {
#include <libkakasi.h>
}

#include <QList>

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace tarvelo {
namespace {

// kakasi keeps its options and dictionary in globals: every call goes through this lock.
std::mutex g_kakasiLock;

bool kakasiReady()
{
    static const bool ready = [] {
        char prog[] = "kakasi", in[] = "-ieuc", out[] = "-oeuc", kanji[] = "-JH";
        char* argv[] = {prog, in, out, kanji, nullptr};
        return kakasi_getopt_argv(4, argv) == 0;
    }();
    return ready;
}

// Length of the UTF-8 sequence starting with lead.
size_t utf8Length(unsigned char lead)
{
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Converts in with iconv, handing each converted run to flush and each UTF-8 sequence that
// the target cannot hold, unconverted, to keep.
template <typename Flush, typename Keep>
void convert(iconv_t cd, const std::string& in, Flush flush, Keep keep)
{
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    std::string out;
    char buf[512];
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof buf;
        const size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, size_t(dst - buf));
        if (r != size_t(-1) || errno == E2BIG)
            continue;
        const size_t skip = std::min(left, utf8Length(static_cast<unsigned char>(*src)));
        flush(out);
        out.clear();
        keep(std::string(src, skip));
        src += skip;
        left -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    flush(out);
}

std::string eucToUtf8(const std::string& euc)
{
    std::string utf8;
    iconv_t cd = iconv_open("UTF-8", "EUC-JP-MS");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return utf8;
    convert(cd, euc, [&](const std::string& part) { utf8 += part; }, [](const std::string&) {});
    iconv_close(cd);
    return utf8;
}

// The reading of an EUC-JP run; the caller holds the lock.
std::string readEuc(const std::string& euc)
{
    if (euc.empty())
        return euc;
    std::string copy = euc;
    char* reading = kakasi_do(copy.data());
    if (!reading)
        return euc;
    std::string result(reading);
    kakasi_free(reading);
    return result;
}

bool isKanji(char32_t u)
{
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF)
        || (u >= 0x20000 && u <= 0x3FFFF) || u == 0x3005;
}

// The particles は and へ are written as they were once said but read "wa" and "e"; the kana
// voice reads them by their letters, which mangles the commonest phrase of all, "次は".
// Taken as a particle: は or へ right after a kanji, and は after で, に or と.
bool isParticle(const QString& text, qsizetype i)
{
    const QChar c = text[i];
    if (i == 0 || (c != u'は' && c != u'へ'))
        return false;
    const QChar before = text[i - 1];
    return isKanji(before.unicode()) || (c == u'は' && (before == u'で' || before == u'に' || before == u'と'));
}

QChar spoken(QChar particle)
{
    return particle == u'は' ? u'わ' : u'え';
}

// The reading of a text without particle handling; the caller holds the lock.
QString readText(const QString& text)
{
    iconv_t cd = iconv_open("EUC-JP-MS", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return text;
    // Characters EUC-JP cannot hold pass through unread between the runs that kakasi reads,
    // except kanji: kakasi drops those it cannot read, and so are these.
    std::string result;
    convert(cd, text.toStdString(),
            [&](const std::string& euc) { result += eucToUtf8(readEuc(euc)); },
            [&](const std::string& utf8) {
                const QList<uint> code = QString::fromStdString(utf8).toUcs4();
                if (code.isEmpty() || !isKanji(code.front()))
                    result += utf8;
            });
    iconv_close(cd);
    return QString::fromStdString(result);
}

} // namespace

QString KanaReading(const QString& text)
{
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    const std::lock_guard lock(g_kakasiLock);
    if (!kakasiReady())
        return normal;
    // Each piece ends with its particle, so the kanji before it are read in their context
    // and the particle is the last letter of the piece's reading.
    QString reading;
    qsizetype start = 0;
    for (qsizetype i = 0; i < normal.size(); ++i) {
        if (!isParticle(normal, i))
            continue;
        QString piece = readText(normal.mid(start, i + 1 - start));
        if (piece.endsWith(normal[i]))
            piece.back() = spoken(normal[i]);
        reading += piece;
        start = i + 1;
    }
    return reading + readText(normal.mid(start));
}

} // namespace tarvelo
