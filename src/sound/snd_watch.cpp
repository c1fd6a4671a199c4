// snd_watch.cpp: follows the eleven sound options and prepares each sound they name.
#include "sound/snd_watch.h"

#include "options/option_store.h"
#include "sound/snd_api.h"

namespace tarvelo {
namespace {

constexpr int kSoundOptions = 11;

QString soundOption(int index)
{
    return QStringLiteral("txtSelectSound(%1)").arg(index);
}

} // namespace

void SndWatchOptions(OptionStore& options)
{
    for (int i = 0; i < kSoundOptions; ++i)
        SndPrepare(options.text(soundOption(i)));
    QObject::connect(&options, &OptionStore::valueChanged, &options, [&options](const QString& name) {
        if (name.startsWith(u"txtSelectSound("))
            SndPrepare(options.text(name));
    });
}

} // namespace tarvelo
