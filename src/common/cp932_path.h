// cp932_path.h: paths that travel in CP932 (the settings file, the companion library): the message that refuses one CP932 cannot carry.
#pragma once

#include "common/message.h"

namespace tarvelo {

enum class PathKind { File, Folder };

// The warning that the path's name holds a character CP932 cannot write faithfully (see
// toCp932Faithful): written with "?" or a look-alike it would name another file, or none.
Message UncarriedPathMessage(PathKind kind, const QString& path);

} // namespace tarvelo
