// lcd_digits.h: LcdDigits, the LCD's dot digits on whole device pixels, each glyph drawn once per size and colours, then copied.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <unordered_map>

class QPainter;

namespace tarvelo::lcd {

class LcdDigits {
public:
    explicit LcdDigits(qreal ratio) : ratio_(ratio) {}

    // The width in logical pixels of a number in dots of `dot`: 5 dots a digit, one between digits.
    static int Width(const QString& digits, int dot);
    // The digits ("*" lights every dot, as the lamp test does) centred in box, over `back`.
    void Draw(QPainter& p, const QString& digits, const QRect& box, int dot, QRgb fore, QRgb back);

private:
    const QImage& glyph(char16_t c, int dot, QRgb fore, QRgb back);

    qreal ratio_;
    std::unordered_map<quint64, QImage> glyphs_;
};

} // namespace tarvelo::lcd
