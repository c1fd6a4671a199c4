// m_degit.cpp: the digit cell's properties, their rules, its creation, reset and repaint.
#include "digit/m_degit.h"

#include "common/device_pixels.h"
#include "digit/digit_size.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

struct PlatformLook {
    int charExtra;
    bool bold;
};

// The older platforms (the 9x family, major version 4) drew the faces plain with one extra
// pixel of spacing; this platform is neither, so the faces are bold with no extra spacing.
PlatformLook PlatformDigitLook()
{
    return {0, true};
}

constexpr tarvelo::Colour kDesignBackground = 0x808080;

} // namespace

M_Degit::M_Degit(QWidget* parent) : M_Degit(Stored{}, parent) {}

M_Degit::M_Degit(const Stored& stored, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    const PlatformLook look = PlatformDigitLook();
    // The first drawing happens before any property is set: Keta 0 paints the background only.
    p_.Keta = 0;
    p_.Value = QStringLiteral("0");
    p_.BackColor = kDesignBackground;
    p_.CharExtra = look.charExtra;
    p_.DigitBold = look.bold;
    // A default cell's size until its container places it.
    const DigitSizeClass size = SizeClassOf(0);
    resize(4 * size.digitWidth, size.cellHeight);
    redraw();
    DigitRenderParams defaults;
    defaults.CharExtra = look.charExtra;
    defaults.DigitBold = look.bold;
    p_ = defaults;
    applyStored(stored);
}

void M_Degit::setBaseForeColor(tarvelo::Colour c)
{
    p_.BaseForeColor = c;
    redraw();
    emit propertyChanged(QStringLiteral("BaseForeColor"));
}

void M_Degit::setDegitForeColor(tarvelo::Colour c)
{
    p_.DegitForeColor = c;
    redraw();
    emit propertyChanged(QStringLiteral("DegitForeColor"));
}

void M_Degit::setBackColor(tarvelo::Colour c)
{
    p_.BackColor = c;
    redraw();
    emit propertyChanged(QStringLiteral("BackColor"));
}

void M_Degit::setFillZero(qint16 v)
{
    p_.FillZero = std::min(v, p_.Keta);
    emit propertyChanged(QStringLiteral("FillZero"));
}

void M_Degit::setZeroMode(qint16 v)
{
    p_.ZeroMode = v >= 4 ? qint16(0) : v;
    emit propertyChanged(QStringLiteral("ZeroMode"));
}

void M_Degit::setShift(qint16 v)
{
    p_.Shift = std::max<qint16>(std::min<qint16>(v, p_.Keta - 1), 0);
    emit propertyChanged(QStringLiteral("Shift"));
}

void M_Degit::setKeta(qint16 v)
{
    p_.Keta = (v <= 0 || v > 15) ? qint16(4) : v;
    fitToKeta();
    redraw();
    emit propertyChanged(QStringLiteral("Keta"));
}

void M_Degit::setDegitSize(qint16 v)
{
    p_.DegitSize = (v >= 1 && v <= 3) ? v : qint16(0);
    fitToKeta();
    redraw();
    emit propertyChanged(QStringLiteral("DegitSize"));
}

void M_Degit::setDegitStyle(qint16 v)
{
    p_.DegitStyle = v;
    redraw();
    emit propertyChanged(QStringLiteral("DegitStyle"));
}

void M_Degit::setValue(const DigitValue& v)
{
    p_.Value = v;
    redraw();
    emit propertyChanged(QStringLiteral("Value"));
}

void M_Degit::setUserSet(bool v)
{
    userSet_ = v;
    emit propertyChanged(QStringLiteral("UserSet"));
}

void M_Degit::ResetDegit(bool nMode)
{
    const qint16 shift = p_.Shift, zeroMode = p_.ZeroMode, fillZero = p_.FillZero;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(nMode ? QString(std::max<qint16>(p_.Keta, 0), u'8') : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

void M_Degit::applyStored(const Stored& s)
{
    p_.BaseForeColor = s.BaseForeColor.value_or(p_.BaseForeColor);
    p_.DegitForeColor = s.DegitForeColor.value_or(p_.DegitForeColor);
    p_.FillZero = s.FillZero.value_or(p_.FillZero);
    p_.ZeroMode = s.ZeroMode.value_or(p_.ZeroMode);
    p_.Shift = s.Shift.value_or(p_.Shift);
    p_.Keta = s.Keta.value_or(p_.Keta);
    p_.DegitSize = s.DegitSize.value_or(p_.DegitSize);
    p_.DegitStyle = s.DegitStyle.value_or(p_.DegitStyle);
    p_.Value = s.Value.value_or(p_.Value);
    userSet_ = s.UserSet.value_or(userSet_);
    p_.BackColor = s.BackColor.value_or(p_.BackColor);
}

void M_Degit::setSettingsDirect(qint16 zeroMode, qint16 shift, qint16 fillZero)
{
    p_.ZeroMode = zeroMode;
    p_.Shift = shift;
    p_.FillZero = fillZero;
}

void M_Degit::redraw()
{
    // Asking the widget for its screen's ratio costs more than drawing a cell, so a redraw keeps
    // the ratio the image has; a paint on a screen of another ratio draws the cell afresh.
    fitImage(image_.isNull() ? devicePixelRatio() : image_.devicePixelRatio());
    RenderDigits(image_, p_);
    drawn_ = p_;
    update();
}

QSize M_Degit::sizeHint() const
{
    const DigitSizeClass size = SizeClassOf(p_.DegitSize);
    return {std::max<int>(p_.Keta, 1) * size.digitWidth, size.cellHeight};
}

void M_Degit::fitToKeta()
{
    const DigitSizeClass size = SizeClassOf(p_.DegitSize);
    resize(p_.Keta * size.digitWidth, size.cellHeight);
}

// The backing image follows the cell's size; what it showed stays, new area shows the background.
// It holds the device pixels of a ratio: given another one, the cell draws afresh what it
// showed, at the new ratio.
void M_Degit::fitImage(qreal ratio)
{
    if (image_.devicePixelRatio() != ratio) {
        image_ = tarvelo::DeviceImage(size(), ratio);
        RenderDigits(image_, drawn_);
        return;
    }
    if (image_.size() == tarvelo::ToDevice(size(), ratio))
        return;
    QImage fitted = tarvelo::DeviceImage(size(), ratio);
    fitted.fill(tarvelo::toQColor(p_.BackColor));
    if (!image_.isNull()) {
        QPainter p(&fitted);
        p.drawImage(0, 0, image_);
    }
    image_ = fitted;
}

void M_Degit::paintEvent(QPaintEvent*)
{
    fitImage(devicePixelRatio());
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void M_Degit::resizeEvent(QResizeEvent*)
{
    fitImage(devicePixelRatio());
}

void M_Degit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the left button opens what a double-click opens; the others stay free.
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}
