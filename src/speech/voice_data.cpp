// voice_data.cpp: finds the voice files from the program's own location; nothing is fetched at run time.
#include "speech/voice_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace tarvelo {
namespace {

// Finds the Mei voice files under a folder worked out from the program's own location, unless
// another folder has been set. The table's keys form the file names, and its order must follow the
// MeiStyle enum, since a style is used directly as an index.
constexpr std::array kStyles = std::to_array<MeiStyleInfo>({
    {MeiStyle::Normal, "normal", u"Mei（標準）"},
    {MeiStyle::Happy, "happy", u"Mei（喜び）"},
    {MeiStyle::Bashful, "bashful", u"Mei（恥じらい）"},
    {MeiStyle::Angry, "angry", u"Mei（怒り）"},
    {MeiStyle::Sad, "sad", u"Mei（悲しみ）"},
});

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot give the folder, so the link to the running
    // executable is resolved instead; canonicalPath() leaves out the file name.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

std::span<const MeiStyleInfo> MeiStyles()
{
    return kStyles;
}

const MeiStyleInfo& MeiStyleOf(MeiStyle style)
{
    return kStyles[size_t(style)];
}

QString MeiVoiceFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    // A program in /opt/x/bin gives /opt/x/share/tarvelo/voice/mei.
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/tarvelo/voice/mei"));
}

void SetMeiVoiceFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QString MeiVoiceFile(MeiStyle style)
{
    const QString path = MeiVoiceFolder() + QStringLiteral("/mei_%1.htsvoice").arg(QLatin1String(MeiStyleOf(style).key));
    return QFileInfo(path).isFile() ? path : QString();
}

bool MeiInstalled()
{
    return !MeiVoiceFile(MeiStyle::Normal).isEmpty();
}

QString MeiAttribution()
{
    return QStringLiteral("音声「Mei」© 2009-2013 名古屋工業大学 (Nagoya Institute of Technology), "
                          "MMDAgent Project Team. クリエイティブ・コモンズ 表示 3.0 (CC BY 3.0) の下で利用しています。");
}

} // namespace tarvelo
