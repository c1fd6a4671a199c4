// reading_file.cpp: decodes readings.csv and checks every line before it joins the dictionary.
#include "speech/reading/reading_file.h"

#include "common/cp932.h"
#include "common/outside_file.h"
#include "speech/reading/kana.h"

#include <QHash>
#include <QStringList>
#include <QStringTokenizer>

namespace tarvelo {
namespace {

// Checked on text already in NFKC, where half-width katakana have become full-width and so pass.
// One character that is not kana, a blank inside included, refuses the whole reading.
bool isReading(const QString& reading)
{
    for (QChar c : reading)
        if (!IsKana(c.unicode()))
            return false;
    return !reading.isEmpty();
}

} // namespace

ReadingFile ReadReadingFile(std::string_view bytes)
{
    ReadingFile file;
    std::vector<ReadingEntry> entries;
    // Holds accepted lines only, so a line refused for its reading does not block a later good one
    // with the same surface.
    QHash<QString, int> seen; // surface → line
    QString text = fromUtf8OrCp932(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // CR LF must go first: replacing CR alone would turn each CR LF into two line ends and throw
    // off the line numbers.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Line by line from the one text: a list of every line would cost more than the file.
    qsizetype i = -1;
    // Blank lines come through as empty tokens, which keeps the count in step with the file. The
    // tokens are views into `text`, so it must not change during the loop.
    for (const QStringView raw : QStringTokenizer(text, u'\n')) {
        const int number = int(++i + 1);
        // Full-width commas and letters count as their plain forms, as in the announcements.
        const QString line = raw.toString().normalized(QString::NormalizationForm_KC).trimmed();
        // The column names are skipped on the first line only; further down the same words are
        // refused, as 表記 already fails the kana check unless 表記 and よみ are an entry.
        if (line.isEmpty() || line.startsWith(u'#') || (i == 0 && line == QStringLiteral("表記,よみ")))
            continue;
        const QStringList fields = line.split(u',');
        // Neither field can hold a comma, since there is no quoting: "a,b,c" counts as three
        // fields and is left out.
        if (fields.size() != 2) {
            file.problems.push_back({number, QStringLiteral("expected 表記,よみ (two fields), found %1").arg(fields.size())});
            continue;
        }
        const QString surface = fields[0].trimmed();
        const QString reading = fields[1].trimmed();
        if (surface.isEmpty()) {
            file.problems.push_back({number, QStringLiteral("the written form (表記) is empty")});
        } else if (!isReading(reading)) {
            file.problems.push_back({number, QStringLiteral("the reading of %1 must be hiragana or katakana: \"%2\"").arg(surface, reading)});
        } else if (seen.contains(surface)) {
            file.problems.push_back({number, QStringLiteral("%1 already has a reading on line %2").arg(surface).arg(seen.value(surface))});
        } else {
            seen.insert(surface, number);
            // The entry keeps the default context and no kanji count, so an author's reading
            // applies wherever its surface is written.
            entries.push_back({surface, reading});
        }
    }
    file.dictionary = ReadingDictionary(entries);
    return file;
}

// A file with bad lines still gives a value, with the problems listed in it; nullopt means that no
// bytes were read.
std::optional<ReadingFile> LoadReadingFile(const FilePath& folder)
{
    const std::optional<QByteArray> bytes = OutsideFile(folder.child(kReadingFileName)).readAll(kMaxReadingFileSize);
    if (!bytes)
        return std::nullopt;
    return ReadReadingFile(std::string_view(bytes->constData(), size_t(bytes->size())));
}

} // namespace tarvelo
