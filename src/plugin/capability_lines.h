// capability_lines.h: the lines of the plug-in page's capability list, made from a plug-in's report.
#pragma once

#include "companion/Trv4Res.h"

#include <QStringList>

namespace tarvelo::plugin {

// Six lines, or ten when the plug-in prints barcodes: what it prints, its barcodes, whether
// its company can be switched. A printing capability counts only when it is exactly 1.
QStringList CapabilityLines(const PlgInfo& info);

} // namespace tarvelo::plugin
