// start_options.h: the program's command line and the scale it starts at, set before the application exists.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo {

struct StartOptions {
    bool help = false;
    std::optional<double> scale; // --scale F, for this run only
    // --exit-when-shown, for tests: end as soon as both windows are shown, without the closing
    // question or saving the settings, so that a whole start can be timed from outside.
    bool exitWhenShown = false;
};

struct StartParse {
    std::optional<StartOptions> options;
    QString error; // why the command line is wrong, when options is unset
};

// The arguments after the program's name.
StartParse ParseStartOptions(const QStringList& arguments);

// The QT_SCALE_FACTOR that draws at `scale` on top of the one already in the environment
// (empty or not a positive number: none).
QByteArray ScaleFactorFor(const QByteArray& environment, double scale);

// Called first thing in main. Answers --help and wrong usage with the exit status to end with;
// otherwise sets the scale of this run (--scale, else the remembered one) for the application
// about to be made, hands the options to `applied` when given, and returns nothing. Programs
// started from this one see the environment as it was.
std::optional<int> ApplyStartOptions(int argc, char** argv, StartOptions* applied = nullptr);

} // namespace tarvelo
