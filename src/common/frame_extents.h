// frame_extents.h: the frame a window manager will give a window, asked for before the window is first shown.
#pragma once

class QWidget;

namespace tarvelo {

// Makes the top-level `window` native and asks the window manager what frame it will put
// around it, so that its QWindow's frameMargins knows the frame before the first show: a
// window placed by its frame is then mapped at its place at once instead of jumping there once
// framed. Waits up to `ms` for the answer. Asks nothing where no X11 window manager offers the
// request (EWMH's _NET_REQUEST_FRAME_EXTENTS).
void RequestFrameExtents(QWidget& window, int ms);

} // namespace tarvelo
