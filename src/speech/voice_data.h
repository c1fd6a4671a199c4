// voice_data.h: the Mei voice that comes with the program, in share/tarvelo/voice/mei beside its bin folder.
#pragma once

#include <QString>

#include <span>

namespace tarvelo {

enum class MeiStyle { Normal, Happy, Bashful, Angry, Sad };

struct MeiStyleInfo {
    MeiStyle style;
    const char* key;          // stored in the voice settings, and the file's name after "mei_"
    const char16_t* caption;  // as the voice dialog lists it
};

// The five styles, in the dialog's order.
std::span<const MeiStyleInfo> MeiStyles();
const MeiStyleInfo& MeiStyleOf(MeiStyle style);

// The style's .htsvoice file, or an empty string when the voice is not installed.
QString MeiVoiceFile(MeiStyle style);
bool MeiInstalled();

// The folder searched for the voice: share/tarvelo/voice/mei under the parent of the
// program's folder (the build tree and an installed tree have the same layout).
QString MeiVoiceFolder();
// Makes the voice be looked for in `folder` instead (tests); an empty text restores the default.
void SetMeiVoiceFolder(const QString& folder);

// The credit the voice's licence asks for, in Japanese and English.
QString MeiAttribution();

} // namespace tarvelo
