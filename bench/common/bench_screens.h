// bench_screens.h: benchmarks run on two offscreen screens side by side, a plain one and one of ratio 2.
#pragma once

#include <QtGlobal>

class QScreen;

namespace tarvelo {

// Runs the benchmarks the command line asks for in an offscreen application with both screens.
int RunOnTwoScreens(int argc, char** argv);

// The screen of that pixel ratio, or null.
QScreen* ScreenOfRatio(qreal ratio);

} // namespace tarvelo
