// first_midi_sound.cpp: the first MIDI sound of a fresh player, as a run with a MIDI stop sound set has it:
// the soundfont readied in the background as soon as the options name the sound (SndPrepare), the
// player idle with no device open, then SndPlay. Prints the milliseconds from SndPlay to the first
// audible sample leaving the mixer; sndapi_bench starts it afresh for each of its measurements.
#include "first_sound.h"
#include "sound/midi_bytes.h"
#include "sound/snd_api.h"
#include "sound/soundfont.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stop.mid"));
    QFile file(path);
    const QByteArray note = tarvelo::MidiNote();
    if (!file.open(QIODevice::WriteOnly) || file.write(note) != note.size()) {
        std::fprintf(stderr, "first_midi_sound: the MIDI file could not be written\n");
        return 1;
    }
    file.close();

    tarvelo::SndPrepare(path);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (tarvelo::SndSoundFontState() == tarvelo::SndFontState::Loading
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (tarvelo::SndSoundFontState() != tarvelo::SndFontState::Ready) {
        std::fprintf(stderr, "first_midi_sound: no soundfont (scripts/setup installs fluid-soundfont-gm)\n");
        return 1;
    }
    const double heard = tarvelo::bench::TimeToFirstSound(
        [&] { tarvelo::SndPlay(path, QStringLiteral("S1"), 0, 0); }, std::chrono::seconds(5));
    if (heard < 0) {
        std::fprintf(stderr, "first_midi_sound: the sound never reached the mixer output (no audio device?)\n");
        return 1;
    }
    std::printf("%.3f\n", heard * 1000);
    return 0;
}
