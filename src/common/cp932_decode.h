// cp932_decode.h: the table that decodes CP932 and its decoding loop, inline for callers that decode many short texts in a row.
#pragma once

#include <QtGlobal>
#include <string_view>

namespace tarvelo::cp932 {

// The mark of a pair that is no character, a noncharacter: "・" itself is a valid character (0x8145).
inline constexpr char16_t kInvalid = 0xFFFE;

// Only the pairs that start with a lead byte hold characters, so one look-up tells a two-byte
// character; any other byte is read alone, and a lead byte alone (its trail missing or invalid)
// stands for "・".
struct DecodeTable {
    char16_t single[256];
    char16_t pair[65536];
};

// Made from iconv itself on first use, so that both agree.
const DecodeTable& decodeTable();

// What fromCp932 makes of the bytes, into `out` (room for bytes.size() characters); returns how
// many it made. `table` is looked up when the first byte past ASCII comes, and kept for the next
// call: a fare table decodes 301 names in a row, each too short to pay for a call.
inline qsizetype decode(std::string_view bytes, char16_t* out, const DecodeTable*& table)
{
    char16_t* d = out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    // ASCII needs no table.
    while (p < end && *p < 0x80)
        *d++ = *p++;
    if (p < end) {
        if (!table)
            table = &decodeTable();
        // No byte below 0x80 leads a pair, so one look-up tells a character of two bytes from one of one.
        for (; end - p >= 2; ++d) {
            const char16_t pair = table->pair[size_t(p[0]) << 8 | p[1]];
            const bool two = pair != kInvalid;
            *d = two ? pair : table->single[*p]; // a bad lead byte's trail is read again on its own
            p += 1 + int(two);
        }
        if (p < end)
            *d++ = table->single[*p];
    }
    return d - out;
}

} // namespace tarvelo::cp932
