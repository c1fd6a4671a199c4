// fuzz_readings_file.cpp: any bytes read as readings.csv give a dictionary of kana readings, and
// applying it to its own surfaces never loses or invents text.
#include "sound/reading/kana.h"
#include "sound/reading/reading_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tarvelo::ReadingFile file = tarvelo::ReadReadingFile(bytes);
    for (const tarvelo::ReadingFileProblem& p : file.problems)
        if (p.line < 1 || p.message.isEmpty())
            std::abort();
    // The file's own text, cut into pieces, joins back to itself.
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    QString joined;
    for (const tarvelo::ReadingPiece& piece : file.dictionary.apply({{text, QString()}})) {
        joined += piece.text;
        if (piece.fixed())
            for (QChar c : piece.reading)
                if (!tarvelo::IsKana(c.unicode()))
                    std::abort();
    }
    if (joined != text)
        std::abort();
    return 0;
}
