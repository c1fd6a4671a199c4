// remote_bench.cpp: a StepForward call over the session bus until its StopChanged signal is back, beside
// an empty call's round trip on the same bus (the floor) and DispData itself.
// Run on a session bus: dbus-run-session -- remote_bench
#include "bench_app.h"
#include "board/board_layout.h"
#include "board/form1.h"
#include "console/frm_ctl.h"
#include "fare/data_io.h"
#include "fare/fare_file.h"
#include "options/option_store.h"
#include "remote/remote_names.h"
#include "remote/start_remote.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace tarvelo;

constexpr int kStops = 300;
const QString kFloorPath = QStringLiteral("/Floor");
const QString kFloorInterface = QStringLiteral("org.tarvelo.Floor");

// An object with a method that does nothing, on the console's connection and thread.
class Floor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarvelo.Floor")

public slots:
    void Nothing() {}
};

// Counts what comes back to the caller: answers to its calls and the console's stop changes.
class Arrivals : public QObject {
    Q_OBJECT

public:
    int answers = 0;
    int stops = 0;

public slots:
    void StopChanged(int, const QString&) { ++stops; }
};

// Serves the console, and the caller's connection, until done.
void serveUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A route of kStops stops with fares in all 84 cells, a console on the bus and a caller on a
// connection of its own.
struct BusConsole {
    BusConsole()
    {
        std::vector<FareRecord> records(kStops);
        for (int i = 0; i < kStops; ++i) {
            FareRecord& record = records[size_t(i)];
            record.Name = QByteArray("\x92\xe2") + QByteArray::number(i); // 停
            record.TicketNo = std::int16_t(std::min(i + 1, board::kCellCount));
            for (int k = 1; k <= board::kCellCount; ++k)
                record.Values[size_t(k - 1)] = std::int16_t(170 + 10 * ((i + k) % 60));
        }
        QFile file(dir.filePath("1.hy3"));
        if (file.open(QIODevice::WriteOnly))
            file.write(WriteFareFile(records));
        file.close();
        Options().setText(u"Text2(0)", dir.path());
        board.Form_Load();
        console.setLampWait([](int) {});
        ready = console.SetRoute("1", "1") == console::OpResult::Done
            && remote::StartRemoteOn(QDBusConnection::sessionBus(), console, board).remote
            && QDBusConnection::sessionBus().registerObject(kFloorPath, &floor, QDBusConnection::ExportAllSlots)
            && caller.connect(remote::kService, remote::kObjectPath, remote::kInterface, QStringLiteral("StopChanged"),
                              &arrivals, SLOT(StopChanged(int, QString)));
    }

    // Sends the call; its answer is counted when it comes.
    void send(const QString& path, const QString& interface, const QString& method)
    {
        auto* watcher = new QDBusPendingCallWatcher(
            caller.asyncCall(QDBusMessage::createMethodCall(remote::kService, path, interface, method)), &arrivals);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &arrivals, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            ++arrivals.answers;
        });
    }

    QTemporaryDir dir;
    board::Form1 board;
    console::frmCtl console{board};
    Floor floor;
    Arrivals arrivals;
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench-caller"));
    bool ready = false;
};

BusConsole* bus = nullptr; // made by main, once the application exists

bool busReady(benchmark::State& state)
{
    if (!bus->ready)
        state.SkipWithError("no session bus, or the console could not be published on it");
    return bus->ready;
}

// The floor: an empty method's round trip, to the console's thread and back.
void BM_EmptyCall(benchmark::State& state)
{
    if (!busReady(state))
        return;
    for (auto _ : state) {
        const int answered = bus->arrivals.answers;
        bus->send(kFloorPath, kFloorInterface, QStringLiteral("Nothing"));
        serveUntil([&] { return bus->arrivals.answers > answered; });
    }
}
BENCHMARK(BM_EmptyCall)->Unit(benchmark::kMicrosecond);

// The display update of a step alone, called directly.
void BM_DispData(benchmark::State& state)
{
    if (!busReady(state))
        return;
    int row = 0;
    for (auto _ : state)
        bus->console.DispData(row++ % kStops + 1);
}
BENCHMARK(BM_DispData)->Unit(benchmark::kMicrosecond);

// StepForward over the bus, until its StopChanged signal is back; its answer, which follows,
// is waited for outside the time.
void BM_StepForwardToStopChanged(benchmark::State& state)
{
    if (!busReady(state))
        return;
    for (auto _ : state) {
        if (dataIo().StopIndex + 1 >= dataIo().RowCount) {
            state.PauseTiming();
            bus->console.SetRoute("1", "1");
            state.ResumeTiming();
        }
        const int answered = bus->arrivals.answers;
        const int shown = bus->arrivals.stops;
        bus->send(remote::kObjectPath, remote::kInterface, QStringLiteral("StepForward"));
        // An answer comes after the signal: one without it is a refusal.
        serveUntil([&] { return bus->arrivals.stops > shown || bus->arrivals.answers > answered; });
        if (bus->arrivals.stops == shown) {
            state.SkipWithError("the step was refused");
            return;
        }
        state.PauseTiming();
        serveUntil([&] { return bus->arrivals.answers > answered; });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StepForwardToStopChanged)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvelo::RunWindowBenchmarks(argc, argv, [] {
        auto console = std::make_shared<BusConsole>();
        bus = console.get();
        return std::shared_ptr<void>(console);
    });
}

#include "remote_bench.moc"
