// fonts.h: stands the installed Japanese families in for the system fonts the displays name.
#pragma once

namespace tarvelo {

// Maps "ＭＳ ゴシック", "ＭＳ 明朝" and "ＭＳ Ｐゴシック" onto the IPA and Noto CJK families,
// so that fonts given by those names draw Japanese text instead of falling back to boxes.
// Call once after the QApplication exists and before any text is drawn.
void registerFontSubstitutions();

} // namespace tarvelo
