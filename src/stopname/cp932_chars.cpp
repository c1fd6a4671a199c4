// cp932_chars.cpp: CP932 character walking and the Shift-JIS to JIS X 0208 row and cell arithmetic.
#include "stopname/cp932_chars.h"

namespace tarvelo::stopname {

namespace {

bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace

std::vector<Cp932Char> cp932Chars(const QByteArray& bytes)
{
    std::vector<Cp932Char> chars;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (isLeadByte(b) && i + 1 < bytes.size()) {
            chars.push_back({std::uint16_t(b << 8 | static_cast<unsigned char>(bytes[i + 1])), true});
            ++i;
        } else {
            chars.push_back({b, false});
        }
    }
    return chars;
}

int firstCharCode(const QByteArray& bytes)
{
    const auto chars = cp932Chars(bytes);
    if (chars.empty())
        return 0;
    return chars.front().doubleByte ? int(chars.front().code) - 65536 : int(chars.front().code);
}

std::optional<std::uint16_t> sjisToJis(std::uint16_t sjis)
{
    int lead = sjis >> 8;
    const int trail = sjis & 0xFF;
    if (lead < 0x81 || lead > 0xEF || (lead > 0x9F && lead < 0xE0))
        return std::nullopt;
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC)
        return std::nullopt;
    if (lead >= 0xE0)
        lead -= 0x40;
    // Each lead byte covers two rows: trail bytes below 0x9F the odd row, from 0x9F the even one.
    int row = (lead - 0x81) * 2 + 1;
    int cell;
    if (trail >= 0x9F) {
        ++row;
        cell = trail - 0x9E;
    } else {
        cell = trail - 0x3F - (trail > 0x7F ? 1 : 0);
    }
    return std::uint16_t((row + 0x20) << 8 | (cell + 0x20));
}

} // namespace tarvelo::stopname
