// wave.cpp: trimming the quiet start of synthesized speech.
#include "speech/wave.h"

#include <algorithm>
#include <cstdlib>

namespace tarvelo {

void TrimLeadingSilence(SpeechWave& wave, int keepMs, int level)
{
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), [level](int16_t s) { return std::abs(int(s)) > level; });
    const auto keep = std::ptrdiff_t(size_t(wave.rate) * size_t(std::max(0, keepMs)) / 1000);
    wave.samples.erase(wave.samples.begin(), first - std::min(keep, first - wave.samples.begin()));
}

} // namespace tarvelo
