// chimei_ctl.cpp: the stop-name control's properties, the layout of a name and the timer that steps its scroll.
#include "stopname/chimei_ctl.h"

#include "stopname/backed_picture.h"
#include "stopname/chimei_layout.h"
#include "stopname/dot16.h"
#include "stopname/glyph_cell.h"
#include "stopname/strip_window.h"

#include <algorithm>
#include <climits>

namespace tarvelo {

namespace {

constexpr QSize kWindowSize{36, stopname::kWindowHeight};
constexpr int kStripWidth = 37;
constexpr int kGlyphLeft = 2;
// A fresh control keeps the design colours of its strip until a value is set or stored.
constexpr Colour kDesignBackColor = 0x404040;
constexpr Colour kDesignForeColor = 0x80C0FF;
constexpr QSize kFlatWindowSize{35, 185};
constexpr QSize kRaisedWindowSize{37, 195};

} // namespace

ChimeiCtl_B::ChimeiCtl_B(QWidget* parent)
    : QWidget(parent),
      Picture1_(QSize(kStripWidth, stopname::kWindowHeight), kDesignBackColor, kDesignForeColor, devicePixelRatio()),
      Picture2_(new stopname::StripWindow(Picture1_, this)),
      Picture3_(stopname::blankScratchCell())
{
    sinceCreation_.start();
    clock_ = [this] { return sinceCreation_.elapsed(); };
    Picture2_->setObjectName(QStringLiteral("Picture2"));
    Picture2_->resize(kWindowSize);
    setWindowBackColor(Picture1_.backColor());
    resize(kWindowSize);
    scrollTimer_.setSingleShot(true);
    scrollTimer_.setTimerType(Qt::PreciseTimer);
    connect(&scrollTimer_, &QTimer::timeout, this, &ChimeiCtl_B::stepScroll);
}

void ChimeiCtl_B::applyStored(const Stored& stored)
{
    Picture1_.setBackColor(stored.BackColor.value_or(kDefaultBackColor));
    Picture1_.setForeColor(stored.ForeColor.value_or(kDefaultForeColor));
    Refresh();
    speed_ = stored.Speed.value_or(kDefaultSpeed);
    scrollStartWait_ = stored.ScrollStartWait.value_or(kDefaultScrollStartWait);
    mode_ = stored.Mode.value_or(kDefaultMode);
    appearance_ = stored.Appearance.value_or(kDefaultAppearance);
    fontMode_ = stored.FontMode.value_or(kDefaultFontMode);
    fontBold_ = stored.FontBold.value_or(kDefaultFontBold);
}

Colour ChimeiCtl_B::BackColor() const
{
    return Picture1_.backColor();
}

void ChimeiCtl_B::setBackColor(Colour c)
{
    Picture1_.setBackColor(c);
    setWindowBackColor(c);
    Refresh();
    emit propertyChanged(QStringLiteral("BackColor"));
}

Colour ChimeiCtl_B::ForeColor() const
{
    return Picture1_.foreColor();
}

void ChimeiCtl_B::setForeColor(Colour c)
{
    Picture1_.setForeColor(c);
    emit propertyChanged(QStringLiteral("ForeColor"));
}

void ChimeiCtl_B::Refresh()
{
    Picture2_->update();
}

void ChimeiCtl_B::setSpeed(qint16 v)
{
    catchUpScroll();
    speed_ = v;
    scheduleStep();
    emit propertyChanged(QStringLiteral("Speed"));
}

void ChimeiCtl_B::setScrollStartWait(qint32 v)
{
    catchUpScroll();
    scrollStartWait_ = v;
    scheduleStep();
    emit propertyChanged(QStringLiteral("ScrollStartWait"));
}

void ChimeiCtl_B::setMode(qint16 v)
{
    mode_ = v;
    emit propertyChanged(QStringLiteral("Mode"));
}

void ChimeiCtl_B::setAppearance(qint16 v)
{
    appearance_ = v;
    Picture1_.setBackColor(Picture1_.backColor());
    Picture2_->resize(v == 0 ? kFlatWindowSize : kRaisedWindowSize);
    Refresh();
    emit propertyChanged(QStringLiteral("Appearance"));
}

void ChimeiCtl_B::setFontMode(qint16 v)
{
    fontMode_ = v;
    emit propertyChanged(QStringLiteral("FontMode"));
}

void ChimeiCtl_B::setFontBold(bool v)
{
    fontBold_ = v;
    emit propertyChanged(QStringLiteral("FontBold"));
}

void ChimeiCtl_B::DrawDot16(int X, int Y, const QString& strText)
{
    const stopname::DotStyle style{ForeColor(), fontMode_, fontBold_};
    Picture1_.draw([this, X, Y, strText, style](QImage& strip) {
        stopname::DrawDot16(strip, Picture3_, X, Y, strText, style);
    });
    Refresh();
}

void ChimeiCtl_B::SetChimei(const QString& strText)
{
    Picture1_.erase();
    setWindowBackColor(BackColor());
    // A new name always ends the scroll of the previous one.
    scroll_.stop();
    scrollTimer_.stop();
    if (strText.isEmpty()) {
        moveStrip(0);
        Refresh();
        return;
    }
    // A name of odd byte length ends in a single byte; it takes a cell of its own, so that
    // the row is chosen by the cells actually drawn and the last one stays inside the strip.
    const QStringList units = stopname::chimeiUnits(strText);
    const auto u = int(units.size());
    const stopname::ChimeiLayout layout = stopname::chimeiLayout(u, mode_);
    Picture1_.setPictureHeight(layout.stripHeight);
    for (int k = 1; k <= u; ++k)
        DrawDot16(kGlyphLeft, layout.glyphTop(k), units[k - 1]);
    if (u < stopname::kScrollUnits) {
        moveStrip(0);
        Refresh();
        return;
    }
    if (speed_ == 0)
        setSpeed(1);
    // A hidden strip (the board's usually is) keeps its scroll paused instead of ticking.
    scroll_.start(clock_(), Picture2_->height(), layout.stripHeight, scrollStartWait_, !isVisible());
    moveStrip(scroll_.top());
    scheduleStep();
    Refresh();
}

const QImage& ChimeiCtl_B::stripImage() const
{
    return Picture1_.image();
}

QRect ChimeiCtl_B::stripGeometry() const
{
    return {QPoint(0, Picture2_->stripTop()), Picture1_.size()};
}

QSize ChimeiCtl_B::windowSize() const
{
    return Picture2_->size();
}

void ChimeiCtl_B::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    scroll_.resume(clock_());
    scheduleStep();
}

