// file_kind.cpp: the marks that pictures, sounds and documents begin with, and a test for text.
#include "fare/file_kind.h"

#include <algorithm>

namespace tarvelo {
namespace {

// Files that are plainly something else, by the bytes they begin with.
struct Signature {
    QByteArrayView start;
    const char* what;
};
const Signature kSignatures[] = {
    {"\xFF\xD8\xFF", "a JPEG picture"},
    {"\x89PNG", "a PNG picture"},
    {"GIF8", "a GIF picture"},
    {"BM", "a bitmap picture"},
    {"RIFF", "a wave sound or another RIFF file"},
    {"ID3", "an MP3 sound"},
    {"\xFF\xFB", "an MP3 sound"},
    {"\xFF\xF3", "an MP3 sound"},
    {"MThd", "a MIDI file"},
    {"PK\x03\x04", "a ZIP archive, such as a spreadsheet workbook (save the sheet as CSV)"},
    {"\xD0\xCF\x11\xE0", "an Office document (save the sheet as CSV)"},
};

} // namespace

QString KnownFileKind(QByteArrayView bytes)
{
    for (const Signature& s : kSignatures)
        if (bytes.startsWith(s.start))
            return QString::fromUtf8(s.what);
    return QString();
}

bool LooksLikeText(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 512));
    return std::all_of(head.begin(), head.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 0x20 && b != 0x7F) || b == '\t' || b == '\r' || b == '\n';
    });
}

} // namespace tarvelo
