// console_remote.h: ConsoleRemote, the console's operations and state as the session bus's object /Console.
#pragma once

#include "remote/fare_texts.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarvelo::board {
class Form1;
}
namespace tarvelo::lcd {
class LcdWindow;
}
namespace tarvelo::console {
class frmCtl;
enum class OpResult;
}

namespace tarvelo::remote {

// The object behind the interface org.tarvelo.Console1 (docs/org.tarvelo.Console1.xml, whose
// generated adaptor calls these members). Each method does what its console control does;
// a call the console does not take now is answered with the error that says why.
class ConsoleRemote : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(QString Route READ Route)
    Q_PROPERTY(int Section READ Section)
    Q_PROPERTY(int StopIndex READ StopIndex)
    Q_PROPERTY(int RowCount READ RowCount)
    Q_PROPERTY(QString StopName READ StopName)
    Q_PROPERTY(bool LateNight READ LateNight)
    Q_PROPERTY(bool DisplayCleared READ DisplayCleared)
    Q_PROPERTY(QStringList Cells READ Cells)
    Q_PROPERTY(QString BoardKind READ BoardKind)
    Q_PROPERTY(tarvelo::remote::FareTexts Fares READ Fares)

public:
    // A child of the console; it lives as long as the console does.
    ConsoleRemote(console::frmCtl& console, board::Form1& board);
    // Leaves the bus it was published on.
    ~ConsoleRemote() override;

    // Registers /Console and takes the service name on bus; on failure, why not (and the bus
    // is left as it was), otherwise an empty text.
    QString Publish(const QDBusConnection& bus);
    // The LCD whose page Fares gives; without it Fares is empty.
    void setLcd(const lcd::LcdWindow* lcd) { lcd_ = lcd; }

    bool SetRoute(const QString& route, const QString& section);
    bool StepForward();
    bool StepBack();
    void SetLateNight(bool on);
    void SetDisplayCleared(bool cleared);
    void TapeNext();
    void TapeBack();
    void TapeStop();
    void SetBacklight(int mode);
    // "led" or "lcd": the board shown, at once and for the next start, as on the board's menu.
    void SetBoardKind(const QString& kind);

    QString Route() const;
    int Section() const;
    int StopIndex() const; // -1 before the first route
    int RowCount() const;
    QString StopName() const;
    bool LateNight() const;
    bool DisplayCleared() const;
    QStringList Cells() const;
    QString BoardKind() const;
    FareTexts Fares() const;

signals:
    void StopChanged(int stopIndex, const QString& stopName);
    void RouteChanged(const QString& route, int rowCount);

private:
    // Runs op unless a dialog holds the interface, and answers a refusal with its error;
    // `disabled` says which control is disabled, and when it is.
    console::OpResult run(const std::function<console::OpResult()>& op, const QString& disabled);
    bool step(int direction);
    void invalidArgument(const QString& message);

    console::frmCtl& console_;
    board::Form1& board_;
    const lcd::LcdWindow* lcd_ = nullptr;
    std::optional<QDBusConnection> bus_; // once published
};

} // namespace tarvelo::remote
