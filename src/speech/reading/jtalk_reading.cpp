// jtalk_reading.cpp: a window of open_jtalk processes, each writing its analysis to a trace file.
#include "speech/reading/jtalk_reading.h"

#include "speech/reading/jtalk_process.h"
#include "speech/reading/jtalk_trace.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <deque>
#include <memory>

namespace tarvelo {
namespace {

// The speech itself is thrown away: a fast rate keeps the unused synthesis short.
const QStringList kAnalysisOnly = {QStringLiteral("-r"), QStringLiteral("4"), QStringLiteral("-ow"), QStringLiteral("/dev/null")};

constexpr int kProcessTimeoutMs = 30000;

} // namespace

std::vector<std::optional<QString>> JTalkReadings(const QStringList& texts, const QString& voiceFile)
{
    // One place per text, all nullopt: a text whose run fails simply keeps it, and the order of
    // `texts` holds.
    std::vector<std::optional<QString>> out(size_t(texts.size()));
    QTemporaryDir dir;
    if (!dir.isValid())
        return out;
    // One process per processor thread, but 8 at most: 4 threads give a window of 4, 16 give 8.
    const int window = std::clamp(QThread::idealThreadCount(), 1, 8);
    struct Run {
        qsizetype index;
        QString traceFile;
        std::unique_ptr<QProcess> process;
    };
    // Oldest run in front. Declared after `dir`, so on every return the processes are gone before
    // their folder is removed.
    std::deque<Run> running;
    const auto finish = [&](Run& run) {
        QProcess& p = *run.process;
        // The time limit counts from this wait, not from the start of the run, which may have been
        // working for a while already.
        if (!p.waitForFinished(kProcessTimeoutMs)) {
            p.kill();
            // Waits for the killed process to be gone before its QProcess is destroyed.
            p.waitForFinished();
            return;
        }
        // The trace is read only after a normal exit with code 0, so one left half written by a
        // crash is not taken for a reading.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return;
        QFile trace(run.traceFile);
        if (trace.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = trace.readAll();
            out[size_t(run.index)] = JTalkTraceReading(std::string_view(bytes.constData(), size_t(bytes.size())));
        }
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString textFile = dir.filePath(QStringLiteral("%1.txt").arg(i));
        if (!WriteJTalkText(textFile, texts[i]))
            continue;
        const QString traceFile = dir.filePath(QStringLiteral("%1.trace").arg(i));
        auto process = std::make_unique<QProcess>();
        StartJTalk(*process, JTalkCommandLine(voiceFile, kAnalysisOnly + QStringList{QStringLiteral("-ot"), traceFile}, textFile));
        if (!process->waitForStarted())
            return out; // no open_jtalk: nothing more will run either
        running.push_back({i, traceFile, std::move(process)});
        // With a window of 4, the fourth start waits for the oldest run, leaving three beside the
        // next one. A later run that ends sooner keeps its place until its turn.
        if (int(running.size()) >= window) {
            finish(running.front());
            running.pop_front();
        }
    }
    // Fewer runs than the window are left here, still to be waited for in order.
    for (Run& run : running)
        finish(run);
    return out;
}

} // namespace tarvelo
