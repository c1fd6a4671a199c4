// reading_test.cpp: the reading layer: numbers, kana, the author's readings.csv, Open JTalk's trace,
// sentences, and the built-in corrections row by row through both readers.
#include "speech/reading/jtalk_trace.h"
#include "speech/reading/kana.h"
#include "speech/reading/number_reading.h"
#include "speech/reading/reading_corrections.h"
#include "speech/reading/reading_file.h"
#include "speech/reading/sentence_split.h"
#include "speech/reading/speech_reading.h"
#include "speech/voice_data.h"
#include "tape/file.h"
#include "tape/table.h"

#include "common/cp932.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tarvelo {
namespace {

QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

std::string show(const QString& s)
{
    return s.toStdString();
}

TEST(NumberReading, Table)
{
    const struct {
        const char16_t* digits;
        const char16_t* next;
        const char16_t* reading;
    } cases[] = {
        {u"0", u"", u"ぜろ"},
        {u"210", u"", u"にひゃくじゅう"},
        {u"300", u"", u"さんびゃく"},
        {u"600", u"", u"ろっぴゃく"},
        {u"800", u"", u"はっぴゃく"},
        {u"1000", u"", u"せん"},
        {u"3000", u"", u"さんぜん"},
        {u"8000", u"", u"はっせん"},
        {u"1,980", u"", u"せんきゅうひゃくはちじゅう"},
        {u"10000", u"", u"いちまん"},
        {u"10000000", u"", u"いっせんまん"},
        {u"120000000", u"", u"いちおくにせんまん"},
        {u"1000000000000", u"", u"いっちょう"},
        {u"4", u"えん", u"よ"},        // 4円 is よえん
        {u"14", u"えんです", u"じゅうよ"},
        {u"4", u"ばん", u"よん"},
        {u"007", u"", u"ぜろぜろなな"}, // a leading 0: digit by digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(q(c.digits)));
        EXPECT_EQ(NumberReading(q(c.digits), q(c.next)), q(c.reading));
    }
}

TEST(NumberReading, DistrictDigitsBecomeKanjiNumerals)
{
    const struct {
        const char16_t* text;
        const char16_t* out;
    } cases[] = {
        {u"桜町1丁目", u"桜町一丁目"},
        {u"桜町10丁目と12丁目", u"桜町十丁目と十二丁目"},
        {u"21丁目", u"二十一丁目"},
        {u"120丁目", u"120丁目"}, // no district is numbered so; left to the number reader
        {u"1,2丁目", u"1,2丁目"},
        {u"0丁目", u"0丁目"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KanjiDistrictNumbers(q(c.text)), q(c.out)) << show(q(c.text));
}

TEST(Kana, ShownReadingIsKatakanaWithOAsSaid)
{
    EXPECT_EQ(ShownReading(q(u"せいりけんをおとりください、ばすわ")), q(u"セイリケンオオトリクダサイ、バスワ"));
    EXPECT_EQ(ToHiragana(q(u"チョーメヴ")), q(u"ちょーめゔ"));
}

TEST(Kana, SoundsAtTheJointOfACompound)
{
    const struct {
        const char16_t* plain;
        const char16_t* voiced;
    } voicing[] = {
        {u"はし", u"ばし"}, {u"ハシ", u"バシ"}, {u"かわ", u"がわ"}, {u"つつみ", u"づつみ"},
        {u"とおり", u"どおり"}, {u"ばし", u"ばし"}, {u"ぱん", u"ぱん"}, {u"あき", u"あき"}, {u"", u""},
    };
    for (const auto& c : voicing)
        EXPECT_EQ(Rendaku(q(c.plain)), q(c.voiced)) << show(q(c.plain));
    for (const char16_t* r : {u"てんじん", u"すいどう", u"ちゅうおう", u"きょう", u"ゆう", u"せい", u"おお", u"センター", u"テンジン"})
        EXPECT_TRUE(EndsInNasalOrLongVowel(q(r))) << show(q(r));
    for (const char16_t* r : {u"わだ", u"ながお", u"いいだ", u"さくら", u"かい", u"う", u""})
        EXPECT_FALSE(EndsInNasalOrLongVowel(q(r))) << show(q(r));
}

TEST(SentenceSplit, Table)
{
    const struct {
        const char16_t* text;
        QStringList sentences;
    } cases[] = {
        {u"次は、市役所前です。お降りの方はお知らせください。", {q(u"次は、市役所前です。"), q(u"お降りの方はお知らせください。")}},
        {u"発車します！ご注意ください？", {q(u"発車します！"), q(u"ご注意ください？")}},
        {u"「止まります。」次は", {q(u"「止まります。」"), q(u"次は")}},
        {u"一行目\r\n二行目\n\n", {q(u"一行目"), q(u"二行目")}},
        {u"終点です。。 ", {q(u"終点です。。")}},
        {u"  ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitSentences(q(c.text)), c.sentences) << show(q(c.text));
}

// Only the first sentence is cut, once, after its first comma that has words on both sides.
TEST(SpeechPieces, Table)
{
    const struct {
        const char16_t* text;
        QStringList pieces;
    } cases[] = {
        {u"次は、市役所前です。お降りの方は、お知らせください。",
         {q(u"次は、"), q(u"市役所前です。"), q(u"お降りの方は、お知らせください。")}},
        {u"ご乗車、ありがとう、ございます", {q(u"ご乗車、"), q(u"ありがとう、ございます")}},
        {u"次は，終点 , です", {q(u"次は，"), q(u"終点 , です")}},
        {u"次は、、 終点です。", {q(u"次は、、"), q(u"終点です。")}},
        {u"、 、次は、終点です。", {q(u"、 、次は、"), q(u"終点です。")}},
        {u"終点です、", {q(u"終点です、")}},
        {u"終点です、 。次は", {q(u"終点です、 。"), q(u"次は")}},
        {u"「、」です", {q(u"「、」です")}},
        {u"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitSpeechPieces(q(c.text)), c.pieces) << show(q(c.text));
    EXPECT_TRUE(EndsAtComma(q(u"次は、")));
    EXPECT_FALSE(EndsAtComma(q(u"次は")));
    EXPECT_FALSE(EndsAtComma(QString()));
}

QString fixture(const char* name)
{
    QFile file(QStringLiteral(READING_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pronunciation is taken (ワ for は, イッ in 一丁目), long vowels as spelled, punctuation kept.
TEST(JTalkTrace, ReadsTheAnalysisAsSpoken)
{
    const QByteArray trace = fixture("trace_corpus/district.trace").toUtf8();
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_EQ(JTalkTraceReading(trace.toStdString()), q(u"ホンマチイッチョウメノセイリケンワ、オトリクダサイ。"));
    EXPECT_EQ(JTalkTraceReading("[Output label]\n0 1 x\n"), std::nullopt);
    // A line of too few fields is skipped; a word without a pronunciation keeps its reading.
    EXPECT_EQ(JTalkTraceReading("[Text analysis result]\nbad,line\n次,名詞,一般,*,*,*,*,次,ツギ,*,2/2,C3,-1\n"), q(u"ツギ"));
}

TEST(ReadingFile, LinesTable)
{
    const QByteArray utf8 = "\xEF\xBB\xBF" + QStringLiteral(
        "表記,よみ\n"
        "# 路線の地名\n"
        "長尾,ながお\r\n"
        "  矢野口 , ヤノクチ \r"
        "\r\n"
        "西光寺,さいこうじ,余分\n"
        ",から\n"
        "平野,hirano\n"
        "長尾,おさお\n"
        "ＩＣ,あいしー\n").toUtf8();
    const ReadingFile file = ReadReadingFile(utf8.toStdString());
    EXPECT_EQ(file.dictionary.size(), 3);
    EXPECT_EQ(file.dictionary.reading(q(u"長尾")), q(u"ながお"));
    EXPECT_EQ(file.dictionary.reading(q(u"矢野口")), q(u"ヤノクチ"));
    EXPECT_EQ(file.dictionary.reading(QStringLiteral("IC")), q(u"あいしー")); // full-width letters count as plain
    std::map<int, QString> problems;
    for (const ReadingFileProblem& p : file.problems)
        problems[p.line] = p.message;
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_TRUE(problems[6].contains(QStringLiteral("two fields")));
    EXPECT_TRUE(problems[7].contains(QStringLiteral("empty")));
    EXPECT_TRUE(problems[8].contains(QStringLiteral("hiragana or katakana")));
    EXPECT_TRUE(problems[9].contains(QStringLiteral("line 3")));
}

TEST(ReadingFile, Cp932IsReadWhenTheBytesAreNotUtf8)
{
    const QByteArray bytes = *toCp932(QStringLiteral("# 地名\r\n長尾,ながお\r\n"));
    const ReadingFile file = ReadReadingFile(bytes.toStdString());
    EXPECT_TRUE(file.problems.empty());
    EXPECT_EQ(file.dictionary.reading(q(u"長尾")), q(u"ながお"));
}

TEST(ReadingDictionary, LongestMatchFirstAndFixedPiecesStay)
{
    const ReadingDictionary d({{q(u"口"), q(u"ぐち")}, {q(u"入口"), q(u"いりぐち")}, {q(u"口"), q(u"くち")}});
    EXPECT_EQ(d.size(), 2); // the first 口 stands
    const std::vector<ReadingPiece> pieces = d.apply({{q(u"北口と入口"), QString()}, {q(u"口"), q(u"こう")}});
    const std::vector<ReadingPiece> expected = {{q(u"北"), QString()}, {q(u"口"), q(u"ぐち")}, {q(u"と"), QString()},
                                                {q(u"入口"), q(u"いりぐち")}, {q(u"口"), q(u"こう")}};
    EXPECT_EQ(pieces, expected);
}

// Pieces as "reading|[text left to the engine]|...".
QString fixed(const std::vector<ReadingPiece>& pieces)
{
    QStringList out;
    for (const ReadingPiece& p : pieces)
        out.push_back(p.fixed() ? p.reading : QStringLiteral("[%1]").arg(p.text));
    return out.join(u'|');
}

// 橋 after a name of two kanji or of fixed reading; not inside 土橋 or 橋本.
TEST(ReadingDictionary, EntryAfterKanjiOnly)
{
    const ReadingDictionary d({{q(u"橋"), q(u"ハシ"), 2}, {q(u"佐野"), q(u"さの")}});
    EXPECT_EQ(fixed(d.apply({{q(u"和田橋と土橋と橋本"), QString()}})), q(u"[和田]|ハシ|[と土橋と橋本]"));
    EXPECT_EQ(fixed(d.apply({{q(u"佐野橋"), QString()}})), q(u"さの|ハシ"));
    EXPECT_EQ(fixed(d.apply({{q(u"野"), q(u"の")}, {q(u"橋"), QString()}})), q(u"の|ハシ"));
}

// Which entry wins where entries overlap or nest: scanning from the left, the longest entry
// that starts at a place and has its context there; the text it covers is not looked at again.
TEST(ReadingDictionary, PrecedenceTable)
{
    const std::vector<ReadingEntry> entries = {
        {q(u"入口"), q(u"いりぐち")}, {q(u"口"), q(u"くち")},
        {q(u"市役所"), q(u"しやくしょ")}, {q(u"役所前"), q(u"やくしょまえ")},
        {q(u"大橋東詰"), q(u"おおはしひがしづめ")}, {q(u"大橋"), q(u"おおはし")}, {q(u"東詰"), q(u"ひがしづめ")},
        {q(u"通り"), q(u"どおり"), 2}, {q(u"通"), q(u"つう")},
        {q(u"長尾"), q(u"ながお")}, {q(u"橋"), q(u"ハシ"), 2},
        {q(u"𠮷野"), q(u"よしの")},
    };
    const ReadingDictionary d(entries);
    const struct {
        std::vector<ReadingPiece> pieces;
        const char16_t* out;
    } cases[] = {
        {{{q(u"北口と入口"), {}}}, u"[北]|くち|[と]|いりぐち"},             // the longest at a place
        {{{q(u"市役所前"), {}}}, u"しやくしょ|[前]"},                      // the leftmost, though a longer one overlaps it
        {{{q(u"大橋東詰と大橋東"), {}}}, u"おおはしひがしづめ|[と]|おおはし|[東]"}, // nested entries
        {{{q(u"本通り"), {}}}, u"[本]|つう|[り]"},                         // a longer entry out of its context gives way
        {{{q(u"海岸通り"), {}}}, u"[海岸]|どおり"},
        {{{q(u"長尾和橋"), {}}}, u"ながお|[和橋]"},                        // kanji count only since the last match
        {{{q(u"長尾橋"), {}}}, u"ながお|ハシ"},                             // right after a match
        {{{q(u"橋"), {}}}, u"[橋]"},                                        // the start of the text is no match
        {{{q(u"和田"), {}}, {q(u"橋"), {}}}, u"[和田]|[橋]"},               // nor the start of a piece after free text
        {{{q(u"を"), q(u"お")}, {q(u"橋"), {}}}, u"お|ハシ"},               // but after a fixed piece it is
        {{{q(u"𠮷野家の入口"), {}}}, u"よしの|[家の]|いりぐち"},             // characters beyond 16 bits
        {{{q(u"口"), q(u"こう")}, {q(u"口"), {}}}, u"こう|くち"},           // fixed pieces stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixed(d.apply(c.pieces)), q(c.out)) << show(c.pieces.back().text);
    EXPECT_EQ(fixed(ReadingDictionary().apply({{q(u"入口"), {}}})), q(u"[入口]"));
}

// Entries after a place name and after an honorific stem, with a reader that knows a few
// words: the name's last sound voices 橋, a name of one kanji joins it, a common noun stays.
TEST(ReadingDictionary, NameAndHonorificContexts)
{
    const ReadingDictionary d({{q(u"橋"), q(u"ハシ"), 0, EntryContext::Name},
                               {q(u"の方"), q(u"のかた"), 0, EntryContext::Honorific}});
    const QHash<QString, QString> known = {
        {q(u"港橋"), q(u"みなとはし")}, {q(u"板橋"), q(u"いたばし")}, {q(u"鉄橋"), q(u"てっきょう")},
        {q(u"天神橋"), q(u"てんじんばし")}, {q(u"和田橋"), q(u"わだはし")}, {q(u"跨線橋"), q(u"こせんきょう")},
        {q(u"桜ヶ丘橋"), q(u"さくらがおかはし")},
    };
    const WordReader reader = [&](const QString& word) { return known.value(word); };
    const struct {
        std::vector<ReadingPiece> pieces;
        const char16_t* out;
    } cases[] = {
        {{{q(u"次は、天神橋前"), {}}}, u"[次は、天神]|バシ|[前]"}, // voiced after ん
        {{{q(u"和田橋"), {}}}, u"[和田]|ハシ"},
        {{{q(u"跨線橋"), {}}}, u"[跨線橋]"},                        // a word the reader reads otherwise
        {{{q(u"次は港橋"), {}}}, u"[次は]|ミナトハシ"},         // one kanji: one word
        {{{q(u"板橋"), {}}}, u"イタバシ"},
        {{{q(u"大きな鉄橋"), {}}}, u"[大きな鉄橋]"},
        {{{q(u"桜ヶ丘橋"), {}}}, u"[桜ヶ丘]|ハシ"},
        {{{q(u"さくら橋とみかん橋"), {}}}, u"[さくら]|ハシ|[とみかん]|バシ"}, // words in kana
        {{{q(u"吊り橋"), {}}}, u"[吊り橋]"},                        // a stem's ending is no name
        {{{q(u"橋本"), {}}}, u"[橋本]"},
        {{{q(u"天神"), q(u"てんじん")}, {q(u"橋"), {}}}, u"てんじん|バシ"}, // after a fixed piece
        {{{q(u"お使いの方は"), {}}}, u"[お使い]|のかた|[は]"},
        {{{q(u"お乗り換えの方、ご利用の方"), {}}}, u"[お乗り換え]|のかた|[、ご利用]|のかた"},
        {{{q(u"お客様の方"), {}}}, u"[お客様の方]"},                 // お and a noun: either
        {{{q(u"お支払いの方法"), {}}}, u"[お支払いの方法]"},
        {{{q(u"お手洗いの方へ"), {}}}, u"[お手洗いの方へ]"},         // a direction
        {{{q(u"前の方"), {}}}, u"[前の方]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixed(d.apply(c.pieces, reader)), q(c.out)) << show(c.pieces.back().text);
    // Without a reader, a name in kanji is not known.
    EXPECT_EQ(fixed(d.apply({{q(u"和田橋と港橋"), {}}})), q(u"[和田橋と港橋]"));
}

const char* engineName(SpeechKind k)
{
    return k == SpeechKind::JTalk ? "jtalk" : "espeak";
}

// Each reader as the program runs it; Open JTalk only when its voice is installed.
class Readers : public testing::TestWithParam<SpeechKind> {
protected:
    void SetUp() override
    {
        if (GetParam() == SpeechKind::JTalk && !MeiInstalled())
            GTEST_SKIP() << "the Mei voice is not installed (scripts/setup; TARVELO_NO_VOICE)";
    }
    // The shown readings of texts, each read with its own built-in dictionary.
    static std::vector<std::optional<QString>> read(SpeechKind engine, const QStringList& texts,
                                                    const std::vector<const ReadingDictionary*>& builtIns,
                                                    const ReadingDictionary* author = nullptr)
    {
        std::vector<std::vector<ReadingPiece>> pieces;
        for (qsizetype i = 0; i < texts.size(); ++i)
            pieces.push_back(FixReadings(texts[i], author, *builtIns[size_t(i)]));
        return SpokenReadings(pieces, engine, MeiVoiceFile(MeiStyle::Normal));
    }
};

// Rows whose phrase shows the reader's fault only inside a longer name or sentence.
const std::map<std::u16string, std::pair<std::u16string, std::u16string>> kRowExamples = {
    {u"口", {u"奥山口", u"オクヤマグチ"}},
    {u"入口", {u"上田入口", u"ウエダイリグチ"}},
    {u"出口", {u"改札出口", u"カイサツデグチ"}},
    {u"橋", {u"佐野橋", u"サノハシ"}},
    {u"大橋", {u"中央大橋", u"チュウオウオオハシ"}},
    {u"の方", {u"お使いの方", u"オツカイノカタ"}},
    {u"でない方", {u"お持ちでない方", u"オモチデナイカタ"}},
    {u"降り", {u"後ろ降りです", u"ウシロオリデス"}},
    {u"通り", {u"海岸通り", u"カイガンドオリ"}},
    {u"の際", {u"お降りの際", u"オオリノサイ"}},
    {u"十一丁目", {u"桜町十一丁目", u"サクラマチジュウイッチョウメ"}},
};

// Every row, through both readers: the phrase reads as the row says. A reader the row is
// marked for gets it wrong without the row (so no row is there for nothing); a reader it
// is not marked for reads it so by itself.
TEST_P(Readers, EveryCorrectionRowReadsRightAndIsNeeded)
{
    const auto rows = BuiltInCorrections();
    const SpeechKind engine = GetParam();
    const ReadingDictionary& all = BuiltInReadings(engine);
    std::vector<ReadingDictionary> without; // the engine's corrections but row i
    QStringList texts;
    QStringList expected;
    for (const ReadingCorrection& row : rows) {
        const auto example = kRowExamples.find(row.surface);
        texts.push_back(example != kRowExamples.end() ? QString::fromStdU16String(example->second.first) : q(row.surface));
        expected.push_back(example != kRowExamples.end() ? QString::fromStdU16String(example->second.second)
                                                         : ShownReading(q(row.reading)));
        std::vector<ReadingEntry> rest;
        for (const ReadingCorrection& other : rows)
            if (&other != &row && other.neededBy(engine))
                rest.push_back(other.entry());
        without.emplace_back(rest);
    }
    std::vector<const ReadingDictionary*> withRows(size_t(texts.size()), &all), withoutRows;
    for (const ReadingDictionary& d : without)
        withoutRows.push_back(&d);
    const auto corrected = read(engine, texts, withRows);
    const auto bare = read(engine, texts, withoutRows);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(engineName(engine)) + ": " + show(texts[qsizetype(i)]));
        const bool marked = rows[i].neededBy(engine);
        ASSERT_TRUE(corrected[i] && bare[i]);
        EXPECT_EQ(*corrected[i], expected[qsizetype(i)]);
        if (marked) {
            EXPECT_NE(*bare[i], expected[qsizetype(i)]) << "the row is not needed";
        }
    }
}

// Bridges of place names and the person meant by お〜の方, through each reader with its
// built-in corrections: names of one kanji, of kana and in ヶ, voiced after ん or a long vowel,
// 〜大橋; and the common nouns, 方法 and the direction that stay as the readers say them.
TEST_P(Readers, PlaceBridgesAndPersonsReadAsSaid)
{
    const struct {
        const char16_t* text;
        const char16_t* reading;
    } cases[] = {
        {u"次は、港橋です。", u"ツギワ、ミナトハシデス。"},
        {u"次は、森橋前です。", u"ツギワ、モリハシマエデス。"},
        {u"次は、中央大橋です。", u"ツギワ、チュウオウオオハシデス。"},
        {u"次は、桜大橋です。", u"ツギワ、サクラオオハシデス。"},
        {u"次は、川崎新橋です。", u"ツギワ、カワサキシンバシデス。"},
        {u"次は、日本橋です。", u"ツギワ、ニホンバシデス。"},
        {u"次は、天神橋前です。", u"ツギワ、テンジンバシマエデス。"},
        {u"次は、水道橋です。", u"ツギワ、スイドウバシデス。"},
        {u"次は、和田橋前です。", u"ツギワ、ワダハシマエデス。"},
        {u"次は、さくら橋です。", u"ツギワ、サクラハシデス。"},
        {u"次は、桜ヶ丘橋です。", u"ツギワ、サクラガオカハシデス。"},
        {u"次は、船橋です。", u"ツギワ、フナバシデス。"},
        {u"鉄橋を渡ります。", u"テッキョウオワタリマス。"},
        {u"次は、跨線橋前です。", u"ツギワ、コセンキョウマエデス。"},
        {u"歩道橋をご利用ください。", u"ホドウキョウオゴリヨウクダサイ。"},
        {u"お使いの方はお知らせください。", u"オツカイノカタワオシラセクダサイ。"},
        {u"お待ちの方は、前へお進みください。", u"オマチノカタワ、マエエオススミクダサイ。"},
        {u"お急ぎの方はお申し出ください。", u"オイソギノカタワオモウシデクダサイ。"},
        {u"お乗り換えの方は、次でお降りください。", u"オノリカエノカタワ、ツギデオオリクダサイ。"},
        {u"ご希望の方はお申し出ください。", u"ゴキボウノカタワオモウシデクダサイ。"},
        {u"整理券をお持ちでない方は、お知らせください。", u"セイリケンオオモチデナイカタワ、オシラセクダサイ。"},
        {u"お支払いの方法をお選びください。", u"オシハライノホウホウオオエラビクダサイ。"},
        {u"前の方へお詰めください。", u"マエノホウエオツメクダサイ。"},
        {u"お手洗いの方へお進みください。", u"オテアライノホウエオススミクダサイ。"},
    };
    QStringList texts;
    for (const auto& c : cases)
        texts.push_back(q(c.text));
    const auto readings = SpokenReadings(texts, GetParam(), nullptr, MeiVoiceFile(MeiStyle::Normal));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(readings[i], q(cases[i].reading)) << engineName(GetParam()) << ": " << show(texts[qsizetype(i)]);
}

// The author's readings come before the built-in corrections (口 is ぐち) and the engine's
// own reading (長尾 is ちょうび to Open JTalk, 平野 へいや to kakasi).
TEST_P(Readers, AuthorsReadingsWin)
{
    const ReadingFile file = ReadReadingFile(fixture("readings_corpus/readings.csv").toUtf8().toStdString());
    ASSERT_TRUE(file.problems.empty());
    const QStringList texts = {q(u"次は、矢野口です。"), q(u"次は、長尾二丁目です。"), q(u"平野農協前")};
    const SpeechKind engine = GetParam();
    const std::vector<const ReadingDictionary*> builtIns(size_t(texts.size()), &BuiltInReadings(engine));
    const auto withAuthor = read(engine, texts, builtIns, &file.dictionary);
    const auto without = read(engine, texts, builtIns);
    EXPECT_EQ(withAuthor[0], q(u"ツギワ、ヤノクチデス。"));
    EXPECT_EQ(without[0], q(u"ツギワ、ヤノグチデス。"));
    EXPECT_EQ(withAuthor[1], q(u"ツギワ、ナガオニチョウメデス。"));
    EXPECT_EQ(withAuthor[2], q(u"ヒラノノウキョウマエ"));
    // Each reader gets one of the two names wrong by itself.
    const size_t wrong = engine == SpeechKind::JTalk ? 1 : 2;
    EXPECT_NE(without[wrong], withAuthor[wrong]);
}

// Every entry of every sample announcement file, with the samples' readings.csv, reads as
// the committed expected readings say, line by line, through each engine.
TEST_P(Readers, SampleAnnouncementsReadAsExpected)
{
    const QString samples = QStringLiteral(SAMPLES_DIR);
    const std::optional<ReadingFile> author = LoadReadingFile(samples);
    ASSERT_TRUE(author && author->problems.empty());
    const SpeechKind engine = GetParam();
    for (const char* route : {"1", "25", "301"}) {
        const std::optional<QByteArray> bytes = ReadTapeBytes(TapeFilePath(samples + u'/', QLatin1String(route)));
        ASSERT_TRUE(bytes);
        const TapeRead read = ReadTapeFile(bytes->toStdString());
        ASSERT_TRUE(read.ok());
        QStringList texts;
        for (const TapeEntry& e : read.entries)
            texts.push_back(e.Text);
        QFile file(QStringLiteral("%1/readings/%2tp.%3.txt").arg(samples, QLatin1String(route),
                                                                  engineName(engine)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const auto readings = SpokenReadings(texts, engine, &author->dictionary, MeiVoiceFile(MeiStyle::Normal));
        ASSERT_EQ(qsizetype(readings.size()), expected.size()) << file.fileName().toStdString();
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(readings[size_t(i)], expected[i]) << engineName(engine) << ", " << route << "tp.csv line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Readers, testing::Values(SpeechKind::Espeak, SpeechKind::JTalk),
                         [](const testing::TestParamInfo<SpeechKind>& info) {
                             return std::string(engineName(info.param));
                         });

} // namespace
} // namespace tarvelo
