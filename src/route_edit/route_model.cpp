// route_model.cpp: the editor's changes to a route, each a command on the undo stack that swaps rows in and out.
#include "route_edit/route_model.h"

#include "route_edit/route_codec.h"
#include "route_edit/tab_rows.h"

#include <QUndoCommand>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelo {
namespace {

// Rows [first, first + count) of a list and the rows held here change places: redo and undo
// are the same swap, so an undone step gives back exactly the rows of before.
template <class T>
class ReplaceRows final : public QUndoCommand {
public:
    // Nothing changes here: the rows go in when QUndoStack::push() calls redo(). The range must
    // lie within the list at that time.
    ReplaceRows(RouteModel& model, RouteList which, int first, int count, std::vector<T> rows, const QString& what)
        : QUndoCommand(what), model_(model), which_(which), first_(first), count_(count), held_(std::move(rows))
    {
    }
    void redo() override { swap(); }
    void undo() override { swap(); }

private:
    // After a swap count_ is the number of rows just put in, so the next swap takes out exactly
    // those. Replacing 1 row by 3 leaves count_ = 3 and 1 row held; undo then puts that 1 back in
    // place of the 3.
    void swap()
    {
        std::vector<T>& list = model_.list<T>(which_);
        const auto begin = list.begin() + first_;
        std::vector<T> out(std::make_move_iterator(begin), std::make_move_iterator(begin + count_));
        list.erase(begin, begin + count_);
        // erase() invalidates begin, so the position is worked out again.
        list.insert(list.begin() + first_, std::make_move_iterator(held_.begin()), std::make_move_iterator(held_.end()));
        const int inserted = int(held_.size());
        held_ = std::move(out);
        // count_ must still be the number of rows taken out here; it is updated only after the
        // signal.
        model_.notifyReplaced(which_, first_, count_, inserted);
        count_ = inserted;
    }

    RouteModel& model_;
    RouteList which_;
    int first_;
    int count_;
    std::vector<T> held_;
};

// The route's IC choice and the one held here change places, as the rows do above.
class SwapIc final : public QUndoCommand {
public:
    SwapIc(RouteModel& model, IcChoice choice, const QString& what) : QUndoCommand(what), model_(model), held_(choice) {}
    // swapIcChoice() leaves the route's previous choice in held_, ready for the next undo or redo.
    void redo() override { model_.swapIcChoice(held_); }
    void undo() override { model_.swapIcChoice(held_); }

private:
    RouteModel& model_;
    IcChoice held_;
};

// The text is read as a wider int first, so 40000 is refused by the range test instead of being
// cut to 16 bits. Empty or non-numeric text gives nullopt too.
std::optional<std::int16_t> int16Of(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(v);
}

constexpr int kStopFixedColumns = 2; // name, ticket number

bool setStopField(RouteStop& stop, int column, const QString& text)
{
    if (column == 0) {
        stop.name = text;
        return true;
    }
    // The name columns must be handled before int16Of(), which would refuse ordinary names.
    if (column >= kFirstLcdNameColumn && column < kFirstLcdNameColumn + kLcdNameColumns) {
        if (LcdNameFault(text))
            return false;
        QString* names[] = {&stop.lcdNames.english, &stop.lcdNames.chinese, &stop.lcdNames.korean};
        *names[column - kFirstLcdNameColumn] = text;
        return true;
    }
    const std::optional<std::int16_t> v = int16Of(text);
    if (!v || column < 1 || column >= kStopFixedColumns + kNamedColumns)
        return false;
    // Column 2 is data column 85 and lands in values[84]: 85 - 1 + 2 - 2 = 84.
    if (column == 1)
        stop.ticketNo = *v;
    else
        stop.values[size_t(kFirstNamedColumn - 1 + column - kStopFixedColumns)] = *v;
    return true;
}

bool setFareField(RouteStop& stop, int column, const QString& text)
{
    if (column == 0) {
        // Blank text removes the distance, which is not the same as a distance of 0.
        if (text.trimmed().isEmpty()) {
            stop.distanceKm.reset();
            return true;
        }
        bool ok = false;
        const double km = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(km))
            return false;
        stop.distanceKm = km;
        return true;
    }
    const std::optional<std::int16_t> v = int16Of(text);
    if (!v || column > kFareDataColumns)
        return false;
    stop.setFare(column, *v);
    return true;
}

// An IC fare is -1 (free) or a number of yen; a ticket number past the row's end lengthens it.
std::int16_t& icFare(RouteStop& stop, int ticket)
{
    // Growing fills the gap with 0: setting ticket 5 on a row of 2 fares makes tickets 3 and 4
    // cost 0. The ticket must be at least 1, and the returned reference holds only until icFares
    // changes size again.
    if (stop.icFares.size() < size_t(ticket))
        stop.icFares.resize(size_t(ticket), 0);
    return stop.icFares[size_t(ticket - 1)];
}

