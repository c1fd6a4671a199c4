// settings_codec.cpp: one walk over the field table writes the settings file, another reads it.
#include "settings/settings_codec.h"

#include "common/cp932.h"
#include "settings/settings_layout.h"

#include <QtEndian>
#include <limits>

namespace tarvelo {

namespace {

constexpr qsizetype kMaxStringBytes = std::numeric_limits<quint16>::max();

template <class T>
void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// A text longer than its 16-bit count can say is cut; each character takes at most two
// bytes, so half the count always fits.
QByteArray stringBytes(const QString& text)
{
    QByteArray bytes = toCp932Lossy(text);
    if (bytes.size() > kMaxStringBytes)
        bytes = toCp932Lossy(text.left(kMaxStringBytes / 2));
    return bytes;
}

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    template <class T>
    std::optional<T> take()
    {
        if (bytes_.size() - pos_ < qsizetype(sizeof(T)))
            return std::nullopt;
        const T value = qFromLittleEndian<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return value;
    }

    std::optional<QString> takeString()
    {
        const std::optional<quint16> count = take<quint16>();
        if (!count || bytes_.size() - pos_ < *count)
            return std::nullopt;
        const QString text = fromCp932(std::string_view(bytes_.data() + pos_, *count));
        pos_ += *count;
        return text;
    }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

} // namespace

QByteArray EncodeSettings(const SettingsImage& image)
{
    QByteArray out;
    for (const Field& field : SettingsLayout()) {
        switch (field.type) {
        case FileType::Int16:
            put(out, qint16(FieldNumber(image, field)));
            break;
        case FileType::Int32:
            put(out, FieldNumber(image, field));
            break;
        case FileType::String: {
            const QByteArray bytes = stringBytes(image.optionTexts.value(field.key));
            put(out, quint16(bytes.size()));
            out.append(bytes);
            break;
        }
        }
    }
    return out;
}

std::optional<SettingsImage> DecodeSettings(QByteArrayView bytes)
{
    SettingsImage image;
    Reader in(bytes);
    for (const Field& field : SettingsLayout()) {
        switch (field.type) {
        case FileType::Int16: {
            const std::optional<qint16> value = in.take<qint16>();
            if (!value)
                return std::nullopt;
            SetFieldNumber(image, field, *value);
            break;
        }
        case FileType::Int32: {
            const std::optional<qint32> value = in.take<qint32>();
            if (!value)
                return std::nullopt;
            SetFieldNumber(image, field, *value);
            break;
        }
        case FileType::String: {
            std::optional<QString> text = in.takeString();
            if (!text)
                return std::nullopt;
            image.optionTexts.insert(field.key, *std::move(text));
            break;
        }
        }
    }
    return image;
}

} // namespace tarvelo
