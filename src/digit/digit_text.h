// digit_text.h: what a cell's value shows once the zero rule, the zero fill and the shift apply.
#pragma once

#include "digit/digit_value.h"

// The zero rule of ZeroMode 0..3; any other mode leaves the value as it is.
DigitValue ApplyZeroRule(const DigitValue& v, qint16 zeroMode);

// v's number rounded half away from zero, written with at least `digits` digits after any minus.
QString ZeroFilled(double number, int digits);

// The characters a cell of `keta` positions shows, right-aligned: at most the last `keta`.
// A FillZero of 0 or below means no fill.
QString DisplayedText(const DigitValue& value, qint16 keta, qint16 zeroMode, qint16 fillZero, qint16 shift);
