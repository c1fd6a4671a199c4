// stop_signals.h: SIGTERM, SIGINT and SIGHUP brought into the event loop as a request to stop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tarvelo {

// For its lifetime, catches SIGTERM (a system shutting down, kill), SIGINT (Ctrl+C) and SIGHUP
// (a closed terminal). The handler does nothing but write the signal's number into a pipe;
// stopRequested comes from the event loop. A second of them ends the program at once, as if
// none were caught. One at a time in a process.
class StopSignals final : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

signals:
    void stopRequested(int signal);

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tarvelo
