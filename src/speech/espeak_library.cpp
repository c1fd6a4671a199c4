// espeak_library.cpp: loads libespeak-ng by its Debian name and finds its functions.
#include "speech/espeak_library.h"

#include <QLibrary>

namespace tarvelo {
namespace {

// Resolves espeak-ng's functions by name into one table and hands out a pointer to it. The table
// counts as loaded only when every lookup succeeds; the first one missing ends the chain and gives
// nullptr.
template <typename F>
bool find(QLibrary& library, const char* name, F& function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

const EspeakLibrary* load()
{
    static EspeakLibrary functions{};
    // Destroying a QLibrary does not unload the library, so the resolved pointers outlive this
    // local object.
    QLibrary library(QStringLiteral("espeak-ng"), 1);
    const bool found = find(library, "espeak_Initialize", functions.Initialize)
        && find(library, "espeak_Info", functions.Info)
        && find(library, "espeak_SetVoiceByFile", functions.SetVoiceByFile)
        && find(library, "espeak_SetVoiceByName", functions.SetVoiceByName)
        && find(library, "espeak_SetSynthCallback", functions.SetSynthCallback)
        && find(library, "espeak_SetParameter", functions.SetParameter)
        && find(library, "espeak_Synth", functions.Synth);
    return found ? &functions : nullptr;
}

} // namespace

const EspeakLibrary* Espeak()
{
    // Initialized once, even with several threads calling; a failed load is remembered too and not
    // tried again.
    static const EspeakLibrary* const library = load();
    return library;
}

} // namespace tarvelo
