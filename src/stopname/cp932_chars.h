// cp932_chars.h: walking the characters of a CP932 byte string, and their JIS X 0208 codes.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo::stopname {

struct Cp932Char {
    std::uint16_t code; // lead byte × 256 + trail byte, or the single byte
    bool doubleByte;
};

// The characters of the bytes in order; a lead byte with nothing after it stands alone.
std::vector<Cp932Char> cp932Chars(const QByteArray& bytes);

// The code of the first character read as a signed 16-bit number: negative for a
// double-byte character, 0..255 for a single byte, 0 for no character at all.
int firstCharCode(const QByteArray& bytes);

// The JIS X 0208 code (row + 0x20, cell + 0x20) of a double-byte Shift-JIS code;
// nullopt for codes outside the 94 × 94 grid (the vendor rows beyond 0xEF).
std::optional<std::uint16_t> sjisToJis(std::uint16_t sjis);

} // namespace tarvelo::stopname
