// printers.h: readable test failures for QString and DigitValue.
#pragma once

#include "digit/digit_value.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const DigitValue& v, std::ostream* os)
{
    static const char* const kinds[] = {"empty", "int16", "int32", "double", "text"};
    *os << kinds[int(v.kind())] << ' ';
    PrintTo(v.text(), os);
}
