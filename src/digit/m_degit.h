// m_degit.h: M_Degit, the segment-style number cell used for the fares, the clock and previews.
#pragma once

#include "common/colour.h"
#include "digit/digit_render.h"
#include "digit/digit_value.h"

#include <QImage>
#include <QWidget>

#include <optional>

class M_Degit : public QWidget {
    Q_OBJECT

public:
    // Values kept for an instance in its window layout, each under its property's name;
    // applyStored assigns them as they stand: no setter rules, no resizing, no redraw.
    struct Stored {
        std::optional<tarvelo::Colour> BaseForeColor;
        std::optional<tarvelo::Colour> DegitForeColor;
        std::optional<qint16> FillZero;
        std::optional<qint16> ZeroMode;
        std::optional<qint16> Shift;
        std::optional<qint16> Keta;
        std::optional<qint16> DegitSize;
        std::optional<qint16> DegitStyle;
        std::optional<DigitValue> Value;
        std::optional<bool> UserSet;
        std::optional<tarvelo::Colour> BackColor;
    };

    explicit M_Degit(QWidget* parent = nullptr);
    explicit M_Degit(const Stored& stored, QWidget* parent = nullptr);

    tarvelo::Colour BaseForeColor() const { return p_.BaseForeColor; }
    void setBaseForeColor(tarvelo::Colour c);
    tarvelo::Colour DegitForeColor() const { return p_.DegitForeColor; }
    void setDegitForeColor(tarvelo::Colour c);
    tarvelo::Colour BackColor() const { return p_.BackColor; }
    void setBackColor(tarvelo::Colour c);
    qint16 FillZero() const { return p_.FillZero; }
    void setFillZero(qint16 v);
    qint16 ZeroMode() const { return p_.ZeroMode; }
    void setZeroMode(qint16 v);
    qint16 Shift() const { return p_.Shift; }
    void setShift(qint16 v);
    qint16 Keta() const { return p_.Keta; }
    void setKeta(qint16 v);
    qint16 DegitSize() const { return p_.DegitSize; }
    void setDegitSize(qint16 v);
    qint16 DegitStyle() const { return p_.DegitStyle; }
    void setDegitStyle(qint16 v);
    const DigitValue& Value() const { return p_.Value; }
    void setValue(const DigitValue& v);
    bool UserSet() const { return userSet_; }
    void setUserSet(bool v);

    // Every position lit (nMode true) or every position unlit, whatever the zero and shift settings.
    void ResetDegit(bool nMode);

    // Fixed at creation from the platform; not stored.
    int CharExtra() const { return p_.CharExtra; }
    bool DigitBold() const { return p_.DigitBold; }

    void applyStored(const Stored& stored);
    // What the settings dialog leaves: stored as given, reported to nobody; redraw() shows it.
    void setSettingsDirect(qint16 zeroMode, qint16 shift, qint16 fillZero);
    void redraw();

    // The backing image the cell repaints from, in the device pixels of the screen it last painted on.
    const QImage& image() const { return image_; }
    QSize sizeHint() const override;

signals:
    void DblClick();
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitImage(qreal ratio);
    void fitToKeta();

    DigitRenderParams p_;
    DigitRenderParams drawn_; // what image_ shows
    bool userSet_ = true;
    QImage image_;
};
