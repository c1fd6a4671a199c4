// sndapi_kind_test.cpp: the path-ending rule that picks wave, MP3, MIDI or nothing.
#include "sound/snd_kind.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

struct KindCase {
    const char* path;
    SndKind kind;
};

class SndKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(SndKindTest, EndingDecidesKind)
{
    EXPECT_EQ(SndKindOf(QString::fromUtf8(GetParam().path)), GetParam().kind) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Endings, SndKindTest, testing::Values(
    KindCase{"/snd/x.wav", SndKind::Wave},
    KindCase{"/snd/x.WAV", SndKind::Wave},
    KindCase{"/snd/x.Mp3", SndKind::Mp3},
    KindCase{"/snd/x.mp3", SndKind::Mp3},
    KindCase{"/snd/x.mid", SndKind::Midi},
    KindCase{"/snd/x.MID", SndKind::Midi},
    KindCase{"/snd/発車.wav", SndKind::Wave},
    KindCase{"/snd/x.midi", SndKind::None},
    KindCase{"/snd/x.wav ", SndKind::None},   // three characters taken before trimming
    KindCase{"/snd/x.ogg", SndKind::None},
    KindCase{"/snd/x", SndKind::None},
    KindCase{"wav", SndKind::Wave},           // only the last three characters count
    KindCase{"/snd/xwav", SndKind::Wave},
    KindCase{"av", SndKind::None},
    KindCase{"", SndKind::None}));

} // namespace
} // namespace tarvelo