bool setIcField(RouteStop& stop, int column, const QString& text)
{
    if (column == 0)
        return setFareField(stop, column, text);
    const std::optional<std::int16_t> v = int16Of(text);
    if (!v || *v < -1 || column > kFareDataColumns)
        return false;
    icFare(stop, column) = *v;
    return true;
}

} // namespace

RouteModel::RouteModel(QObject* parent) : QObject(parent) {}

// The type T alone picks the list, so a T that does not match `which` would change one list and
// announce another.
template <class T>
std::vector<T>& RouteModel::list(RouteList which)
{
    if constexpr (std::is_same_v<T, RouteStop>)
        return data_.stops;
    else if constexpr (std::is_same_v<T, TapeLine>)
        return data_.tape;
    else if constexpr (std::is_same_v<T, ReadingLine>)
        return data_.readings;
    else
        return (void)which, data_.columnNames;
}

void RouteModel::notifyReplaced(RouteList which, int first, int removed, int inserted)
{
    emit replaced(which, first, removed, inserted);
}

void RouteModel::reset(RouteData data)
{
    // The old commands hold rows and positions of the previous route, so they must not outlive its
    // data. Clearing also leaves the stack clean, so isModified() is false afterwards.
    undo_.clear();
    data_ = std::move(data);
    // Counts of -1 stand for the whole list, so a listener must handle them apart from a normal
    // range.
    for (RouteList which : {RouteList::Stops, RouteList::Tape, RouteList::Readings, RouteList::ColumnNames})
        emit replaced(which, 0, -1, -1);
    emit icChoiceChanged();
}

template <class T>
void RouteModel::replace(RouteList which, int first, int removed, std::vector<T> rows, const QString& what)
{
    // push() takes ownership and runs redo() at once, so the list has changed and `replaced` has
    // been emitted when this returns.
    undo_.push(new ReplaceRows<T>(*this, which, first, removed, std::move(rows), what));
}

template <class T>
void RouteModel::move(RouteList which, int row, int by, const QString& what)
{
    const std::vector<T>& all = list<T>(which);
    const int other = row + by;
    // A move past either end is ignored and leaves no undo step.
    if (by == 0 || row < 0 || other < 0 || row >= int(all.size()) || other >= int(all.size()))
        return;
    const int first = std::min(row, other);
    // Only the span between the two positions is replaced. Moving row 1 by 2 takes rows 1 to 3 as
    // A B C and turns them into B C A; moving row 3 by -2 gives C A B.
    std::vector<T> rows(all.begin() + first, all.begin() + std::max(row, other) + 1);
    std::rotate(rows.begin(), by > 0 ? rows.begin() + 1 : rows.end() - 1, rows.end());
    // The count is read before the call, because within it rows could be moved from before
    // rows.size() is evaluated. The other edits that hand over a whole vector do the same.
    const int count = int(rows.size());
    replace(which, first, count, std::move(rows), what);
}

void RouteModel::replaceStops(int first, int removed, std::vector<RouteStop> rows, const QString& what)
{
    replace(RouteList::Stops, first, removed, std::move(rows), what);
}

namespace {

bool setField(RouteStop& stop, int column, const QString& text, bool stops, bool ic)
{
    if (stops)
        return setStopField(stop, column, text);
    return ic ? setIcField(stop, column, text) : setFareField(stop, column, text);
}

} // namespace

bool RouteModel::editCell(int row, int column, const QString& text, Page page)
{
    // The edit is tried on a copy, so a refused text leaves the route untouched and a result equal
    // to the old stop adds no undo step. at() throws for a row outside the route.
    RouteStop stop = data_.stops.at(size_t(row));
    if (!setField(stop, column, text, page == Page::Stops, page == Page::Ic) || stop == data_.stops[size_t(row)])
        return false;
    const QString what = page == Page::Stops ? tr("停留所の編集") : page == Page::Cash ? tr("運賃の編集") : tr("IC運賃の編集");
    replaceStops(row, 1, {std::move(stop)}, what);
    return true;
}

bool RouteModel::setStopCell(int row, int column, const QString& text)
{
    return editCell(row, column, text, Page::Stops);
}

void RouteModel::insertStops(int row, int count)
{
    replaceStops(row, 0, std::vector<RouteStop>(size_t(count)), tr("停留所の挿入"));
}

void RouteModel::removeStops(int row, int count)
{
    replaceStops(row, count, {}, tr("停留所の削除"));
}

void RouteModel::moveStop(int row, int by)
{
    move<RouteStop>(RouteList::Stops, row, by, tr("停留所の移動"));
}

