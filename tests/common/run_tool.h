// run_tool.h: a tool run to its end (xdotool, wmctrl, import), for the tests that drive a real program under an X server.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo::test {

// The standard output of a tool run to its end, or nothing when it fails or takes too long.
inline std::optional<QByteArray> RunTool(const QString& tool, const QStringList& arguments, int timeoutMs = 10000)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace tarvelo::test
