// fuzz_readings_file.cpp: any file read as readings.csv is refused past the cap, and otherwise gives
// a dictionary of kana readings; applying it to its own text never loses or invents text and, on a
// short text, matches what a plain search of every substring finds; nor do the built-in
// corrections of either engine.
#include "speech/reading/kana.h"
#include "speech/reading/reading_corrections.h"
#include "speech/reading/reading_file.h"

#include "common/fuzz_input_file.h"

namespace {

using tarvelo::ReadingDictionary;
using tarvelo::ReadingPiece;

// Long enough for overlapping and nested entries; the plain search takes cubic time.
constexpr qsizetype kPlainSearchLimit = 64;
// The built-in corrections look a few characters around each match: short texts reach all of
// it (the search itself is the one the file's dictionary runs on long texts).
constexpr qsizetype kBuiltInLimit = 1024;

// At each place the longest substring that is a surface, then on after it (the file's entries
// need no kanji before them). An empty dictionary leaves the text as it is.
std::vector<ReadingPiece> plainSearch(const ReadingDictionary& dictionary, const QString& text)
{
    if (dictionary.empty())
        return {{text, QString()}};
    std::vector<ReadingPiece> out;
    qsizetype open = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype n = text.size() - i;
        while (n > 0 && dictionary.reading(text.mid(i, n)).isNull())
            --n;
        if (n == 0) {
            ++i;
            continue;
        }
        if (i > open)
            out.push_back({text.mid(open, i - open), QString()});
        out.push_back({text.mid(i, n), dictionary.reading(text.mid(i, n))});
        i += n;
        open = i;
    }
    if (open < text.size())
        out.push_back({text.mid(open), QString()});
    return out;
}

// The pieces join back to the text, and every fixed reading is kana.
bool keepsText(const std::vector<ReadingPiece>& pieces, const QString& text)
{
    QString joined;
    for (const ReadingPiece& piece : pieces) {
        joined += piece.text;
        if (piece.fixed())
            for (QChar c : piece.reading)
                if (!tarvelo::IsKana(c.unicode()))
                    return false;
    }
    return joined == text;
}

// Stands in for kakasi: some names read as bridges (はし, or ばし after ん), others as common nouns.
QString someReading(const QString& word)
{
    const QString readings[] = {QStringLiteral("なはし"), QStringLiteral("しんばし"), QStringLiteral("てっきょう")};
    return readings[word.size() % 3];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<tarvelo::ReadingFile> loaded
        = tarvelo::LoadReadingFile(tarvelo::test::WriteFuzzInput(tarvelo::kReadingFileName, data, size));
    if (loaded.has_value() != (qint64(size) <= tarvelo::kMaxReadingFileSize))
        std::abort();
    if (!loaded)
        return 0;
    const tarvelo::ReadingFile& file = *loaded;
    for (const tarvelo::ReadingFileProblem& p : file.problems)
        if (p.line < 1 || p.message.isEmpty())
            std::abort();
    // The file's own text, cut into pieces, joins back to itself.
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const std::vector<ReadingPiece> pieces = file.dictionary.apply({{text, QString()}});
    if (!keepsText(pieces, text))
        std::abort();
    if (text.size() <= kPlainSearchLimit && pieces != plainSearch(file.dictionary, text))
        std::abort();
    if (text.size() <= kBuiltInLimit)
        for (tarvelo::SpeechKind engine : {tarvelo::SpeechKind::Espeak, tarvelo::SpeechKind::JTalk})
            if (!keepsText(tarvelo::BuiltInReadings(engine).apply({{text, QString()}}, someReading), text))
                std::abort();
    return 0;
}
