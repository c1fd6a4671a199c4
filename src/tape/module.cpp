// module.cpp: loading the announcement file, stepping through it with sounds, and speaking entries.
#include "tape/module.h"

#include "options/option_store.h"
#include "speech/reading/reading_file.h"
#include "tape/file.h"
#include "tape/group.h"
#include "tape/services.h"
#include "tape/table.h"

#include <memory>
#include <vector>

namespace tarvelo {
namespace {

std::vector<TapeEntry> g_TapeTable; // entry k at k-1
int32_t g_TapeCount = 0;
int32_t g_TapePos = 0;
bool g_VoiceAvailable = false;
std::unique_ptr<SpeechEngine> g_VoiceEngine;

// Availability and loading are both switched off on a system reported as "Windows Vista".
bool onVista()
{
    return CurrentTapeServices().osInfo() == QByteArrayLiteral("Windows Vista");
}

// The pre-announcement sound chosen by an entry's flag 1..3, or nullptr for no sound.
const char16_t* flagSound(int16_t flag)
{
    switch (flag) {
    case 1: return u"txtSelectSound(4)";
    case 2: return u"txtSelectSound(5)";
    case 3: return u"txtSelectSound(6)";
    default: return nullptr;
    }
}

void playPreSound(const char16_t* option, const QString& channel)
{
    if (!option)
        return;
    const OptionStore& options = Options();
    CurrentTapeServices().sndPlay(options.text(option), channel, options.state(u"Option7(0)"), 0);
}

} // namespace

void TapeInit()
{
    g_VoiceEngine.reset();
    if (!onVista())
        g_VoiceEngine = CurrentTapeServices().createEngine();
    g_VoiceAvailable = g_VoiceEngine != nullptr;
    TapeGroup& group = TapeGroupState();
    group.setCaption(g_VoiceAvailable ? QStringLiteral("音合使用可") : QStringLiteral("音合使用不可"));
    group.setEnabled(g_VoiceAvailable);
}

void TapeLoad(const QString& folder, const QString& route)
{
    if (onVista())
        return;
    const std::optional<QByteArray> bytes = ReadTapeBytes(TapeFilePath(folder, route));
    if (!bytes) {
        TapeGroupState().setEnabled(false);
        return;
    }
    TapeRead read = ReadTapeFile(std::string_view(bytes->constData(), size_t(bytes->size())));
    g_TapeCount = read.lineCount;
    g_TapeTable = std::move(read.entries);
    if (!read.ok()) {
        // The position is left on the record that could not be read.
        g_TapePos = read.failedRecord;
        TapeGroupState().setEnabled(false);
        return;
    }
    if (g_VoiceEngine) {
        // The route author's readings.csv beside the announcement files; bad lines are left out.
        std::optional<ReadingFile> readings = LoadReadingFile(folder);
        g_VoiceEngine->setAuthorReadings(
            readings ? std::make_shared<const ReadingDictionary>(std::move(readings->dictionary)) : nullptr);
        g_VoiceEngine->prepare();
    }
    if (g_VoiceAvailable) {
        TapeGroupState().setEnabled(true);
        TapeGroupState().setButtonsEnabled(true);
    }
    g_TapePos = 0;
}

void TapeNext()
{
    ++g_TapePos;
    if (g_TapePos > g_TapeCount) {
        g_TapePos = g_TapeCount;
        return;
    }
    playPreSound(Options().isSelected(u"Option2(2)") ? u"txtSelectSound(3)" : flagSound(TapeFlag(g_TapePos)),
                 QStringLiteral("S3"));
    TapeSpeak(g_TapePos);
}

void TapeBack()
{
    --g_TapePos;
    if (g_TapePos < 1) {
        g_TapePos = 1;
        return;
    }
    // A back step always goes by the flag, whatever the always-play choice.
    playPreSound(flagSound(TapeFlag(g_TapePos)), QStringLiteral("S2"));
    TapeSpeak(g_TapePos);
}

int32_t TapePos()
{
    return g_TapePos;
}

int32_t TapeCount()
{
    return g_TapeCount;
}

int16_t TapeLink(int32_t k)
{
    return k >= 1 && k <= g_TapeCount ? g_TapeTable[size_t(k - 1)].Link : int16_t(0);
}

int16_t TapeFlag(int32_t k)
{
    return k >= 1 && k <= g_TapeCount ? g_TapeTable[size_t(k - 1)].Flag : int16_t(0);
}

QString TapeText(int32_t k)
{
    return k >= 1 && k <= g_TapeCount ? g_TapeTable[size_t(k - 1)].Text : QString();
}

void TapeSpeak(int32_t k)
{
    if (!g_VoiceEngine || k < 1 || k > g_TapeCount)
        return;
    g_VoiceEngine->stop();
    g_VoiceEngine->speak(g_TapeTable[size_t(k - 1)].Text);
}

bool VoiceAvailable()
{
    return g_VoiceAvailable;
}

void TapeStop()
{
    if (g_VoiceEngine)
        g_VoiceEngine->stop();
}

void TapeAdjust(QWidget* owner)
{
    if (g_VoiceEngine)
        g_VoiceEngine->settingsDialog(owner, QStringLiteral("音声の調節"));
}

void TapeRelease()
{
    g_VoiceEngine.reset();
}

} // namespace tarvelo
