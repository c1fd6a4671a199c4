// speech_kind.h: the two synthesizers, each with a reader of its own for kanji.
#pragma once

namespace tarvelo {

// espeak-ng reads kana that kakasi made of the text; Open JTalk reads the text itself.
enum class SpeechKind { Espeak, JTalk };

} // namespace tarvelo