QString RouteModel::paste(int row, int column, const QString& tsv, Page page)
{
    const std::vector<QStringList> cells = TabRows(tsv);
    // All rows are built as copies first and go in as one step at the end, so a refused cell or
    // too many stops leaves the route as it was.
    std::vector<RouteStop> rows;
    for (size_t r = 0; r < cells.size(); ++r) {
        const size_t stop = size_t(row) + r;
        if (stop >= size_t(kMaxFareRecords))
            return tr("貼り付けると停留所が%1か所を超えます").arg(kMaxFareRecords);
        rows.push_back(stop < data_.stops.size() ? data_.stops[stop] : RouteStop{});
        for (qsizetype c = 0; c < cells[r].size(); ++c) {
            // An empty cell of the copied block leaves the cell under it as it is.
            if (cells[r][c].trimmed().isEmpty())
                continue;
            const int at = column + int(c);
            if (!setField(rows.back(), at, cells[r][c], page == Page::Stops, page == Page::Ic)) {
                // Row and column are counted from 1 within the pasted block, not the grid. The
                // cell's text is filled in last, so a "%1" inside it is not taken for a
                // placeholder.
                const QString refused = tr("%1行目 %2列目の「%3」は貼り付けられません").arg(r + 1).arg(c + 1).arg(cells[r][c]);
                const auto why = LcdNameFault(cells[r][c]);
                return why ? refused + QStringLiteral("（%1）").arg(*why) : refused;
            }
        }
    }
    if (rows.empty())
        return QString();
    // Pasting 4 rows at row 3 of a route with 5 stops replaces 2 and adds 2.
    const int replaced = std::min(int(rows.size()), int(data_.stops.size()) - row);
    replaceStops(row, replaced, std::move(rows), tr("貼り付け"));
    return QString();
}

QString RouteModel::pasteStops(int row, int column, const QString& tsv)
{
    return paste(row, column, tsv, Page::Stops);
}

bool RouteModel::setFareCell(int row, int column, const QString& text, FareGrid grid)
{
    return editCell(row, column, text, pageOf(grid));
}

QString RouteModel::pasteFares(int row, int column, const QString& tsv, FareGrid grid)
{
    return paste(row, column, tsv, pageOf(grid));
}

QString RouteModel::fillByDistance(const DistanceFares& rule)
{
    QString why;
    // The helper works on a copy of the stops, and its result goes in as one step over the whole
    // route; on nullopt nothing is pushed.
    std::optional<std::vector<RouteStop>> filled = FillByDistance(data_.stops, rule, &why);
    if (filled)
        replaceStops(0, int(data_.stops.size()), std::move(*filled), tr("距離で運賃を計算"));
    return why;
}

QString RouteModel::fillByZones(const ZoneFares& rule)
{
    QString why;
    std::optional<std::vector<RouteStop>> filled = FillByZones(data_.stops, rule, &why);
    if (filled)
        replaceStops(0, int(data_.stops.size()), std::move(*filled), tr("区間で運賃を計算"));
    return why;
}

void RouteModel::setFreeRides(int firstRow, int lastRow, int firstTicket, int lastTicket, FareGrid grid)
{
    // lastRow is included, as lastTicket is below: rows 2 to 4 are three stops. Both rows must
    // exist.
    std::vector<RouteStop> rows(data_.stops.begin() + firstRow, data_.stops.begin() + lastRow + 1);
    for (RouteStop& stop : rows) {
        for (int ticket = firstTicket; ticket <= lastTicket; ++ticket) {
            if (grid == FareGrid::Cash)
                stop.setFare(ticket, -1);
            else
                icFare(stop, ticket) = -1;
        }
    }
    const int count = int(rows.size());
    replaceStops(firstRow, count, std::move(rows), tr("無料区間"));
}

void RouteModel::copyRowDown(int row, FareGrid grid)
{
    std::vector<RouteStop> rows(data_.stops.begin() + row + 1, data_.stops.end());
    for (RouteStop& stop : rows) {
        if (grid == FareGrid::Cash)
            stop.values = data_.stops[size_t(row)].values;
        else
            stop.icFares = data_.stops[size_t(row)].icFares;
    }
    const int count = int(rows.size());
    replaceStops(row + 1, count, std::move(rows), tr("下の行へ写す"));
}

void RouteModel::swapIcChoice(IcChoice& other)
{
    std::swap(data_.ic, other);
    emit icChoiceChanged();
}

bool RouteModel::hasIcRows() const
{
    return std::any_of(data_.stops.begin(), data_.stops.end(), [](const RouteStop& s) { return !s.icFares.empty(); });
}

