// shown_watch.cpp: follows each widget to its window and waits for that window's first exposure.
#include "common/shown_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace tarvelo {

ShownWatch::ShownWatch(std::initializer_list<QWidget*> windows, QObject* parent)
    : QObject(parent)
{
    // All are counted before any is checked, so that one already on screen ends no wait early.
    for (QWidget* widget : windows)
        waiting_.insert(widget);
    for (QWidget* widget : windows) {
        if (QWindow* window = widget->windowHandle(); window && widget->isVisible()) {
            waiting_.remove(widget);
            watchWindow(window);
        } else {
            // The window of a widget not yet shown may not exist: it is looked for at its Show.
            widget->installEventFilter(this);
        }
    }
}

void ShownWatch::watchWindow(QWindow* window)
{
    if (window->isExposed()) {
        emitWhenDone();
        return;
    }
    waiting_.insert(window);
    window->installEventFilter(this);
}

bool ShownWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && waiting_.remove(watched)) {
        auto* widget = static_cast<QWidget*>(watched);
        widget->removeEventFilter(this);
        watchWindow(widget->windowHandle());
    } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (window->isExposed() && waiting_.remove(window)) {
            window->removeEventFilter(this);
            emitWhenDone();
        }
    }
    return false;
}

void ShownWatch::emitWhenDone()
{
    if (!waiting_.isEmpty() || emitted_)
        return;
    emitted_ = true;
    // Queued: the exposure that ends the wait is painted before anyone hears of it.
    QTimer::singleShot(0, this, &ShownWatch::allShown);
}

void ExitWhenShown(std::initializer_list<QWidget*> windows)
{
    auto* watch = new ShownWatch(windows, QCoreApplication::instance());
    QObject::connect(watch, &ShownWatch::allShown, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

} // namespace tarvelo
