// readings_table.cpp: the readings table's cells, each line marked with what the voice's reader makes of it when it leaves it out.
#include "route_edit_ui/readings_table.h"

#include "speech/reading/reading_file.h"

namespace tarvelo {

ReadingsTable::ReadingsTable(RouteModel& model, QObject* parent) : RouteTable(model, RouteList::Readings, std::nullopt, parent) {}

int ReadingsTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : model_.readingCount();
}

int ReadingsTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ReadingsTable::data(const QModelIndex& index, int role) const
{
    const ReadingLine line = model_.readingEntry(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return index.column() == 0 ? line.surface() : line.reading();
    // The line alone, read as the voice's reader reads the file.
    const QByteArray bytes = line.text.toUtf8();
    const ReadingFile read = ReadReadingFile(std::string_view(bytes.constData(), size_t(bytes.size())));
    return marked(role, read.problems.empty() ? std::nullopt : std::optional<QString>(read.problems.front().message));
}

bool ReadingsTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    const ReadingLine line = model_.readingEntry(index.row());
    const QString text = value.toString().trimmed();
    model_.setReading(index.row(), index.column() == 0 ? text : line.surface(), index.column() == 1 ? text : line.reading());
    return true;
}

QVariant ReadingsTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == 0 ? tr("表記") : tr("よみ");
}

} // namespace tarvelo
