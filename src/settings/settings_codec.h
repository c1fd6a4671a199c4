// settings_codec.h: the settings image to and from the bytes of the settings file.
#pragma once

#include "settings/settings_image.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace tarvelo {

// The eleven blocks in order, little-endian, texts in CP932 after their byte count.
QByteArray EncodeSettings(const SettingsImage& image);

// The image the bytes hold, or nothing when they end before the last field. Bytes after
// the last field are not read. Nothing is allocated beyond what the bytes hold.
std::optional<SettingsImage> DecodeSettings(QByteArrayView bytes);

} // namespace tarvelo
