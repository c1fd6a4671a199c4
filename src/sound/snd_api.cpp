// snd_api.cpp: the four sound channels and their rules: close first, kind by ending, then play.
#include "sound/snd_api.h"

#include "common/ui_wait.h"
#include "sound/channel_sound.h"
#include "sound/kind.h"
#include "sound/mixer.h"
#include "sound/mixer_feed.h"
#include "sound/soundfont.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace tarvelo {
namespace {

// A synchronous play gives up once the mixer has taken nothing from its sound for this long,
// so a stalled audio device cannot hold the program forever.
constexpr int kWaitMarginMs = 1000;

struct SndChannel {
    const char* name;
    std::unique_ptr<SndSound> sound;
    unsigned generation = 0; // counts closings, so a wait knows when its sound was replaced
};

std::array<SndChannel, kSoundChannels> g_channels{{{"S1", {}}, {"S2", {}}, {"S3", {}}, {"S4", {}}}};

// A channel is named by its alias, the executable's name followed by the channel name;
// aliases match whatever their letters' case.
QString alias(const QString& channel)
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + channel;
}

int channelIndex(const QString& channel)
{
    const QString wanted = alias(channel);
    for (int i = 0; i < kSoundChannels; ++i) {
        if (alias(QString::fromLatin1(g_channels[size_t(i)].name)).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void close(int index)
{
    SndChannel& channel = g_channels[size_t(index)];
    channel.sound.reset();
    ++channel.generation;
}

} // namespace

void SndPlay(const QString& path, const QString& channel, int16_t wait, int16_t pause)
{
    // Only a file that is there counts; an empty setting means no sound is wanted.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const int index = channelIndex(channel);
    if (index < 0)
        return;
    close(index);
    const SndKind kind = SndKindOf(path);
    if (kind == SndKind::None || !MixerOpen())
        return;
    std::unique_ptr<SndSound> sound = SndOpen(path, kind, index);
    if (!sound)
        return;
    SndChannel& slot = g_channels[size_t(index)];
    slot.sound = std::move(sound);
    if (!slot.sound->play() || wait == 0)
        return;
    // The sound streams on while the wait runs; it ends with the sound, or with its channel
    // being closed or given another sound by whatever ran meanwhile.
    const unsigned generation = slot.generation;
    const SndSound* playing = slot.sound.get();
    const bool toItsEnd = UiWaitUnlessInterrupted(std::numeric_limits<int>::max(), [index, generation, playing] {
        return g_channels[size_t(index)].generation != generation || !MixerPlaying(index)
            || playing->stalled(kWaitMarginMs);
    });
    if (!toItsEnd) {
        // Cut short (the console is being closed): the sound ends with its wait.
        if (g_channels[size_t(index)].generation == generation)
            close(index);
        return;
    }
    // A negative pause would have been an endless sleep; it pauses not at all.
    UiWaitUnlessInterrupted(std::max<int>(pause, 0));
}

void SndCloseAll()
{
    for (int i = 0; i < kSoundChannels; ++i)
        close(i);
}

bool SndIsOpen(const QString& channel)
{
    const int index = channelIndex(channel);
    return index >= 0 && g_channels[size_t(index)].sound != nullptr;
}

SndProgress SndChannelProgress(const QString& channel)
{
    const int index = channelIndex(channel);
    const SndSound* sound = index >= 0 ? g_channels[size_t(index)].sound.get() : nullptr;
    return sound ? sound->progress() : SndProgress{};
}

void SndPrepare(const QString& path)
{
    if (SndKindOf(path) == SndKind::Midi && QFileInfo(path).isFile())
        SndLoadSoundFont();
}

} // namespace tarvelo
