// x11_session.h: the real program under an X server and a window manager: started, driven by real X events
// through xdotool, read back from screenshots; the fixture of the X11 session tests.
#pragma once

#include "../digit/cell_reader.h"
#include "common/run_tool.h"
#include "common/wait_for.h"

#include "board/board_layout.h"
#include "console/console_layout.h"
#include "digit/digit_text.h"
#include "digit/m_degit.h"
#include "fare/data_io.h"
#include "options/option_layout.h"
#include "options/option_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace tarvelo::test {

inline const QString kConsoleTitle = QStringLiteral("集中操作盤");
inline const QString kBoardTitle = QStringLiteral("Tarvelo - 型番:tarvelo");
inline const QString kQuestionTitle = QStringLiteral("Tarveloの終了確認");
inline const QString kOptionsTitle = QStringLiteral("オプション");

// A control of a layout table: its name, its container (empty: the window) and its place there.
struct Placed {
    QString name;
    QString container;
    QRect geometry;
};

// The centre of a control in its window, the places of its containers added.
inline QPoint centreOf(const std::vector<Placed>& rows, const QString& name)
{
    QPoint centre;
    bool own = true;
    for (QString at = name; !at.isEmpty();) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Placed& r) { return r.name == at; });
        if (row == rows.end())
            break;
        centre += own ? row->geometry.center() : row->geometry.topLeft();
        own = false;
        at = row->container;
    }
    return centre;
}

inline QPoint consoleControl(std::u16string_view name)
{
    std::vector<Placed> rows;
    for (const ControlRow& row : console::ConsoleControls())
        rows.push_back({row.name.toString(), row.parent.toString(), row.geometry});
    return centreOf(rows, QString::fromStdU16String(std::u16string(name)));
}

inline QPoint dialogControl(QStringView name)
{
    std::vector<Placed> rows;
    for (const ControlRow& row : OptionDialogControls())
        rows.push_back({row.name.toString(), row.parent.toString(), row.geometry});
    return centreOf(rows, name.toString());
}

// Where the window manager maps and moves the top-level frames, as xev sees it on the root
// window from before a start on.
class FrameLog {
public:
    FrameLog()
    {
        // line-buffered, so that what it saw can be read while it runs
        xev_.start(QStringLiteral("stdbuf"), {"-oL", "xev", "-root", "-event", "substructure"});
        EXPECT_TRUE(xev_.waitForStarted());
        QThread::msleep(300); // until it watches the root window
    }
    ~FrameLog()
    {
        xev_.kill();
        xev_.waitForFinished(5000);
    }

    // The places of frame `id`: where it was when first mapped, then every place it went.
    std::vector<QPoint> placesFromMapping(const QString& id)
    {
        // no event loop runs here: what xev wrote comes in through the waits
        while (xev_.waitForReadyRead(300))
            seen_ += QString::fromLatin1(xev_.readAllStandardOutput());
        const QRegularExpression event(QStringLiteral(
            R"(^(\w+) event,[^\n]*\n\s+event 0x[0-9a-f]+, window (0x[0-9a-f]+)(?:, \((-?\d+),(-?\d+)\))?)"),
            QRegularExpression::MultilineOption);
        std::vector<QPoint> places;
        std::optional<QPoint> last;
        bool mapped = false;
        for (auto it = event.globalMatch(seen_); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(2) != id)
                continue;
            if (m.captured(1) == QLatin1String("MapNotify") && !mapped && last) {
                mapped = true;
                places.push_back(*last);
            }
            if (m.hasCaptured(3) && !m.captured(3).isEmpty()) {
                last = QPoint(m.captured(3).toInt(), m.captured(4).toInt());
                if (mapped)
                    places.push_back(*last);
            }
        }
        return places;
    }

private:
    QProcess xev_;
    QString seen_;
};

