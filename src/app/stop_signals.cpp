// stop_signals.cpp: the signal handlers and the self-pipe that wakes the event loop.
#include "app/stop_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tarvelo {
namespace {

constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

// Only what is safe in a handler: the next of these signals gets its default end, and the
// number goes into the pipe.
void onStopSignal(int signal)
{
    const int savedErrno = errno;
    setHandler(SIG_DFL);
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent)
{
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        if (read(g_pipe[0], &number, 1) == 1)
            emit stopRequested(number);
    });
    setHandler(onStopSignal);
}

StopSignals::~StopSignals()
{
    if (!notifier_)
        return;
    setHandler(SIG_DFL);
    delete notifier_;
    for (int& end : g_pipe)
        close(std::exchange(end, -1));
}

} // namespace tarvelo
