// cell_reader.h: renders test cells and reads back what a digit cell shows, position by position, from its pixels.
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

// A cell Keta digits wide (at least one) in its size class, rendered in the device pixels of a ratio.
QImage CellImage(const DigitRenderParams& p, qreal ratio = 1);

// The drawing properties of a cell, as ReadCell takes them.
DigitRenderParams ParamsOf(const M_Degit& cell);

// What the cell shows now, read from its backing image with its own properties.
QString ShownBy(const M_Degit& cell);
