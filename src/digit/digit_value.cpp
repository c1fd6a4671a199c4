// digit_value.cpp: reading a digit value as a number and as a text.
#include "digit/digit_value.h"

#include <QLocale>

namespace {

std::optional<double> readDecimal(const QString& t)
{
    int i = t.startsWith(u'-') ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // "", "-" and "." pass the loop without a digit and are refused here.
    if (digits == 0)
        return std::nullopt;
    return QLocale::c().toDouble(t);
}

QString plainDecimal(double d)
{
    if (d == 0)
        return QStringLiteral("0"); // also for -0
    // The shortest digits that read back as the same double, never in exponent form.
    return QLocale::c().toString(d, 'f', QLocale::FloatingPointShortest);
}

} // namespace

std::optional<double> DigitValue::number() const
{
    // kind() is the variant's index, so each case must get the alternative at that position;
    // std::get throws on a mismatch.
    switch (kind()) {
    case Kind::Int16: return std::get<qint16>(v_);
    case Kind::Int32: return std::get<qint32>(v_);
    case Kind::Double: return std::get<double>(v_);
    case Kind::Text: return readDecimal(std::get<QString>(v_));
    case Kind::Empty: break;
    }
    return std::nullopt;
}

bool DigitValue::equals(int k) const
{
    // An empty value has no number, so it is matched to 0 here; an empty text falls through and
    // equals nothing.
    if (kind() == Kind::Empty)
        return k == 0;
    const auto n = number();
    return n && *n == k;
}

bool DigitValue::isEmptyText() const
{
    return kind() == Kind::Empty || (kind() == Kind::Text && std::get<QString>(v_).isEmpty());
}

QString DigitValue::text() const
{
    // A text keeps its form: "007" stays "007" although number() reads 7.
    switch (kind()) {
    case Kind::Int16: return QString::number(std::get<qint16>(v_));
    case Kind::Int32: return QString::number(std::get<qint32>(v_));
    case Kind::Double: return plainDecimal(std::get<double>(v_));
    case Kind::Text: return std::get<QString>(v_);
    case Kind::Empty: break;
    }
    return {};
}