void ChimeiCtl_B::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    scroll_.advance(clock_(), speed_, scrollStartWait_);
    scroll_.pause(clock_());
    scrollTimer_.stop();
}

void ChimeiCtl_B::setWindowBackColor(Colour c)
{
    QPalette palette = Picture2_->palette();
    palette.setColor(QPalette::Window, toQColor(c));
    Picture2_->setPalette(palette);
}

void ChimeiCtl_B::stepScroll()
{
    catchUpScroll();
    lastStep_ = clock_();
    scheduleStep();
}

void ChimeiCtl_B::catchUpScroll()
{
    if (!scroll_.running())
        return;
    scroll_.advance(clock_(), speed_, scrollStartWait_);
    moveStrip(scroll_.top());
}

// The timer wakes when the window is next to show the strip elsewhere, not before: each
// visible step comes at its time, and between steps, out of sight or waiting, nothing runs.
void ChimeiCtl_B::scheduleStep()
{
    const std::optional<qint64> due = scroll_.nextStep(lastStep_, speed_, scrollStartWait_);
    if (!due) {
        scrollTimer_.stop();
        return;
    }
    const qint64 wait = std::clamp<qint64>(*due - clock_(), 0, INT_MAX);
    scrollTimer_.start(int(ownClock_ ? wait : std::min<qint64>(wait, stopname::ChimeiScroll::kFrameMs)));
}

void ChimeiCtl_B::moveStrip(int top)
{
    Picture2_->setStripTop(top);
}

} // namespace tarvelo
