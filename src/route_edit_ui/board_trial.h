// board_trial.h: BoardTrial, "ボードで確認": the saved route set on the running simulator over its session-bus remote.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

namespace tarvelo {

class BoardTrial : public QObject {
    Q_OBJECT
public:
    explicit BoardTrial(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // A simulator holds the remote's name on the bus.
    bool simulatorRunning() const;
    // Sets the route on the simulator from its first stop and steps on to stop `stop` (0-based),
    // as the bus would have come there: every fare cell shows that stop's fares. Answers with
    // finished().
    void setRoute(const QString& route, int stop);
    // Starts the simulator in `folder`, where with no data folders set it reads the route's
    // files, then sets the route once its remote is on the bus; false when it could not start.
    bool startSimulator(const QString& program, const QString& folder, const QString& route, int stop);

signals:
    // An empty error once the board shows the stop; else the simulator's message.
    void finished(const QString& error);

private:
    void stepTo(int stop);
    void call(const QString& method, const QVariantList& arguments, std::function<void()> then);

    QDBusConnection bus_;
};

} // namespace tarvelo
