// digit_text.cpp: the zero rule, zero fill and shift that turn a cell's value into its characters.
#include "digit/digit_text.h"

#include <cmath>

// Zero tests go through equals, so the text "0.0" counts as zero just as the integer 0 does.
DigitValue ApplyZeroRule(const DigitValue& v, qint16 zeroMode)
{
    const DigitValue zero = qint16(0);
    const DigitValue none = QString();
    switch (zeroMode) {
    case 0: return (v.equals(0) || v.isEmptyText()) ? none : v;
    case 1: return (v.equals(0) || v.isEmptyText()) ? zero : v;
    case 2: return v.equals(-1) ? zero : v.equals(0) ? none : v;
    case 3: return (v.equals(-1) || v.equals(0) || v.isEmptyText()) ? zero : v;
    default: return v;
    }
}

QString ZeroFilled(double number, int digits)
{
    double whole = std::round(number);
    if (whole == 0)
        whole = 0; // -0.4 fills as "00", not "-00"
    // The sign comes off before padding and goes back after, so -5 with two digits gives "-05",
    // not "0-5".
    const QString magnitude = QString::number(std::fabs(whole), 'f', 0);
    return (whole < 0 ? QStringLiteral("-") : QString()) + magnitude.rightJustified(digits, u'0');
}

QString DisplayedText(const DigitValue& value, qint16 keta, qint16 zeroMode, qint16 fillZero, qint16 shift)
{
    if (keta <= 0)
        return {};
    // This runs before the fill: a zero blanked by mode 0 has no number left to fill and stays
    // blank.
    const DigitValue v = ApplyZeroRule(value, zeroMode);
    const auto number = v.number();
    QString text = (fillZero > 0 && number && std::isfinite(*number)) ? ZeroFilled(*number, fillZero) : v.text();
    if (shift > 0)
        text += QString(shift, u' ');
    // Excess characters drop from the left: "123" with Shift 1 and Keta 3 shows "23 ".
    return text.right(keta);
}
