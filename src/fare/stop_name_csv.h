// stop_name_csv.h: a stop name's CP932 bytes as route CSV text and back, exact to the byte.
//
// A name is written as its text. Bytes that text would not give back as they are, a second
// code of a character (the NEC and IBM duplicates: 87 90 reads "≒", whose own code is 81 E0)
// or bytes that make no character at all, and control characters, which a CSV carries badly, are
// written in hexadecimal between "⟦" and "⟧", e.g. "駅⟦87 90⟧前". Neither bracket has a CP932
// form, so no plain name can hold one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarvelo {

// The CSV text of a stop name's bytes. `kept`, when given, tells whether some bytes had to be
// written between the brackets.
QString StopNameToCsv(QByteArrayView cp932, bool* kept = nullptr);

// The bytes of a stop name written as CSV text, or the reason why it has none (a character
// without a CP932 form, a bracket not closed, anything but hexadecimal bytes between them).
QString StopNameFromCsv(const QString& text, QByteArray& cp932);

} // namespace tarvelo
