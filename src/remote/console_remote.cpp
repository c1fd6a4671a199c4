// console_remote.cpp: the remote calls run through the console's operations, their refusals as bus errors.
#include "remote/console_remote.h"

#include "board/board_kind.h"
#include "board/form1.h"
#include "common/excerpt.h"
#include "common/message.h"
#include "console/frm_ctl.h"
#include "console/keypad_entry.h"
#include "fare/data_io.h"
#include "remote/cell_texts.h"
#include "remote/console1_adaptor.h"
#include "remote/remote_names.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QList>
#include <QPushButton>
#include <QTimer>

namespace tarvelo::remote {
namespace {

using console::OpResult;

// Keeps the texts of the message boxes shown during its life instead of showing them: a
// remote caller reports them itself, and a box would wait for a click that nobody makes.
class MessageCapture final : public ScopedMessageSink {
public:
    bool show(const Message& message) override
    {
        messages_.append(message);
        return false; // a question nobody sees is answered "No"
    }
    QString text() const
    {
        QStringList texts;
        for (const Message& m : messages_)
            texts.append(m.text);
        return texts.join(u'\n');
    }
    // Shows the kept boxes once the call has been answered, for the operator at the screen.
    void showAfterTheCall(QObject* context) const
    {
        for (const Message& m : messages_)
            QTimer::singleShot(0, context, [m] { ShowMessage(m); });
    }

private:
    QList<Message> messages_;
};

const QString kBusyText = QStringLiteral("the console takes no input now (a lamp test, a sound played to its end or an open dialog)");
// By direction: 0 back, 1 forward.
const QString kStepDisabled[] = {
    QStringLiteral("データ戻し is disabled: no route is set yet, or the display is cleared"),
    QStringLiteral("データ送り is disabled: no route is set yet, or the display is cleared"),
};
const QString kTapeDisabled = QStringLiteral(
    "the announcement buttons are disabled: the route has no announcement script, there is no voice, or the display is cleared");

} // namespace

ConsoleRemote::ConsoleRemote(console::frmCtl& console, board::Form1& board)
    : QObject(&console), console_(console), board_(board)
{
    RegisterFareTexts();
    new Console1Adaptor(this);
    connect(&console, &console::frmCtl::stopChanged, this,
            [this](int row) { emit StopChanged(row - 1, dataIo().fareTable()[row].Name); });
    connect(&console, &console::frmCtl::routeChanged, this,
            [this](const QString& route, int) { emit RouteChanged(route, dataIo().RowCount); });
}

ConsoleRemote::~ConsoleRemote()
{
    if (!bus_)
        return;
    bus_->unregisterService(kService);
    bus_->unregisterObject(kObjectPath);
}

QString ConsoleRemote::Publish(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return QStringLiteral("there is no session bus (%1)").arg(bus.lastError().message());
    QDBusConnection connection = bus;
    if (!connection.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors))
        return QStringLiteral("the object %1 is already registered on this connection").arg(kObjectPath);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = connection.interface()->registerService(
        kService, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        bus_ = connection;
        return {};
    }
    connection.unregisterObject(kObjectPath);
    if (reply.isValid())
        return QStringLiteral("another Tarvelo already runs on this session bus (it holds %1)").arg(kService);
    return QStringLiteral("the session bus refused the name %1 (%2)").arg(kService, reply.error().message());
}

OpResult ConsoleRemote::run(const std::function<OpResult()>& op, const QString& disabled)
{
    // A dialog takes the interface's input without a wait of the console's own; its controls
    // are disabled meanwhile, but that is no reason to call the control unavailable.
    const OpResult result = QApplication::activeModalWidget() ? OpResult::Busy : op();
    if (result == OpResult::Busy)
        sendErrorReply(kBusy, kBusyText);
    else if (result == OpResult::Disabled)
        sendErrorReply(kUnavailable, disabled);
    return result;
}

void ConsoleRemote::invalidArgument(const QString& message)
{
    sendErrorReply(kInvalidArgument, message);
}

