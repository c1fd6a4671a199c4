// wave.cpp: trimming the quiet start and end of synthesized speech.
#include "speech/wave.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace tarvelo {
namespace {

// Trims speech in place by finding the outermost samples louder than the level and erasing the
// quiet beyond the stretch to keep. That stretch is given in milliseconds and converted at the
// wave's rate, a negative one counting as 0.
std::ptrdiff_t samplesOf(const SpeechWave& wave, int ms)
{
    return std::ptrdiff_t(size_t(wave.rate) * size_t(std::max(0, ms)) / 1000);
}

} // namespace

void TrimLeadingSilence(SpeechWave& wave, int keepMs, int level)
{
    const auto loud = [level](int16_t s) { return std::abs(int(s)) > level; };
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), loud);
    // At 16000 Hz with 50 ms kept, 1000 quiet samples lose their first 200.
    wave.samples.erase(wave.samples.begin(), first - std::min(samplesOf(wave, keepMs), first - wave.samples.begin()));
}

int TrimTrailingSilence(SpeechWave& wave, int keepMs, int level)
{
    const auto loud = [level](int16_t s) { return std::abs(int(s)) > level; };
    // Speech that is quiet throughout counts whole.
    const auto quiet = std::find_if(wave.samples.rbegin(), wave.samples.rend(), loud) - wave.samples.rbegin();
    const std::ptrdiff_t kept = std::min(samplesOf(wave, keepMs), quiet);
    wave.samples.erase(wave.samples.end() - (quiet - kept), wave.samples.end());
    return wave.rate > 0 ? int(kept * 1000 / wave.rate) : 0;
}

} // namespace tarvelo
