// plugin_files.h: a small ticket plug-in written for the tests, and the plug-in test helpers of the library's tests.
#pragma once

#include "companion/ticket_fixture.h"

#include <QByteArray>

namespace tarvelo::test {

using companion::test::PluginFiles;
using companion::test::samplePath;

// A ticket of the given size that prints every value of the drawing call but the time, for
// two companies; header lines (such as "date = 2") go into its [ticket] section.
inline QByteArray everyValueTicket(int width, int height, const QByteArray& header = {})
{
    return companion::test::ticketFile(width, height, header)
        + "\n[remarks]\n二社の整理券\n"
          "[company]\nname = 北浜交通\n[company]\nname = 南浜交通\n"
          "[rect]\nx = 0\ny = 0\nwidth = " + QByteArray::number(width) + "\nheight = " + QByteArray::number(height)
        + "\nthickness = 3\n"
          "[text]\nx = 4\ny = 4\nwidth = 170\nheight = 20\ntext = {company} {stop}\n"
          "[text]\nx = 4\ny = 28\nwidth = 170\nheight = 20\ntext = {date:yyyy年m月d日}\n"
          "[text]\nx = 4\ny = 52\nwidth = 170\nheight = 30\nsize = 24\ntext = {route:3}-{ticket}-{position}\n";
}

} // namespace tarvelo::test
