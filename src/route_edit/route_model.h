// route_model.h: RouteModel, the route being edited and every change to it as one undoable step.
#pragma once

#include "route_edit/route_data.h"
#include "route_edit/route_fill.h"
#include "route_edit/route_lcd.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <vector>

namespace tarvelo {

// The lists of a route that change by rows.
enum class RouteList { Stops, Tape, Readings, ColumnNames };
// The fares page's grid: the cash fares of the fare data file, or the IC table of NNlcd.csv.
enum class FareGrid { Cash, Ic };

class RouteModel : public QObject {
    Q_OBJECT
public:
    explicit RouteModel(QObject* parent = nullptr);

    const RouteData& data() const { return data_; }
    QUndoStack& undoStack() { return undo_; }
    // A new route in place of the old, with nothing to undo and nothing unsaved.
    void reset(RouteData data);
    bool isModified() const { return !undo_.isClean(); }
    void markSaved() { undo_.setClean(); }

    // Stops page. A cell is given as text, as typed; false (and nothing changes) when the
    // text is no value of the cell or the value it has. Column 0 name, 1 ticket number, then
    // data columns 85..150, then the LCD's names (kFirstLcdNameColumn..).
    bool setStopCell(int row, int column, const QString& text);
    void insertStops(int row, int count);
    void removeStops(int row, int count);
    void moveStop(int row, int by);
    // Tab-separated rows as a spreadsheet copies them, over the stops page from (row, column);
    // rows past the last stop are added, an empty cell leaves the one under it. The error says
    // which cell was refused, and then nothing changes.
    QString pasteStops(int row, int column, const QString& tsv);

    // Fares page: rows are stops, column 0 the distance from the first stop in km (empty for
    // none), columns 1..84 the fares of ticket numbers 1..84.
    bool setFareCell(int row, int column, const QString& text, FareGrid grid = FareGrid::Cash);
    QString pasteFares(int row, int column, const QString& tsv, FareGrid grid = FareGrid::Cash);
    // The fill helpers say why they changed nothing, or give an empty text.
    QString fillByDistance(const DistanceFares& rule);
    QString fillByZones(const ZoneFares& rule);
    void setFreeRides(int firstRow, int lastRow, int firstTicket, int lastTicket, FareGrid grid = FareGrid::Cash);
    void copyRowDown(int row, FareGrid grid = FareGrid::Cash);

    // The IC fares: none, a rule, or the IC table. Leaving the table drops its rows in the same step.
    void setIcChoice(IcChoice choice);
    bool hasIcRows() const;
    // The IC table worked out from the cash fares by a rule, for the ticket numbers in use at each stop.
    void fillIcFromCash(const lcd::IcRule& rule);

    // Announcements page: column 0 text, 1 link, 2 flag.
    bool setTapeCell(int row, int column, const QString& text);
    void insertTapeLines(int row, int count);
    void removeTapeLines(int row, int count);
    void moveTapeLine(int row, int by);

    // The readings table shows the lines that say a reading; `entry` counts those alone.
    int readingCount() const;
    ReadingLine readingEntry(int entry) const;
    void setReading(int entry, const QString& surface, const QString& reading);
    void addReading(const QString& surface, const QString& reading);
    void removeReading(int entry);

    void setColumnName(int column, const QString& name);

    // Used by the undo commands: rows [first, first + removed) of the list become `inserted` rows.
    template <class T>
    std::vector<T>& list(RouteList which);
    void notifyReplaced(RouteList which, int first, int removed, int inserted);
    void swapIcChoice(IcChoice& other);

signals:
    // Rows [first, first + removed) of the list were replaced by `inserted` rows.
    void replaced(tarvelo::RouteList which, int first, int removed, int inserted);
    void icChoiceChanged();

private:
    template <class T>
    void replace(RouteList which, int first, int removed, std::vector<T> rows, const QString& what);
    template <class T>
    void move(RouteList which, int row, int by, const QString& what);
    void replaceStops(int first, int removed, std::vector<RouteStop> rows, const QString& what);
    // A cell of the stops page, or of a grid of the fares page.
    enum class Page { Stops, Cash, Ic };
    static Page pageOf(FareGrid grid) { return grid == FareGrid::Cash ? Page::Cash : Page::Ic; }
    bool editCell(int row, int column, const QString& text, Page page);
    QString paste(int row, int column, const QString& tsv, Page page);
    int readingLineOf(int entry) const;

    RouteData data_;
    QUndoStack undo_;
};

} // namespace tarvelo
