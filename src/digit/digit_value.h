// digit_value.h: the value a digit cell shows: empty, a 16- or 32-bit integer, a double or a text.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

class DigitValue {
public:
    enum class Kind { Empty, Int16, Int32, Double, Text };

    DigitValue() = default; // empty
    DigitValue(qint16 v) : v_(v) {}
    DigitValue(qint32 v) : v_(v) {}
    DigitValue(double v) : v_(v) {}
    DigitValue(const QString& t) : v_(t) {}
    DigitValue(const char* t) : v_(QString::fromUtf8(t)) {}

    Kind kind() const { return Kind(v_.index()); }

    // The number this value stands for: a number itself, or a text in plain decimal form
    // ("-12", "3.5", ".5", "7."). Blanks, signs other than a leading minus, separators and
    // exponents make a text no number.
    std::optional<double> number() const;

    // v equals k (k is 0 or -1): a number or numeric text equal to k, or empty when k is 0.
    bool equals(int k) const;
    // A text of length 0, or empty; a number never is.
    bool isEmptyText() const;
    bool isNumeric() const { return number().has_value(); }
    // A text unchanged; a number in its plain decimal form (5 -> "5", 2.5 -> "2.5").
    QString text() const;

    // Same kind and same value: the integer 0 and the text "0" are different values.
    bool operator==(const DigitValue& other) const { return v_ == other.v_; }

private:
    std::variant<std::monostate, qint16, qint32, double, QString> v_;
};
