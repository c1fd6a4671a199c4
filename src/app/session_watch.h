// session_watch.h: the ends and checkpoints that come from outside the console: the session manager and the stop signals.
#pragma once

#include <QObject>

#include <functional>

namespace tarvelo {

class Program;

// Watches the application for the session manager: its save request, a checkpoint or the
// start of a logout alike, saves the settings and leaves the program running, nothing asked;
// its end (the Quit it sends) ends the program as the session end does (SessionEnding, asking
// only where a platform's quit request lets the user answer). Stop signals (Stop) end it
// without asking, with the exit status 128 + the signal's number. An end waits for a lamp
// test to finish, and cuts a sound played to its end short.
class SessionWatch final : public QObject {
    Q_OBJECT

public:
    explicit SessionWatch(Program& program);
    ~SessionWatch() override;

    void Stop(int signal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void whenFree(const std::function<void()>& end);

    Program& program_;
};

} // namespace tarvelo
