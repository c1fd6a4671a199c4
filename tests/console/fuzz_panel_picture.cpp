// fuzz_panel_picture.cpp: libFuzzer entry reading arbitrary bytes as a user panel picture.
#include "console/panel_picture_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The GIF and JPEG readers are plug-ins, found through the application.
    static QGuiApplication app(*argc, *argv);
    // A picture that claims to be huge is refused before any memory is taken for it.
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tarvelo::console::ReadPanelPicture(&buffer);
    return 0;
}
