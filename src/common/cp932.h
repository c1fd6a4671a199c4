// cp932.h: text to and from code page 932 (Shift-JIS as Windows writes it), through iconv.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string_view>

namespace tarvelo {

// Bytes in CP932 for the text; nullopt when a character has no CP932 form.
std::optional<QByteArray> toCp932(const QString& text);

// The same, with every character that has no CP932 form written as "?" (what the
// Windows conversion does), for places that must always produce bytes.
QByteArray toCp932Lossy(const QString& text);

// The CP932 bytes of the text when they read back as the same text. Some characters convert one
// way only (〜 U+301C comes back as ～ U+FF5E, ¥ as a backslash): their bytes would say something else.
std::optional<QByteArray> toCp932Faithful(const QString& text);

// Text from CP932 bytes. A byte that starts no valid character (a lone lead byte at the end,
// an unassigned code) becomes U+30FB "・", as the Windows conversion substitutes its default
// character; nothing is dropped silently and the call never fails.
QString fromCp932(std::string_view bytes);
// The same into an existing text, reusing its storage where it can (a fare table reloads
// the same rows at every route setting).
void fromCp932(std::string_view bytes, QString& out);
// The same into a buffer of at least bytes.size() characters; returns how many it made.
qsizetype fromCp932(std::string_view bytes, char16_t* out);
inline QString fromCp932(const QByteArray& bytes)
{
    return fromCp932(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// A text file as a Japanese user's editor saves it, in UTF-8 or in CP932: withoutUtf8Bom drops a
// leading byte-order mark, strictUtf8 gives the text of valid UTF-8 (nullopt for anything else),
// and fromUtf8OrCp932 reads the bytes as the one, else as the other.
QByteArrayView withoutUtf8Bom(QByteArrayView bytes);
std::optional<QString> strictUtf8(QByteArrayView bytes);
QString fromUtf8OrCp932(QByteArrayView bytes);

// How many bytes the first character of the bytes takes as fromCp932 reads them: 2 for a valid
// two-byte character, 1 for any other byte (a lead byte without a valid trail is read alone),
// 0 for no bytes. Lets a caller walk the same characters that fromCp932 makes.
size_t cp932CharSize(std::string_view bytes);

} // namespace tarvelo
