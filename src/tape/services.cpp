// services.cpp: the announcement module's services, wired to the companion library, sound player and voice.
#include "tape/services.h"

#include "companion/Trv4Res.h"
#include "sound/snd_api.h"
#include "speech/voice.h"

#include <utility>

namespace tarvelo {
namespace {

TapeServices& installed()
{
    static TapeServices services = DefaultTapeServices();
    return services;
}

} // namespace

TapeServices DefaultTapeServices()
{
    return TapeServices{
        [] { return GetOsInfo(); },
        [](const QString& path, const QString& channel, int16_t wait, int16_t pause) {
            SndPlay(path, channel, wait, pause);
        },
        []() -> std::unique_ptr<SpeechEngine> { return SpeechVoice::create(); },
    };
}

TapeServices SetTapeServices(TapeServices services)
{
    return std::exchange(installed(), std::move(services));
}

const TapeServices& CurrentTapeServices()
{
    return installed();
}

} // namespace tarvelo
