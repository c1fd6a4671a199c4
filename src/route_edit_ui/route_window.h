// route_window.h: RouteWindow, the route editor's main window: three pages over one route model, its menus and its files.
#pragma once

#include "route_edit/route_files.h"
#include "route_edit/route_model.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QComboBox;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QAction;

namespace tarvelo {

class BoardTrial;
class FaresTable;
class ReadingsTable;
class SpeechVoice;
class SpokenReadingCache;
class StopsTable;
class TapeTable;

class RouteWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The page order of the tabs.
    enum Page { StopsPage, FaresPage, AnnouncementsPage };

    explicit RouteWindow(QWidget* parent = nullptr);
    ~RouteWindow() override;

    // Opens a fare data file or route CSV; false after the message saying why not.
    bool openFile(const QString& path);
    // A new route of two empty stops, not yet saved anywhere.
    void newRoute();
    // Saves where the route was opened, or asks where; false when nothing was saved.
    bool save();
    bool saveAs(const QString& path);
    // Saves, then shows the selected stop of this route on the running simulator.
    void tryOnBoard();

    RouteModel& model() { return model_; }
    QTabWidget* pages() const { return pages_; }
    QTableView* view(Page page) const;
    QTableView* readingsView() const { return readingsView_; }
    const std::optional<RouteLocation>& location() const { return location_; }
    SpokenReadingCache& spokenReadings() { return *spoken_; }
    BoardTrial& boardTrial() { return *trial_; }
    // The program started when no simulator runs; the one beside this program by default.
    void setSimulatorProgram(const QString& program) { simulator_ = program; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildStopsPage();
    QWidget* buildFaresPage();
    QWidget* buildAnnouncementsPage();
    void updateTitle();
    void updateProblems();
    void showUnusedColumns(bool all);
    // The IC choice above the fares follows the route; a choice made there changes the route.
    void showIcChoice();
    void chooseIc();
    bool askToSave();
    bool saveTo(const RouteLocation& where);
    void copySelection();
    void paste();
    void insertRows();
    void removeRows();
    void moveRows(int by);
    void speakLine(int row);
    int currentStop() const;
    QTableView* focusedView() const;

    RouteModel model_;
    std::optional<RouteLocation> location_;
    bool tapeKept_ = false;
    bool fromCsv_ = false; // opened from a route CSV: the first save asks where
    QTabWidget* pages_ = nullptr;
    QTableView* stopsView_ = nullptr;
    QTableView* faresView_ = nullptr;
    QTableView* tapeView_ = nullptr;
    QTableView* readingsView_ = nullptr;
    QListWidget* problems_ = nullptr;
    QAction* allColumns_ = nullptr;
    QComboBox* icChoice_ = nullptr;
    QSpinBox* icYen_ = nullptr;
    QRadioButton* showCash_ = nullptr;
    QRadioButton* showIc_ = nullptr;
    StopsTable* stops_ = nullptr;
    FaresTable* fares_ = nullptr;
    TapeTable* tape_ = nullptr;
    ReadingsTable* readings_ = nullptr;
    std::unique_ptr<SpokenReadingCache> spoken_;
    std::unique_ptr<SpeechVoice> voice_;
    BoardTrial* trial_ = nullptr;
    QString simulator_;
};

} // namespace tarvelo
