// digit_size.h: the size classes of a digit cell: width of one digit position and cell height.
#pragma once

#include <QtGlobal>

struct DigitSizeClass {
    int digitWidth;
    int cellHeight;
};

constexpr int kSizeClassCount = 4;

// Any DegitSize other than 1, 2 or 3 reads as size class 0.
constexpr int SizeClassIndex(qint16 degitSize)
{
    return (degitSize >= 1 && degitSize <= 3) ? degitSize : 0;
}

constexpr DigitSizeClass SizeClassOf(qint16 degitSize)
{
    constexpr DigitSizeClass kClasses[kSizeClassCount] = {{13, 20}, {17, 26}, {19, 29}, {11, 15}};
    return kClasses[SizeClassIndex(degitSize)];
}