void RouteModel::setIcChoice(IcChoice choice)
{
    if (choice == data_.ic)
        return;
    // The macro joins dropping the IC rows and changing the choice, so one undo brings both back.
    // Each command still runs as it is pushed, so listeners see the rows go before the choice
    // changes.
    undo_.beginMacro(tr("IC運賃の変更"));
    if (data_.ic.kind == IcFares::Table && choice.kind != IcFares::Table && hasIcRows()) {
        std::vector<RouteStop> rows = data_.stops;
        for (RouteStop& stop : rows)
            stop.icFares.clear();
        const int count = int(rows.size());
        replaceStops(0, count, std::move(rows), tr("IC運賃表の削除"));
    }
    undo_.push(new SwapIc(*this, choice, tr("IC運賃の変更")));
    undo_.endMacro();
}

void RouteModel::fillIcFromCash(const lcd::IcRule& rule)
{
    std::vector<RouteStop> rows = data_.stops;
    // The loop changes icFares alone, so the ticket numbers read from the working copy are still
    // the route's. With ticket numbers 1, 0 and 2 on three stops, their rows get 1, 1 and 2 fares.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].icFares = IcRowFromCash(rows[i], LastTicketInUse(rows, i), rule);
    const int count = int(rows.size());
    undo_.beginMacro(tr("現金からIC運賃を作成"));
    replaceStops(0, count, std::move(rows), tr("現金からIC運賃を作成"));
    if (data_.ic.kind != IcFares::Table)
        undo_.push(new SwapIc(*this, {IcFares::Table, 0}, tr("IC運賃の変更")));
    undo_.endMacro();
}

bool RouteModel::setTapeCell(int row, int column, const QString& text)
{
    TapeLine line = data_.tape.at(size_t(row));
    if (column == 0) {
        line.entry.Text = text;
    } else {
        const std::optional<std::int16_t> v = int16Of(text);
        if (!v || column > 2)
            return false;
        (column == 1 ? line.entry.Link : line.entry.Flag) = *v;
    }
    // The texts made by TapeLineText() are compared, not the fields, so an edit that leaves that
    // text the same adds no step.
    if (TapeLineText(line.entry) == TapeLineText(data_.tape[size_t(row)].entry))
        return false;
    // raw belongs to the line before the edit and must not go along with the changed entry.
    line.raw.clear();
    replace(RouteList::Tape, row, 1, std::vector<TapeLine>{std::move(line)}, tr("放送の編集"));
    return true;
}

void RouteModel::insertTapeLines(int row, int count)
{
    replace(RouteList::Tape, row, 0, std::vector<TapeLine>(size_t(count)), tr("放送の挿入"));
}

void RouteModel::removeTapeLines(int row, int count)
{
    replace(RouteList::Tape, row, count, std::vector<TapeLine>{}, tr("放送の削除"));
}

void RouteModel::moveTapeLine(int row, int by)
{
    move<TapeLine>(RouteList::Tape, row, by, tr("放送の移動"));
}

int RouteModel::readingLineOf(int entry) const
{
    for (size_t i = 0; i < data_.readings.size(); ++i) {
        // entry goes down only at reading lines, because && skips the decrement for the others.
        // With the lines note, A, note, B, entry 1 gives index 3; an entry past the last gives -1.
        if (data_.readings[i].isEntry() && entry-- == 0)
            return int(i);
    }
    return -1;
}

int RouteModel::readingCount() const
{
    return int(std::count_if(data_.readings.begin(), data_.readings.end(), [](const ReadingLine& l) { return l.isEntry(); }));
}

ReadingLine RouteModel::readingEntry(int entry) const
{
    // A result of -1 becomes a huge size_t, so at() throws instead of reading outside the list.
    return data_.readings.at(size_t(readingLineOf(entry)));
}

void RouteModel::setReading(int entry, const QString& surface, const QString& reading)
{
    const int line = readingLineOf(entry);
    ReadingLine changed = ReadingLine::entry(surface, reading);
    // at() also throws for an unknown entry, before replace() could be given line -1.
    if (changed.text == data_.readings.at(size_t(line)).text)
        return;
    replace(RouteList::Readings, line, 1, std::vector<ReadingLine>{std::move(changed)}, tr("読みの編集"));
}

void RouteModel::addReading(const QString& surface, const QString& reading)
{
    replace(RouteList::Readings, int(data_.readings.size()), 0, std::vector<ReadingLine>{ReadingLine::entry(surface, reading)},
        tr("読みの追加"));
}

void RouteModel::removeReading(int entry)
{
    replace(RouteList::Readings, readingLineOf(entry), 1, std::vector<ReadingLine>{}, tr("読みの削除"));
}

void RouteModel::setColumnName(int column, const QString& name)
{
    // Column 85 is index 0. One name replaces one, so the list keeps its length.
    const int i = column - kFirstNamedColumn;
    if (data_.columnNames.at(size_t(i)) == name)
        return;
    replace(RouteList::ColumnNames, i, 1, std::vector<QString>{name}, tr("列名の変更"));
}

} // namespace tarvelo
