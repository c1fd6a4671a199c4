// kana_reading.cpp: kanji readings from kakasi, which works in EUC-JP and keeps global state.
#include "speech/reading/kana_reading.h"

extern "C" {
#include <libkakasi.h>
}

#include "common/iconv_converter.h"
#include "speech/reading/kana.h"
#include "speech/reading/number_reading.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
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

// Used only under the kakasi lock, so one pair serves every thread.
IconvConverter& toEuc()
{
    static IconvConverter c("EUC-JP-MS", "UTF-8");
    return c;
}

std::string eucToUtf8(const std::string& euc)
{
    static IconvConverter fromEuc("UTF-8", "EUC-JP-MS");
    std::string utf8;
    fromEuc.run(euc, utf8, [](std::string&, std::string_view) -> size_t { return 1; });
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

// The particles は and へ are written as they were once said but read "wa" and "e"; the kana
// voice reads them by their letters, which mangles the commonest phrase of all, "次は".
// Taken as a particle: は or へ right after a kanji or a katakana word ("バスは"), は after
// で, に or と, and either at the start of a text that follows a word of fixed reading.
bool isParticle(const QString& text, qsizetype i, bool afterWord)
{
    const QChar c = text[i];
    if (c != u'は' && c != u'へ')
        return false;
    if (i == 0)
        return afterWord;
    const QChar before = text[i - 1];
    return IsKanji(before.unicode()) || IsKatakana(before.unicode())
        || (c == u'は' && (before == u'で' || before == u'に' || before == u'と'));
}

QChar spoken(QChar particle)
{
    return particle == u'は' ? u'わ' : u'え';
}

// The reading of a text without particle handling; the caller holds the lock.
QString readText(const QString& text)
{
    // Characters EUC-JP cannot hold pass through unread between the runs that kakasi reads,
    // except kanji: kakasi drops those it cannot read, and so are these.
    std::string result;
    std::string euc;
    const bool ran = toEuc().run(text.toStdString(), euc, [&](std::string& run, std::string_view rest) -> size_t {
        result += eucToUtf8(readEuc(run));
        run.clear();
        const size_t skip = std::min(rest.size(), utf8Length(static_cast<unsigned char>(rest.front())));
        const QList<uint> code = QString::fromUtf8(rest.data(), qsizetype(skip)).toUcs4();
        if (code.isEmpty() || !IsKanji(code.front()))
            result.append(rest.substr(0, skip));
        return skip;
    });
    if (!ran)
        return text;
    result += eucToUtf8(readEuc(euc));
    return QString::fromStdString(result);
}

// Digit runs in a reading, said as numbers.
QString readNumbers(const QString& reading)
{
    static const QRegularExpression number(QStringLiteral("[0-9]{1,3}(?:,[0-9]{3})+(?![0-9])|[0-9]+"));
    QString out;
    qsizetype last = 0;
    for (auto it = number.globalMatch(reading); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += reading.mid(last, m.capturedStart() - last);
        out += NumberReading(m.captured(), reading.mid(m.capturedEnd(), 2));
        last = m.capturedEnd();
    }
    return out + reading.mid(last);
}

} // namespace

QString KanaReading(const QString& text, bool afterWord)
{
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    const std::lock_guard lock(g_kakasiLock);
    if (!kakasiReady())
        return readNumbers(normal);
    // Each piece ends with its particle, so the kanji before it are read in their context
    // and the particle is the last letter of the piece's reading.
    QString reading;
    qsizetype start = 0;
    for (qsizetype i = 0; i < normal.size(); ++i) {
        if (!isParticle(normal, i, afterWord))
            continue;
        QString piece = readText(normal.mid(start, i + 1 - start));
        if (piece.endsWith(normal[i]))
            piece.back() = spoken(normal[i]);
        reading += piece;
        start = i + 1;
    }
    return readNumbers(reading + readText(normal.mid(start)));
}

} // namespace tarvelo
