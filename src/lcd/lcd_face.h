// lcd_face.h: LcdFace, the LCD drawn into a device-pixel image: the next-stop pane and the fare pages.
#pragma once

#include "lcd/lcd_digits.h"
#include "lcd/lcd_fares.h"
#include "lcd/lcd_text.h"

#include <QFont>
#include <QImage>
#include <QRect>

namespace tarvelo::lcd {

enum class LcdMode { Blank, LampTest, Stop };

// Everything the face shows. nameTurn picks the second-language name shown (in turn).
struct LcdScene {
    LcdMode mode = LcdMode::Blank;
    LcdStop stop;
    int page = 0;
    int nameTurn = 0;
    int backlight = 2; // OFF, ON1, ON2: dim, bright, full
};

// The texts and numbers in the colours of a backlight mode.
QColor LcdColour(QRgb full, int backlight);

class LcdFace {
public:
    explicit LcdFace(qreal ratio = 1.0);

    qreal ratio() const { return image_.devicePixelRatio(); }
    void setRatio(qreal ratio);
    const QImage& image() const { return image_; }

    // The whole face, as a new stop needs it.
    void Draw(const LcdScene& scene);
    // The fare cells, the page mark and the second-language name only: what a turn of the pages
    // changes. The logical rectangle redrawn.
    QRect DrawTurn(const LcdScene& scene);

private:
    void drawTop(QPainter& p, const LcdScene& scene);
    void drawStop(QPainter& p, const LcdScene& scene);
    void drawSecondName(QPainter& p, const LcdScene& scene);
    void drawLegend(QPainter& p, const LcdScene& scene);
    void drawPage(QPainter& p, const LcdScene& scene);
    void drawCell(QPainter& p, const QRect& cell, const LcdFare& fare, const LcdScene& scene);

    QImage image_;
    int backdrop_ = -1; // the backlight the image's unchanging parts were drawn for
    LcdDigits digits_;
    LcdText text_;
};

} // namespace tarvelo::lcd
