// sndapi_kind_test.cpp: the path-ending rule that picks wave, MP3, MIDI or nothing.
#include "sound/kind.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Each row pairs a path with the kind that SndKindOf must give it, and the parameterized test
// makes one comparison per row. The paths are plain strings that the test never creates on disk,
// so the answer has to come from the text alone.
struct KindCase {
    const char* name;
    const char* path;
    SndKind kind;
};

class SndKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(SndKindTest, EndingDecidesKind)
{
    EXPECT_EQ(SndKindOf(QString::fromUtf8(GetParam().path)), GetParam().kind) << GetParam().path;
}

// The last argument names each test after its row, so row names must be unique and hold only
// letters, digits and underscores, as GoogleTest requires; wav and WAV differ by case alone.
INSTANTIATE_TEST_SUITE_P(Endings, SndKindTest, testing::Values(
    KindCase{"wav", "/snd/x.wav", SndKind::Wave},
    KindCase{"WAV", "/snd/x.WAV", SndKind::Wave},
    KindCase{"Mp3", "/snd/x.Mp3", SndKind::Mp3},
    KindCase{"mp3", "/snd/x.mp3", SndKind::Mp3},
    KindCase{"mid", "/snd/x.mid", SndKind::Midi},
    KindCase{"MID", "/snd/x.MID", SndKind::Midi},
    KindCase{"japanese_name", "/snd/発車.wav", SndKind::Wave},
    KindCase{"midi", "/snd/x.midi", SndKind::None},
    KindCase{"trailing_blank", "/snd/x.wav ", SndKind::None},   // three characters taken before trimming
    KindCase{"ogg", "/snd/x.ogg", SndKind::None},
    KindCase{"no_extension", "/snd/x", SndKind::None},
    KindCase{"bare_wav", "wav", SndKind::Wave},           // only the last three characters count
    KindCase{"wav_without_dot", "/snd/xwav", SndKind::Wave},
    KindCase{"two_characters", "av", SndKind::None},
    KindCase{"empty", "", SndKind::None}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvelo
