// file_filter.h: turns the program's NUL-separated filter pairs into the file picker's name filters.
#pragma once

#include <QStringList>

namespace companion {

// filter holds CP932 description and pattern pairs, each ended by a NUL, the list ended by
// one more NUL; reading stops there. A description without its pattern is dropped.
// Each pair becomes "description (patterns)", its patterns matching either case, as file
// names of Windows-made route data often carry upper-case extensions; "*.*" matches every
// file. Show them with QFileDialog::HideNameFilterDetails so that only the description reads.
QStringList parseFileFilter(const char* filter);

} // namespace companion
