// audio_module.cpp: the audio engine module's one export, the table of its functions.
#include "sound/audio_engine.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const tarvelo::AudioEngine* tarvelo_audio_engine()
{
    using namespace tarvelo;
    static const AudioEngine engine{
        &MixerOpen,     &MixerClose,    &MixerRate,        &MixerChannels,    &MixerAddTap,
        &MixerRemoveTap, &MixerFeed,    &MixerHalt,        &MixerPlaying,     &SndOpenSource,
        &SndLoadSoundFont, &SndSoundFontState, &ReadSpeechWave,
    };
    return &engine;
}
