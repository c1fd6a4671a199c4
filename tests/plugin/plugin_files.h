// plugin_files.h: small ticket plug-ins written for the tests, beside the sample plug-ins.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvelo::test {

inline QString samplePlugin(const char* name)
{
    return QStringLiteral(TARVELO_PLUGIN_SAMPLES "/") + QString::fromLatin1(name);
}

// A ticket of the given size that prints every value of the drawing call but the time, for
// two companies; header lines (such as "date = 2") go into its [ticket] section.
inline QByteArray everyValueTicket(int width, int height, const QByteArray& header = {})
{
    return "[ticket]\nformat = 1\nwidth = " + QByteArray::number(width) + "\nheight = " + QByteArray::number(height)
        + "\n" + header
        + "\n[remarks]\n二社の整理券\n"
          "[company]\nname = 北浜交通\n[company]\nname = 南浜交通\n"
          "[rect]\nx = 0\ny = 0\nwidth = " + QByteArray::number(width) + "\nheight = " + QByteArray::number(height)
        + "\nthickness = 3\n"
          "[text]\nx = 4\ny = 4\nwidth = 170\nheight = 20\ntext = {company} {stop}\n"
          "[text]\nx = 4\ny = 28\nwidth = 170\nheight = 20\ntext = {date:yyyy年m月d日}\n"
          "[text]\nx = 4\ny = 52\nwidth = 170\nheight = 30\nsize = 24\ntext = {route:3}-{ticket}-{position}\n";
}

// Files in a folder that goes away with the fixture.
class PluginFolder {
public:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
        return path;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace tarvelo::test
