// services.h: the outside services the announcement module calls, replaceable by tests.
#pragma once

#include "speech/engine.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace tarvelo {

struct TapeServices {
    // The running system's name as CP932 bytes (the companion library's GetOsInfo).
    std::function<QByteArray()> osInfo;
    // Plays a sound file on a sound channel (SndPlay).
    std::function<void(const QString& path, const QString& channel, int16_t wait, int16_t pause)> sndPlay;
    // Creates the speech engine; nullptr when it cannot be created.
    std::function<std::unique_ptr<SpeechEngine>()> createEngine;
};

// The services of the program: the companion library, the sound player and the voice engine.
TapeServices DefaultTapeServices();

// Installs services for the announcement module; returns the previous ones.
TapeServices SetTapeServices(TapeServices services);

// The services in use.
const TapeServices& CurrentTapeServices();

} // namespace tarvelo
