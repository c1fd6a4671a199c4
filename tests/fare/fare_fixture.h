// fare_fixture.h: builds fare data files byte by byte for the tests, independently of the writer.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>

namespace tarvelo::test {

inline void appendLe16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// One record: the name's CP932 bytes, the ticket number and column k = value(k).
inline QByteArray fareRecord(const QByteArray& cp932Name, int ticketNo, const std::function<int(int)>& value)
{
    QByteArray r;
    appendLe16(r, int(cp932Name.size()));
    r.append(cp932Name);
    appendLe16(r, ticketNo);
    for (int k = 1; k <= 150; ++k)
        appendLe16(r, value(k));
    return r;
}

// A route of n stops named "S1".."Sn" with ticket i at stop i and 100 * i + k in column k.
inline QByteArray fareFile(int n)
{
    QByteArray f;
    appendLe16(f, n);
    for (int i = 1; i <= n; ++i)
        f.append(fareRecord("S" + QByteArray::number(i), i, [i](int k) { return 100 * i + k; }));
    return f;
}

// The same bytes with another record count in front.
inline QByteArray withCount(QByteArray file, int count)
{
    file[0] = char(count & 0xFF);
    file[1] = char((count >> 8) & 0xFF);
    return file;
}

// Writes bytes into a file of the temporary folder and returns its path.
inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace tarvelo::test
