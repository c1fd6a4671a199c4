// module.h: mdlM_Tape, the announcement script of the route, its position and its speech.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace tarvelo {

// Decides once, at the end of the console's creation, whether voice synthesis is offered,
// and shows it in the announcement group ("音合使用可" / "音合使用不可").
void TapeInit();

// Loads folder + route + "tp.csv" in place of the previous script and puts the position
// before the first entry, and the author's readings (folder + "readings.csv") with it.
// Fails silently, disabling the announcement group.
void TapeLoad(const QString& folder, const QString& route);

// One step forward or back, with its pre-announcement sound and the entry's speech.
void TapeNext();
void TapeBack();

int32_t TapePos();
int32_t TapeCount();

// Link and Flag of entry k; 0 outside 1..TapeCount.
int16_t TapeLink(int32_t k);
int16_t TapeFlag(int32_t k);

// Speaks entry k (1..TapeCount) in place of whatever is being spoken.
void TapeSpeak(int32_t k);

// Text of entry k; empty outside 1..TapeCount.
QString TapeText(int32_t k);

// True when TapeInit found a usable speech engine.
bool VoiceAvailable();

// Cuts the current speech.
void TapeStop();

// The voice dialog "音声の調節", over the console window.
void TapeAdjust(QWidget* owner);

// Drops the speech engine at shutdown.
void TapeRelease();

} // namespace tarvelo
