// digit_render.h: RenderDigits, the drawing of one digit cell into its backing image.
#pragma once

#include "common/colour.h"
#include "digit/digit_value.h"
#include "digit/segment_face.h"

#include <QImage>

// Everything the drawing reads; the cell's width is the target image's logical width.
struct DigitRenderParams {
    DigitValue Value = qint16(0);
    qint16 Keta = 4;
    qint16 DegitSize = 0;
    qint16 DegitStyle = 0;
    qint16 ZeroMode = 0;
    qint16 FillZero = 0;
    qint16 Shift = 0;
    tarvelo::Colour BaseForeColor = 0x969696;
    tarvelo::Colour DegitForeColor = 0x72D2F8;
    tarvelo::Colour BackColor = 0x808080;
    int CharExtra = 0;
    bool DigitBold = true;
};

// Distance from one character to the next: the face's advance plus CharExtra.
int DigitPitch(const DigitRenderParams& p);

// A pixel deep inside segment s of digit position `position` (0 at the left edge) of the cell,
// in device pixels of a ratio.
QPoint SegmentPixel(const DigitRenderParams& p, int position, Segment s, qreal ratio = 1);

// Clears the cell to BackColor, lays Keta unlit "8"s from the left edge and the value's
// characters lit from the right edge over them, in the device pixels of the target's ratio.
// The target becomes Format_RGB32 if it is not.
void RenderDigits(QImage& target, const DigitRenderParams& p);
