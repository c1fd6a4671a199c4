// route_edit_bench.cpp: the route editor on the 301-stop sample: opening and checking its three files, one fare cell edited until the view has drawn it, and the editor's memory with the route open.
#include "common/outside_file.h"
#include "resident_memory.h"
#include "route_edit/route_checks.h"
#include "route_edit/route_files.h"
#include "route_edit_ui/route_window.h"
#include "route_edit_ui/spoken_readings.h"
#include "speech/settings.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const QString kRoute = QStringLiteral(TARVELO_SAMPLES_DIR "/301.hy3");

// The floor: the three files' bytes read through the opening rule, nothing made of them.
void BM_ReadFilesFloor(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* name : {"/301.hy3", "/301tp.csv", "/readings.csv"}) {
            tarvelo::OutsideFile file(QStringLiteral(TARVELO_SAMPLES_DIR) + QLatin1String(name));
            benchmark::DoNotOptimize(file.readAll(64 << 20));
        }
    }
}
BENCHMARK(BM_ReadFilesFloor)->Unit(benchmark::kMillisecond);

void BM_OpenAndCheck301(benchmark::State& state)
{
    for (auto _ : state) {
        const tarvelo::RouteOpen open = tarvelo::OpenRoute(kRoute);
        if (!open.data) {
            state.SkipWithError("the sample did not open");
            return;
        }
        benchmark::DoNotOptimize(tarvelo::CheckRoute(*open.data, QStringLiteral("301")));
    }
}
BENCHMARK(BM_OpenAndCheck301)->Unit(benchmark::kMillisecond);

// The voice chosen in a configuration folder of the benchmark's own: espeak-ng, whose reader
// works in this process, so that no Open JTalk runs beside what is measured (Open JTalk's
// readings are made in processes of their own, outside the editor's memory).
void chooseEspeak()
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    tarvelo::SpeechSettings espeak;
    espeak.engine = tarvelo::SpeechKind::Espeak;
    tarvelo::SaveSpeechSettings(espeak);
}

// The window on the fares page of the 301-stop route, drawn once, its readings worked out.
struct OpenWindow {
    bool espeak = (chooseEspeak(), true); // before the window reads the voice settings
    tarvelo::RouteWindow window;
    QTableView* fares = nullptr;

    OpenWindow()
    {
        window.resize(1000, 640);
        if (!window.openFile(kRoute))
            return;
        window.show();
        if (!QTest::qWaitFor([&] { return window.spokenReadings().isSettled(); }, 60000))
            return;
        window.pages()->setCurrentIndex(tarvelo::RouteWindow::FaresPage);
        fares = window.view(tarvelo::RouteWindow::FaresPage);
        fares->setCurrentIndex(fares->model()->index(150, 40));
        fares->scrollTo(fares->currentIndex());
        QApplication::processEvents();
        fares->viewport()->repaint();
    }
};

// Counts the paint events of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// One fare typed into a cell of the middle of the table, until the view has drawn it: the edit,
// then the event loop's turn that paints what it marked.
void BM_FareEditShown(benchmark::State& state)
{
    OpenWindow open;
    if (!open.fares) {
        state.SkipWithError("the sample did not open, or its readings were not made");
        return;
    }
    QAbstractItemModel* model = open.fares->model();
    const QModelIndex cell = model->index(150, 40);
    PaintCount painted(open.fares->viewport());
    int fare = 200;
    for (auto _ : state) {
        fare = fare == 200 ? 210 : 200;
        const int before = painted.paints;
        if (!model->setData(cell, fare, Qt::EditRole))
            state.SkipWithError("the edit was refused");
        QApplication::processEvents();
        if (painted.paints == before)
            state.SkipWithError("the view drew nothing");
    }
}
BENCHMARK(BM_FareEditShown)->Unit(benchmark::kMillisecond);

// For comparison: the whole visible table drawn again.
void BM_FaresRepaint(benchmark::State& state)
{
    OpenWindow open;
    if (!open.fares) {
        state.SkipWithError("the sample did not open, or its readings were not made");
        return;
    }
    for (auto _ : state)
        open.fares->viewport()->repaint();
}
BENCHMARK(BM_FaresRepaint)->Unit(benchmark::kMillisecond);

// The process's memory with the route open in the window, each page drawn, and the same window
// on a new route (the base the route's share is seen against).
void BM_EditorResident(benchmark::State& state)
{
    for (auto _ : state) {
        chooseEspeak();
        tarvelo::RouteWindow empty;
        empty.show();
        QApplication::processEvents();
        const int64_t base = tarvelo::ResidentBytes();
        OpenWindow open;
        if (!open.fares) {
            state.SkipWithError("the sample did not open, or its readings were not made");
            return;
        }
        for (int page = 0; page < 3; ++page) {
            open.window.pages()->setCurrentIndex(page);
            QApplication::processEvents();
            open.window.repaint();
        }
        state.counters["resident_MB"] = double(tarvelo::ResidentBytes()) / (1 << 20);
        state.counters["base_MB"] = double(base) / (1 << 20);
    }
}
BENCHMARK(BM_EditorResident)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
