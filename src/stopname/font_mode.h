// font_mode.h: which face a unit is drawn in, by FontMode and the code of its first character.
#pragma once

namespace tarvelo::stopname {

enum class ChimeiFace { Gothic, Mincho }; // the roles of "ＭＳ ゴシック" and "ＭＳ 明朝"

// c is the first character's CP932 code as a signed 16-bit number (see firstCharCode).
ChimeiFace faceFor(int fontMode, int c);

} // namespace tarvelo::stopname
