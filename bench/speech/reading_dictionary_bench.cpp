// reading_dictionary_bench.cpp: the readings of one announcement step (the author's readings.csv,
// then the built-in corrections) and the building of the author's dictionary, for a 32 KB file of one
// long entry against a 32 KB announcement, for 100,000 entries against the 301-stop sample script and
// for a 32 KB announcement of bridge names; beside each, one pass over the same text (its
// normalisation, which every announcement gets first).
#include "speech/reading/reading_file.h"
#include "speech/reading/speech_reading.h"
#include "tape/file.h"
#include "tape/table.h"

#include "common/cp932.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using tarvelo::ReadingFile;
using tarvelo::SpeechKind;

constexpr qsizetype kFileBytes = 32 * 1024;
constexpr int kEntries = 100000;

struct Case {
    QByteArray file; // readings.csv
    QStringList texts; // the announcements
};

// One entry of nearly 32 KB, あ… ending in い, against 32 KB of あ (two bytes each in CP932, as
// both files are written): the text matches the entry for thousands of characters from every
// place and never ends it.
const Case& longEntry()
{
    static const Case c = [] {
        const qsizetype chars = kFileBytes / 2;
        Case out;
        out.file = tarvelo::toCp932(QString(chars - 4, u'あ') + QStringLiteral("い,ああ\r\n")).value_or(QByteArray());
        out.texts = {QString(chars, u'あ')};
        return out;
    }();
    return c;
}

// 100,000 place names of two to four kanji with a suffix, read in kana, among them the sample
// route's own names, against every entry of the 301-stop sample script.
const Case& largeDictionary()
{
    static const Case c = [] {
        Case out;
        const QString kanji = QStringLiteral("東西南北上下中大小本新古山川田野原沢島崎石岩松竹梅桜森林井戸谷浜港市町村寺宮神社台坂橋");
        const QStringList suffixes = {QString(), QStringLiteral("前"), QStringLiteral("橋"), QStringLiteral("口"),
                                      QStringLiteral("町"), QStringLiteral("団地"), QStringLiteral("入口")};
        const QString kana = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねの");
        QSet<QString> seen;
        QString lines;
        std::uint32_t seed = 1;
        const auto next = [&seed](qsizetype n) { return qsizetype((seed = seed * 1664525u + 1013904223u) >> 8) % n; };
        while (seen.size() < kEntries) {
            QString surface;
            for (qsizetype k = 2 + next(3); k > 0; --k)
                surface += kanji[next(kanji.size())];
            surface += suffixes[next(suffixes.size())];
            if (seen.contains(surface))
                continue;
            seen.insert(surface);
            QString reading;
            for (qsizetype k = surface.size() * 2; k > 0; --k)
                reading += kana[next(kana.size())];
            lines += surface + u',' + reading + u'\n';
        }
        const std::optional<QByteArray> script =
            tarvelo::ReadTapeBytes(tarvelo::TapeFilePath(QStringLiteral(SAMPLES_DIR "/"), QStringLiteral("301")));
        if (script)
            for (const tarvelo::TapeEntry& e : tarvelo::ReadTapeFile(script->toStdString()).entries)
                out.texts.push_back(e.Text);
        out.file = lines.toUtf8();
        return out;
    }();
    return c;
}

// 32 KB of bridge names, each of which the built-in corrections read with kakasi's help, with
// the sample routes' readings.csv.
const Case& bridges()
{
    static const Case c = [] {
        const QStringList names = {QStringLiteral("和田橋"), QStringLiteral("天神橋"), QStringLiteral("港橋"),
                                   QStringLiteral("さくら橋"), QStringLiteral("桜ヶ丘橋"), QStringLiteral("跨線橋")};
        Case out;
        QFile file(QStringLiteral(SAMPLES_DIR "/readings.csv"));
        if (file.open(QIODevice::ReadOnly))
            out.file = file.readAll();
        QString text;
        for (qsizetype k = 0; text.size() < kFileBytes / 2; ++k)
            text += QStringLiteral("次は、%1です。").arg(names[k % names.size()]);
        out.texts = {text};
        return out;
    }();
    return c;
}

const Case& caseOf(const benchmark::State& state)
{
    const Case& (*cases[])() = {longEntry, largeDictionary, bridges};
    return cases[state.range(0)]();
}

void setLabel(benchmark::State& state, const Case& c)
{
    qsizetype chars = 0;
    for (const QString& t : c.texts)
        chars += t.size();
    state.SetLabel(QStringLiteral("%1 KB file, %2 texts, %3 characters")
                       .arg(double(c.file.size()) / 1024, 0, 'f', 1).arg(c.texts.size()).arg(chars).toStdString());
}

// The readings of every text, as one announcement step makes them for Open JTalk.
void BM_FixReadings(benchmark::State& state)
{
    const Case& c = caseOf(state);
    const ReadingFile file = tarvelo::ReadReadingFile(c.file.toStdString());
    if (c.texts.isEmpty() || file.dictionary.empty()) {
        state.SkipWithError("no texts or no dictionary");
        return;
    }
    for (auto _ : state)
        for (const QString& text : c.texts)
            benchmark::DoNotOptimize(tarvelo::FixReadings(text, SpeechKind::JTalk, &file.dictionary));
    setLabel(state, c);
}

// The floor: the same texts normalised, one pass over each.
void BM_TextPassFloor(benchmark::State& state)
{
    const Case& c = caseOf(state);
    for (auto _ : state)
        for (const QString& text : c.texts)
            benchmark::DoNotOptimize(text.normalized(QString::NormalizationForm_KC));
    setLabel(state, c);
}

// readings.csv decoded, checked line by line and made into the dictionary.
void BM_ReadReadingFile(benchmark::State& state)
{
    const Case& c = caseOf(state);
    const std::string bytes = c.file.toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(tarvelo::ReadReadingFile(bytes));
    setLabel(state, c);
}

// The floor: the file decoded and cut into lines, one pass over it.
void BM_FilePassFloor(benchmark::State& state)
{
    const Case& c = caseOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(tarvelo::fromUtf8OrCp932(c.file).split(u'\n'));
    setLabel(state, c);
}

// 0: one long entry, 32 KB against 32 KB; 1: 100,000 entries against the 301-stop script;
// 2: 32 KB of bridge names.
void cases(benchmark::internal::Benchmark* b)
{
    b->ArgName("case")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_FixReadings)->Apply(cases);
BENCHMARK(BM_TextPassFloor)->Apply(cases);
BENCHMARK(BM_ReadReadingFile)->Apply(cases);
BENCHMARK(BM_FilePassFloor)->Apply(cases);

} // namespace

BENCHMARK_MAIN();
