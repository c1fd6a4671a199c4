// espeak_library.h: espeak-ng's functions, from the library loaded when speech is first set up.
#pragma once

#include <espeak-ng/speak_lib.h>

namespace tarvelo {

// espeak-ng and the sound server client under it take a few milliseconds to map, which every
// start would pay before its first line if the program were linked to it; it is loaded instead
// by the speech engine's set-up, which can run while the application starts (LoadEspeakAhead).
struct EspeakLibrary {
    decltype(&espeak_Initialize) Initialize;
    decltype(&espeak_Info) Info;
    decltype(&espeak_SetVoiceByFile) SetVoiceByFile;
    decltype(&espeak_SetVoiceByName) SetVoiceByName;
    decltype(&espeak_SetSynthCallback) SetSynthCallback;
    decltype(&espeak_SetParameter) SetParameter;
    decltype(&espeak_Synth) Synth;
};

// The library, loaded by the first call; nullptr when it is not installed or lacks a function.
const EspeakLibrary* Espeak();

} // namespace tarvelo
