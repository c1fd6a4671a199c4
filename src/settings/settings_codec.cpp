// settings_codec.cpp: one walk over the field table writes the settings file, another reads it.
#include "settings/settings_codec.h"

#include "common/cp932.h"
#include "settings/settings_layout.h"

#include <QtEndian>
#include <limits>
#include <utility>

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

// The fields' bytes in file order; every take checks that the bytes hold what it takes.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    template <class T>
    bool take(T& value)
    {
        if (end_ - at_ < qsizetype(sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(at_);
        at_ += sizeof(T);
        return true;
    }

    // The bytes of a text after their count.
    bool takeString(std::string_view& bytes)
    {
        quint16 count = 0;
        if (!take(count) || end_ - at_ < count)
            return false;
        bytes = std::string_view(at_, count);
        at_ += count;
        return true;
    }

private:
    const char* at_;
    const char* end_;
};

// Apart, so that the loop over the fields keeps its place in the bytes in registers.
Q_NEVER_INLINE void setOptionText(SettingsImage& image, const Field& field, std::string_view bytes)
{
    image.optionTexts.insert(field.key, fromCp932(bytes));
}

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
    // Sized once for every option of the layout, rather than grown insert by insert.
    static const auto [numbers, texts] = [] {
        qsizetype n = 0, t = 0;
        for (const Field& field : SettingsLayout())
            if (field.home == FieldHome::Option)
                ++(field.type == FileType::String ? t : n);
        return std::pair{n, t};
    }();
    image.optionNumbers.reserve(numbers);
    image.optionTexts.reserve(texts);
    Reader in(bytes);
    for (const Field& field : SettingsLayout()) {
        switch (field.type) {
        case FileType::Int16: {
            qint16 value = 0;
            if (!in.take(value))
                return std::nullopt;
            SetFieldNumber(image, field, value);
            break;
        }
        case FileType::Int32: {
            qint32 value = 0;
            if (!in.take(value))
                return std::nullopt;
            SetFieldNumber(image, field, value);
            break;
        }
        case FileType::String: {
            std::string_view text;
            if (!in.takeString(text))
                return std::nullopt;
            setOptionText(image, field, text);
            break;
        }
        }
    }
    return image;
}

} // namespace tarvelo
