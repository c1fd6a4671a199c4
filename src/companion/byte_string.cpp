// byte_string.cpp: byte length and byte slices of CP932 texts.
#include "companion/Trv4Res.h"

#include <algorithm>
#include <cstring>

// Measures and cuts CP932 texts by bytes, not characters; a null text counts as length 0, so every
// slice of it is empty.
int32_t LenB_ASCII(const char* text)
{
    return text ? int32_t(std::min<size_t>(std::strlen(text), INT32_MAX)) : 0;
}

QByteArray MidB_ASCII(const char* text, int32_t start, int32_t count)
{
    const int64_t length = LenB_ASCII(text);
    if (start < 1 || count < 1 || start > length)
        return {};
    const int64_t first = start - 1;
    // For "abcde", start 4 and count 9, first is 3 and min(9, 2) takes "de".
    const int64_t taken = std::min<int64_t>(count, length - first);
    return QByteArray(text + first, qsizetype(taken));
}
