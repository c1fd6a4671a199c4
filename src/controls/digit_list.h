// digit_list.h: DigitList, one of the console's narrow route and section lists of the digits "0".."9".
#pragma once

#include <QWidget>

namespace tarvelo {

// Shows one digit at a time, like a list box one row high: the selected digit highlighted,
// or, while nothing is selected, the digit it would select in grey. A click selects the
// digit shown; once one is selected, a click in the upper half selects the digit before it
// and in the lower half the digit after it; the mouse wheel and the arrow keys step likewise.
class DigitList : public QWidget {
    Q_OBJECT

public:
    explicit DigitList(QWidget* parent = nullptr);

    // -1 while nothing is selected, else the selected digit.
    int ListIndex() const { return index_; }
    // The selected item's text, empty while nothing is selected.
    QString selectedText() const;
    // Selects a digit (or nothing, -1) without reporting a click.
    void setListIndex(int index);

signals:
    // The user selected a digit.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(int by);

    int index_ = -1;
    int wheelDelta_ = 0;
};

} // namespace tarvelo
