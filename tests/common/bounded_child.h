// bounded_child.h: checks run in a child process, and tools run as programs, with a memory budget
// and a deadline: a reader that blocks on a pipe or reads an endless device fails its test instead
// of hanging it or eating the machine.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TARVELO_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVELO_TEST_ASAN 1
#endif
#endif

namespace tarvelo::test {

inline constexpr qint64 kChildBudget = qint64(512) << 20;
inline constexpr unsigned kChildSeconds = 20;

// Address space beyond what the process already has, so that a sanitizer's reserved shadow
// memory counts as used; and an alarm that ends it when the time is up.
inline void LimitThisProcess(qint64 budgetBytes, unsigned seconds)
{
    long long vmKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0)
            vmKb = std::stoll(line.substr(7));
    }
    const rlim_t limit = rlim_t(vmKb) * 1024 + rlim_t(budgetBytes);
    const rlimit r{limit, limit};
    ::setrlimit(RLIMIT_AS, &r);
    ::alarm(seconds);
}

// Runs checks (with gtest's expectations) in a child process of the test, passing when they do
// and within budget and time. A reader that regresses dies of the memory limit or the alarm.
template <typename Checks>
void ExpectBounded(Checks checks, qint64 budgetBytes = kChildBudget, unsigned seconds = kChildSeconds)
{
    // A fresh process, not a fork of one with Qt's threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LimitThisProcess(budgetBytes, seconds);
            // The child reports nothing itself: its failures go where the parent shows them.
            ::testing::TestPartResultArray results;
            {
                const ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
                checks();
            }
            int failures = 0;
            for (int i = 0; i < results.size(); ++i) {
                const ::testing::TestPartResult& r = results.GetTestPartResult(i);
                if (!r.failed())
                    continue;
                ++failures;
                std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?", r.line_number(), r.message());
            }
            std::fflush(nullptr);
            std::_Exit(failures ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

struct ToolRun {
    bool finished = false; // within the deadline
    int status = -1;       // exit code; -1 when it crashed or was killed
    QString out;
    QString err;
};

// A tool run as its users run it, given at most about 2 GB of memory and `ms` to finish.
inline ToolRun RunBoundedTool(const QString& program, const QStringList& arguments,
                              QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                              const QString& workingDirectory = QString(), int ms = 30000)
{
    QProcess p;
#ifdef TARVELO_TEST_ASAN
    // The sanitizer reserves far more address space than any limit on it would allow.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":hard_rss_limit_mb=2048"));
#else
    p.setChildProcessModifier([] {
        const rlimit r{rlim_t(2) << 30, rlim_t(2) << 30};
        ::setrlimit(RLIMIT_AS, &r);
    });
#endif
    p.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.start(program, arguments);
    ToolRun run;
    run.finished = p.waitForFinished(ms);
    if (!run.finished) {
        p.kill();
        p.waitForFinished();
    }
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// The same with the arguments as a shell takes them, so that printf can type bytes that are no
// UTF-8 (a QProcess would pass its arguments on as UTF-8 text).
inline ToolRun RunTypedTool(const QString& program, const char* arguments, const QString& workingDirectory,
                            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    return RunBoundedTool(QStringLiteral("/bin/sh"),
                          {"-c", QStringLiteral("exec \"$0\" %1").arg(QLatin1String(arguments)), program}, env,
                          workingDirectory);
}

} // namespace tarvelo::test
