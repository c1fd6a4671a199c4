// fuzz_input_file.h: the fuzzer's input written as a file in a scratch folder, so that a fuzz target
// reads it as the program does, through the opening rule and its size cap.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tarvelo::test {

// The folder lives as long as the fuzzer; the file in it is rewritten for every input.
inline QString WriteFuzzInput(const QString& name, const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    QFile file(folder.filePath(name));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return folder.path();
}

} // namespace tarvelo::test
