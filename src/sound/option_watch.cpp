// option_watch.cpp: follows the ten sound options and prepares each sound they name.
#include "sound/option_watch.h"

#include "options/option_store.h"
#include "sound/snd_api.h"

namespace tarvelo {
namespace {

bool isSoundOption(QStringView name)
{
    return name.startsWith(u"txtSelectSound(");
}

} // namespace

void SndWatchOptions(OptionStore& options)
{
    // the sound options as the table has them (there is no txtSelectSound(2))
    for (const OptionInfo& info : OptionTable())
        if (isSoundOption(info.name))
            SndPrepare(options.text(info.name));
    QObject::connect(&options, &OptionStore::valueChanged, &options, [&options](const QString& name) {
        if (isSoundOption(name))
            SndPrepare(options.text(name));
    });
}

} // namespace tarvelo
