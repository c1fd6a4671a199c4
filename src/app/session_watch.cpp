// session_watch.cpp: the session manager's save request and end, and the stop signals, turned into the program's checkpoint and end.
#include "app/session_watch.h"

#include "app/startup.h"
#include "common/ui_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace tarvelo {

SessionWatch::SessionWatch(Program& program) : program_(program)
{
    qApp->installEventFilter(this);
#if QT_CONFIG(sessionmanager)
    // Nothing in the request tells a checkpoint from a logout: either way the settings are
    // saved, and only the session's end ends the program.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { program_.SessionCheckpoint(); },
            Qt::DirectConnection);
#endif
}

SessionWatch::~SessionWatch() = default;

void SessionWatch::Stop(int signal)
{
    whenFree([this, signal] {
        program_.SessionEnding(false);
        QCoreApplication::exit(128 + signal);
    });
}

bool SessionWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != qApp || event->type() != QEvent::Quit)
        return false;
    // Taken here, or Qt would close the windows itself and the console ask its question.
    whenFree([this, mayAsk = event->spontaneous()] { program_.SessionEnding(mayAsk); });
    return true;
}

void SessionWatch::whenFree(const std::function<void()>& end)
{
    if (!UiWaits().busy()) {
        end();
        return;
    }
    UiWaits().interrupt(); // a sound played to its end ends now; a lamp test runs its time
    connect(&UiWaits(), &UiWaitState::ended, this, [this, end] { whenFree(end); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace tarvelo