bool ConsoleRemote::SetRoute(const QString& route, const QString& section)
{
    if (!console::KeypadDigits(route, console::kRouteDigits)) {
        invalidArgument(QStringLiteral("route: \"%1\" is not a route number of up to %2 digits")
                            .arg(Excerpt(route), QString::number(console::kRouteDigits)));
        return false;
    }
    if (!console::KeypadDigits(section, console::kSectionDigits)) {
        invalidArgument(QStringLiteral("section: \"%1\" is not a section of up to %2 digits")
                            .arg(Excerpt(section), QString::number(console::kSectionDigits)));
        return false;
    }
    MessageCapture messages;
    const OpResult result = run([&] { return console_.SetRoute(route, section); },
                                QStringLiteral("リセット is disabled while the display is cleared"));
    if (result == OpResult::Failed)
        sendErrorReply(kRouteRefused, messages.text());
    return result == OpResult::Done;
}

bool ConsoleRemote::step(int direction)
{
    return run([&] { return console_.Step(direction); }, kStepDisabled[direction]) == OpResult::Done;
}

bool ConsoleRemote::StepForward()
{
    return step(1);
}

bool ConsoleRemote::StepBack()
{
    return step(0);
}

void ConsoleRemote::SetLateNight(bool on)
{
    run([&] { return console_.SetLateNight(on); }, QStringLiteral("深夜料金 is disabled"));
}

void ConsoleRemote::SetDisplayCleared(bool cleared)
{
    run([&] { return console_.SetDisplayClear(cleared); }, QStringLiteral("表示消去 is disabled: no route is set yet"));
}

void ConsoleRemote::TapeNext()
{
    run([this] { return console_.TapeStep(1); }, kTapeDisabled);
}

void ConsoleRemote::TapeBack()
{
    run([this] { return console_.TapeStep(0); }, kTapeDisabled);
}

void ConsoleRemote::TapeStop()
{
    run([this] { return console_.TapeStopSpeech(); }, kTapeDisabled);
}

void ConsoleRemote::SetBacklight(int mode)
{
    if (mode < 0 || mode > 2) {
        invalidArgument(QStringLiteral("mode: %1 is none of 0 (OFF), 1 (ON1) and 2 (ON2)").arg(mode));
        return;
    }
    // A panel picture that fails to load is the operator's to see, but its box must not hold up the
    // caller's answer: it comes after the call.
    MessageCapture messages;
    run([&] { return console_.SetBacklight(mode); }, QStringLiteral("the backlight buttons are disabled"));
    messages.showAfterTheCall(this);
}

void ConsoleRemote::SetBoardKind(const QString& kind)
{
    const std::optional<board::BoardKind> chosen = board::BoardKindFromName(kind);
    if (!chosen) {
        invalidArgument(QStringLiteral("kind: \"%1\" is none of led and lcd").arg(Excerpt(kind)));
        return;
    }
    // As on the menu, kept for the next start; a file that cannot be written keeps the choice
    // for this run only, and the caller has nothing to do about it.
    board::SaveBoardKind(*chosen);
    board::BoardChoice::instance().chooseKind(*chosen);
}

QString ConsoleRemote::Route() const
{
    return dataIo().RouteText;
}

int ConsoleRemote::Section() const
{
    return dataIo().SectionNo;
}

int ConsoleRemote::StopIndex() const
{
    // The stop index of the run starts at 0; only a loaded route gives it a meaning.
    return dataIo().RowCount > 0 ? dataIo().StopIndex : -1;
}

int ConsoleRemote::RowCount() const
{
    return dataIo().RowCount;
}

QString ConsoleRemote::StopName() const
{
    return dataIo().RowCount > 0 ? dataIo().fareTable()[dataIo().StopIndex + 1].Name : QString();
}

bool ConsoleRemote::LateNight() const
{
    return console_.lateNight();
}

bool ConsoleRemote::DisplayCleared() const
{
    return console_.Check1()->isChecked();
}

QStringList ConsoleRemote::Cells() const
{
    return CellTexts(board_);
}

QString ConsoleRemote::BoardKind() const
{
    return board::BoardKindName(board::BoardChoice::instance().kind());
}

FareTexts ConsoleRemote::Fares() const
{
    return lcd_ ? ShownFareTexts(*lcd_) : FareTexts();
}

} // namespace tarvelo::remote

