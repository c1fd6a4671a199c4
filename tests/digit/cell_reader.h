// cell_reader.h: reads back what a rendered digit cell shows, position by position, from its pixels.
#pragma once

#include "digit/digit_render.h"

class M_Degit;

#include <QImage>
#include <QString>

// One character per position, left to right: the digit or "-" whose segments are lit, ' ' for a
// position showing only the unlit "8", '?' for anything else (a segment that is neither colour,
// lit pixels that form no character). Positions are Keta digit pitches from the left edge, read
// in the device pixels of the image's ratio.
QString ReadCell(const QImage& image, const DigitRenderParams& p);

// True when a pixel is exactly the colour c.
bool IsColour(QRgb pixel, tarvelo::Colour c);

// What the cell shows now, read from its backing image with its own properties.
QString ShownBy(const M_Degit& cell);