class X11Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"openbox", "xdotool", "wmctrl", "xwininfo", "import", "xev", "stdbuf"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X server (ctest runs this test under xvfb-run)";
        windowManager.start(QStringLiteral("openbox"), {});
        // openbox takes seconds to come up on a machine busy with a parallel test run
        ASSERT_TRUE(waitFor([] { return RunTool("wmctrl", {"-m"}).has_value(); }, 30000)) << "no window manager";
        // The settings file lives beside the executable: a copy of it, with the library it finds
        // beside itself, in a folder of the test's own.
        executable = home.filePath(QStringLiteral("tarvelo"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELO_EXECUTABLE), executable));
        const QString companion = QStringLiteral(TARVELO_COMPANION);
        ASSERT_TRUE(QFile::copy(companion, home.filePath(QFileInfo(companion).fileName())));
    }

    void TearDown() override
    {
        for (QProcess* process : {&program, &windowManager}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    void startProgram()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        // xkbcommon reads the X server's counted key names with strndup, past no terminator:
        // strict string checks of a sanitizer build would take that for an overread
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + ":strict_string_checks=0");
        program.setProcessEnvironment(env);
        // with no data folders set, routes are read from the current folder
        program.setWorkingDirectory(QStringLiteral(TARVELO_SAMPLES));
        program.start(executable, {});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(waitFor([this] { return window(kConsoleTitle) && window(kBoardTitle); }, 20000))
            << "the windows did not appear: " << program.readAllStandardError().toStdString();
        // until the window manager has framed and placed the console
        std::optional<QRect> last;
        int still = 0;
        ASSERT_TRUE(waitFor(
            [&] {
                const std::optional<QRect> now = geometry(kConsoleTitle);
                still = now == last ? still + 1 : 0;
                last = now;
                return still >= 5;
            },
            10000));
    }

    void endWithYes()
    {
        ASSERT_TRUE(RunTool("wmctrl", {"-c", kConsoleTitle}));
        ASSERT_TRUE(waitFor([this] { return window(kQuestionTitle).has_value(); }, 10000)) << "no closing question";
        ASSERT_TRUE(RunTool("xdotool", {"windowactivate", "--sync", *window(kQuestionTitle), "key", "Return"}));
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }

    std::optional<QString> window(const QString& title) const
    {
        const auto found = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
        if (!found || found->trimmed().isEmpty())
            return std::nullopt;
        return QString::fromLatin1(found->trimmed().split('\n').first());
    }

    // A window's client area on the screen.
    std::optional<QRect> geometry(const QString& title) const
    {
        const std::optional<QString> id = window(title);
        return id ? geometryOf(*id) : std::nullopt;
    }

    static std::optional<QRect> geometryOf(const QString& id)
    {
        const auto info = RunTool("xwininfo", {"-id", id});
        if (!info)
            return std::nullopt;
        QHash<QByteArray, int> values;
        for (const QByteArray& line : info->split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                values.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed().toInt());
        }
        return QRect(values.value("Absolute upper-left X"), values.value("Absolute upper-left Y"),
                     values.value("Width"), values.value("Height"));
    }

    // The window manager's frame around a window.
    std::optional<QString> frameOf(const QString& title) const
    {
        const std::optional<QString> id = window(title);
        const auto tree = id ? RunTool("xwininfo", {"-id", *id, "-tree"}) : std::nullopt;
        if (!tree)
            return std::nullopt;
        const QRegularExpressionMatch parent =
            QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(QString::fromLatin1(*tree));
        return parent.hasMatch() ? std::optional(parent.captured(1)) : std::nullopt;
    }

    // Keys typed into the console, as xdotool names them.
    void type(const QStringList& keys)
    {
        const std::optional<QString> console = window(kConsoleTitle);
        ASSERT_TRUE(console);
        ASSERT_TRUE(RunTool("xdotool", QStringList{"windowactivate", "--sync", *console, "key"} + keys));
    }

    void click(const QString& title, QPoint inWindow)
    {
        const std::optional<QRect> area = geometry(title);
        ASSERT_TRUE(area) << title.toStdString();
        const QPoint at = area->topLeft() + inWindow;
        ASSERT_TRUE(RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    }

    QImage screenshot() const
    {
        const auto png = RunTool("import", {"-window", "root", "png:-"});
        return png ? QImage::fromData(*png, "PNG") : QImage();
    }

    // What the 84 fare cells show, read from the screen.
    std::vector<QString> cellsShown() const
    {
        const QImage shot = screenshot();
        const std::optional<QRect> board = geometry(kBoardTitle);
        std::vector<QString> shown;
        if (shot.isNull() || !board)
            return shown;
        for (int k = 1; k <= 84; ++k)
            shown.push_back(ReadCell(shot.copy(board::cellRect(k).translated(board->topLeft())), cellParams));
        return shown;
    }

    // True when label 1 shows any white, its colour at the start.
    bool labelShown() const
    {
        const QImage shot = screenshot();
        const std::optional<QRect> board = geometry(kBoardTitle);
        if (shot.isNull() || !board)
            return false;
        const QRect label = board::labelRect(1).translated(board->topLeft());
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                if (IsColour(shot.pixel(x, y), 0x00FFFFFF))
                    return true;
        return false;
    }

    // The cells as the board draws them at the start.
    DigitRenderParams startUpCells() const
    {
        const M_Degit probe;
        const OptionStore options;
        DigitRenderParams p = ParamsOf(probe);
        p.DegitStyle = 1;
        p.BaseForeColor = options.colour(u"Command8(1)");
        p.DegitForeColor = options.colour(u"Command8(2)");
        return p;
    }

    // What the cells show at a stop of sample route 1.
    std::vector<QString> faresAt(int stop) const
    {
        DataIo route;
        EXPECT_TRUE(route.LoadFareFile(QStringLiteral(TARVELO_SAMPLES "/1.hy3"), 1));
        const FareRow& row = route.fareTable()[stop];
        std::vector<QString> expected;
        for (int k = 1; k <= 84; ++k)
            expected.push_back(DisplayedText(DigitValue(qint16(row.Values[k])), cellParams.Keta, 0, 0, 0)
                                   .rightJustified(cellParams.Keta));
        return expected;
    }

    QTemporaryDir home;
    QString executable;
    QProcess windowManager;
    QProcess program;
    const DigitRenderParams cellParams = startUpCells();
};

} // namespace tarvelo::test
