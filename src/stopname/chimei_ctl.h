// chimei_ctl.h: ChimeiCtl_B, the board's vertical dot-matrix stop-name strip.
#pragma once

#include "common/colour.h"
#include "stopname/backed_picture.h"
#include "stopname/chimei_scroll.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace tarvelo {

namespace stopname {
class StripWindow;
}

// A window (Picture2) through which a strip (Picture1) shows the stop name written top to
// bottom; names of seven units or more are drawn on a taller strip that scrolls upward.
class ChimeiCtl_B : public QWidget {
    Q_OBJECT

public:
    // The values a container keeps for the control; a missing one takes its default.
    struct Stored {
        std::optional<Colour> BackColor{};
        std::optional<Colour> ForeColor{};
        std::optional<qint16> Speed{};
        std::optional<qint32> ScrollStartWait{};
        std::optional<qint16> Mode{};
        std::optional<qint16> Appearance{};
        std::optional<qint16> FontMode{};
        std::optional<bool> FontBold{};
    };
    // Milliseconds from any fixed start; the scroll is paced by it.
    using Clock = std::function<qint64()>;

    // The value of each property when nothing is stored for it.
    static constexpr Colour kDefaultBackColor = 0x808080;
    static constexpr Colour kDefaultForeColor = 0x00BEFF;
    static constexpr qint16 kDefaultSpeed = 5;
    static constexpr qint32 kDefaultScrollStartWait = 1500;
    static constexpr qint16 kDefaultMode = 2;
    static constexpr qint16 kDefaultAppearance = 1;
    static constexpr qint16 kDefaultFontMode = 0;
    static constexpr bool kDefaultFontBold = false;

    explicit ChimeiCtl_B(QWidget* parent = nullptr);

    // Assigns the stored values as they are: the window is neither resized nor recoloured
    // and no change is reported (a stored BackColor still repaints the empty strip).
    void applyStored(const Stored& stored);

    Colour BackColor() const;
    void setBackColor(Colour c);
    Colour ForeColor() const;
    void setForeColor(Colour c);
    // Repaints the strip and the window from the strip's backing image.
    void Refresh();
    qint16 Speed() const { return speed_; }
    void setSpeed(qint16 v);
    qint32 ScrollStartWait() const { return scrollStartWait_; }
    void setScrollStartWait(qint32 v);
    void DrawDot16(int X, int Y, const QString& strText);
    // Shows a stop name (the empty text clears the strip) and returns at once; a long name
    // scrolls from then on, and any scroll of the previous name ends here.
    void SetChimei(const QString& strText);
    qint16 Mode() const { return mode_; }
    void setMode(qint16 v);
    qint16 Appearance() const { return appearance_; }
    void setAppearance(qint16 v);
    qint16 FontMode() const { return fontMode_; }
    void setFontMode(qint16 v);
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool v);

    // What the strip shows: its backing image (in the device pixels of its screen), and where
    // it sits in the window.
    const QImage& stripImage() const;
    QRect stripGeometry() const;
    QSize windowSize() const;
    bool scrolling() const { return scroll_.running(); }

    // A clock from outside (a test's, a tool's) may move at any pace, not with the time the
    // timer waits, so while it paces the scroll the timer looks at it every display frame.
    void setClock(Clock clock)
    {
        clock_ = std::move(clock);
        ownClock_ = false;
    }

signals:
    void propertyChanged(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setWindowBackColor(Colour c);
    void stepScroll();
    // Runs the passes due by now and shows where they leave the strip.
    void catchUpScroll();
    void scheduleStep();
    void moveStrip(int top);

    stopname::BackedPicture Picture1_;
    stopname::StripWindow* Picture2_;
    QImage Picture3_;
    qint16 speed_ = kDefaultSpeed;
    qint32 scrollStartWait_ = kDefaultScrollStartWait;
    qint16 mode_ = kDefaultMode;
    qint16 appearance_ = kDefaultAppearance;
    qint16 fontMode_ = kDefaultFontMode;
    bool fontBold_ = kDefaultFontBold;

    stopname::ChimeiScroll scroll_;
    QTimer scrollTimer_;
    qint64 lastStep_ = 0; // clock time of the last step the timer ran
    QElapsedTimer sinceCreation_;
    Clock clock_;
    bool ownClock_ = true;
};

} // namespace tarvelo
