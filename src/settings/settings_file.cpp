// settings_file.cpp: the save and load sequences of the settings file and their failure messages.
#include "settings/settings_file.h"

#include "common/message.h"
#include "common/outside_file.h"
#include "settings/save_leftovers.h"
#include "settings/settings_codec.h"
#include "settings/settings_layout.h"
#include "settings/settings_transfer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>

namespace tarvelo {

namespace {

void reportSave(SettingsFailure failure)
{
    ShowMessage(SaveFailureText(failure));
}

void reportLoad(SettingsFailure failure)
{
    ShowMessage(LoadFailureText(failure));
}

// A file that is not there, or a name that cannot name one, is simply no settings yet.
bool isMissing(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG;
}

// Written to a temporary file beside the target and renamed over it only when complete.
std::optional<SettingsFailure> writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    errno = 0;
    // unbuffered, so that errno still tells why a write failed
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFailureFromErrno(errno);
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return SaveFailureFromErrno(errno);
    errno = 0;
    if (!file.commit())
        return SaveFailureFromErrno(errno);
    return std::nullopt;
}

} // namespace

void SaveIni(SettingsHost& host, OptionStore& options, const QString& path)
{
    SettingsImage image;
    for (int cell = 1; cell <= kFareCellCount; ++cell)
        image.cells[size_t(cell - 1)] = host.fareCellInfo(cell);
    GetOptionInfo(options, image);
    GetCtrlDataInfo(host, image);
    GetFormInfo(host, image);
    image.CustColors = options.CustColors();
    image.cellCount = kFareCellCount;
    // the configuration folder may not exist before the first save
    QDir().mkpath(QFileInfo(path).absolutePath());
    RemoveSaveLeftovers(path);
    if (const auto failure = writeWhole(path, EncodeSettings(image)))
        reportSave(*failure);
}

void LoadIni(SettingsHost& host, OptionStore& options, const QString& path)
{
    if (path.isEmpty())
        return;
    // A pipe or a device in the file's place cannot be opened as a file: it is refused unopened.
    OutsideFile file(path);
    if (!file.isOpen()) {
        if (!isMissing(file.systemError()))
            reportLoad(SettingsFailure::BadPath);
        return;
    }
    // one read, never more than the largest file the layout can describe
    const std::optional<QByteArray> bytes = file.readHead(MaxSettingsFileSize());
    if (!bytes) {
        reportLoad(SettingsFailure::DeviceIo);
        return;
    }
    const std::optional<SettingsImage> image = DecodeSettings(*bytes);
    if (!image) {
        reportLoad(SettingsFailure::ReadPastEnd);
        return;
    }
    // the colour picker uses block 9 in place
    options.setCustColors(image->CustColors);

    const auto colourOf = [&](const QString& name) { return Colour(image->optionNumbers.value(name)); };
    const CellColours cellColours{colourOf(QStringLiteral("Command8(0)")), colourOf(QStringLiteral("Command8(1)")),
                                  colourOf(QStringLiteral("Command8(2)"))};
    for (int cell = 1; cell <= kFareCellCount; ++cell)
        host.restoreFareCell(cell, image->cells[size_t(cell - 1)], cellColours);
    host.setClockColours(cellColours);
    host.setStripColours(colourOf(QStringLiteral("Command9(0)")), colourOf(QStringLiteral("Command9(1)")));

    std::optional<SettingsFailure> failure = SetOptionInfo(*image, options, host);
    if (!failure)
        failure = SetCtrlDataInfo(*image, host);
    if (failure) {
        reportLoad(*failure);
        return;
    }
    SetFormInfo(*image, host);
    host.SetProp();
}

} // namespace tarvelo
