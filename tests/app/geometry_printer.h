// geometry_printer.h: lets failing checks print points and sizes as numbers.
#pragma once

#include <QPoint>
#include <QSize>

#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << 'x' << s.height();
}
