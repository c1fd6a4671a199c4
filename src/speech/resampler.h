// resampler.h: changes the sample rate of a mono 16-bit stream, block by block.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvelo {

// Linear interpolation is plenty for speech; the state carries over between blocks so
// that a stream cut into blocks sounds as it would whole.
class SpeechResampler {
public:
    SpeechResampler(int inRate, int outRate);

    // Appends the resampled samples of one block to out.
    void run(const int16_t* in, int count, std::vector<int16_t>& out);

    int inRate() const { return inRate_; }

private:
    int inRate_;
    double step_;
    double phase_ = 0.0; // position of the next output sample, from the last input sample kept
    int16_t last_ = 0;
};

} // namespace tarvelo
