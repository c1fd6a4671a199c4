// jtalk_trace.h: Open JTalk's own reading of a text, taken from the analysis it writes with -ot.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace tarvelo {

// The reading of the words under "[Text analysis result]", as they are said: each word's
// pronunciation (so the particle は is ワ and 一 in 一丁目 is イッ), but with a long vowel
// written as the word spells it (セイリケン, where the pronunciation has セーリケン) and
// without accent marks; punctuation stays as written. nullopt when the trace holds no
// analysis.
std::optional<QString> JTalkTraceReading(std::string_view trace);

} // namespace tarvelo
