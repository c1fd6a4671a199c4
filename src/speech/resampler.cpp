// resampler.cpp: linear interpolation between input samples, carried across blocks.
#include "speech/resampler.h"

namespace tarvelo {

SpeechResampler::SpeechResampler(int inRate, int outRate)
    : inRate_(inRate), step_(double(inRate) / double(outRate))
{
}

void SpeechResampler::run(const int16_t* in, int count, std::vector<int16_t>& out)
{
    if (count <= 0)
        return;
    // Positions count from last_ (0) through in[0] (1) to in[count-1] (count).
    auto at = [&](int i) { return i == 0 ? last_ : in[i - 1]; };
    double t = phase_;
    while (t < double(count)) {
        const int i = int(t);
        const double f = t - i;
        out.push_back(int16_t(double(at(i)) * (1.0 - f) + double(at(i + 1)) * f));
        t += step_;
    }
    phase_ = t - double(count);
    last_ = in[count - 1];
}

} // namespace tarvelo
