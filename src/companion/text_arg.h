// text_arg.h: reads a text argument of the library's functions, NUL-terminated CP932.
#pragma once

#include "common/cp932.h"

#include <QString>
#include <string_view>

namespace companion {

inline QString textArg(const char* text)
{
    return text ? tarvelo::fromCp932(std::string_view(text)) : QString();
}

} // namespace companion
