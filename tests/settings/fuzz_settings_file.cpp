// fuzz_settings_file.cpp: libFuzzer entry that reads any bytes as a settings file and restores what it reads.
#include "options/option_store.h"
#include "recording_host.h"
#include "settings/settings_codec.h"
#include "settings/settings_transfer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvelo;
    const std::optional<SettingsImage> image = DecodeSettings(QByteArrayView(data, qsizetype(size)));
    if (!image)
        return 0;
    // Below 32 KiB no text can outgrow its 16-bit count when written again, so the file
    // written from the image must read back as the same image.
    if (size < 32768) {
        const std::optional<SettingsImage> again = DecodeSettings(EncodeSettings(*image));
        if (!again || !(*again == *image))
            std::abort();
    }
    OptionStore options;
    RecordingHost host;
    if (!SetOptionInfo(*image, options, host))
        SetCtrlDataInfo(*image, host);
    return 0;
}
