// fonts.h: stands the installed Japanese families in for the system fonts the displays name.
#pragma once

#include <QFont>

#include <thread>

namespace tarvelo {

// Reads the system's font configuration on a thread of its own: it takes as long as a good part
// of the application's start, which needs no fonts, and the first text measured would otherwise
// wait for it. Start it before the QApplication is made and join it once that exists.
std::jthread ReadFontConfigAhead();

// Maps "ＭＳ ゴシック", "ＭＳ 明朝" and "ＭＳ Ｐゴシック" onto the IPA and Noto CJK families,
// so that fonts given by those names draw Japanese text instead of falling back to boxes.
// Call once after the QApplication exists and before any text is drawn.
void registerFontSubstitutions();

// A font of `family` at `points`. For the names above it is made with the installed family that
// stands in for the name, so that Qt goes straight to that face: a font by the name itself makes
// Qt search its fallbacks anew for every script its texts bring (a millisecond each). It draws
// the same. Other families are taken as they are.
QFont StandInFont(const QString& family, qreal points, bool bold = false);

} // namespace tarvelo
