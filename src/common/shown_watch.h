// shown_watch.h: tells when every one of a few windows has been shown and painted on screen.
#pragma once

#include <QObject>
#include <QSet>

#include <initializer_list>

class QWidget;
class QWindow;

namespace tarvelo {

// Watches top-level widgets from before they are shown. allShown() is emitted once, after the
// event that exposed the last of them has been handled, so that each is painted by then.
class ShownWatch : public QObject {
    Q_OBJECT
public:
    ShownWatch(std::initializer_list<QWidget*> windows, QObject* parent = nullptr);

signals:
    void allShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QWindow* window);
    void emitWhenDone();

    QSet<QObject*> waiting_; // widgets not yet shown, then their windows not yet exposed
    bool emitted_ = false;
};

// Ends the process with status 0 as soon as every one of `windows` is shown and painted, tearing
// nothing down and saving nothing: a start timed from outside ends where the start does.
void ExitWhenShown(std::initializer_list<QWidget*> windows);

} // namespace tarvelo
