// painted_buttons.h: colour buttons, graphical option buttons and option buttons with wrapped captions, painted here.
#pragma once

#include "common/colour.h"

#include <QPushButton>
#include <QRadioButton>

namespace tarvelo {

// A caption-less button whose face shows the colour it holds.
class ColourButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColourButton(QWidget* parent = nullptr);

    Colour colour() const { return colour_; }
    void setColour(Colour c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour colour_ = 0;
};

// A graphical option button: pressed in while it is the chosen one of its group; its caption is
// centred and wraps at blanks (ideographic ones too) or between ideographs.
class TabButton : public QPushButton {
    Q_OBJECT

public:
    TabButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An option button whose caption wraps within the button's width; the indicator stands by its first line.
class WrappedRadio : public QRadioButton {
    Q_OBJECT

public:
    WrappedRadio(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace tarvelo
