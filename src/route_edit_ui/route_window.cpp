// route_window.cpp: the route editor's window: pages, menus, the close question, opening, saving and trying the route on the board.
#include "route_edit_ui/route_window.h"

#include "route_edit/route_checks.h"
#include "route_edit/route_lcd.h"
#include "route_edit_ui/board_trial.h"
#include "route_edit_ui/fares_table.h"
#include "route_edit_ui/fill_dialogs.h"
#include "route_edit_ui/readings_table.h"
#include "route_edit_ui/spoken_readings.h"
#include "route_edit_ui/stops_table.h"
#include "route_edit_ui/tape_table.h"
#include "sound/mixer.h"
#include "speech/voice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace tarvelo {
namespace {

// Ties one route model to its tables, menus and files. Edits go through the model, whose signals
// refresh the views, the title and, after a short delay, the problem list. Where the route lives
// is kept beside the model in location_, tapeKept_ and fromCsv_; opening, saving and starting anew
// set these together, and they decide whether a plain save needs a file name first. Actions that
// would drop the route ask about unsaved edits beforehand, and a trial on the board saves first
// when needed.
const QString kTitle = QStringLiteral("路線データ編集");

// The view gets its parent later, from the layout it is added to. Typing on a cell starts editing
// at once, besides a double click and the edit key.
QTableView* tableView(QAbstractItemModel* model, const QString& name)
{
    auto* view = new QTableView;
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    return view;
}

// The parent is also the context of the connection, so the action is no longer called once that
// page is gone.
QPushButton* button(const QString& text, QWidget* parent, const QString& name, std::function<void()> action)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    QObject::connect(b, &QPushButton::clicked, parent, std::move(action));
    return b;
}

void showError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

RouteWindow::RouteWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("RouteWindow"));
    simulator_ = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarvelo"));
    // The tape table below takes a reference to this cache, so it has to exist first.
    spoken_ = std::make_unique<SpokenReadingCache>(model_, SimulatorSpeechSettings());
    trial_ = new BoardTrial(QDBusConnection::sessionBus(), this);
    stops_ = new StopsTable(model_, this);
    fares_ = new FaresTable(model_, this);
    tape_ = new TapeTable(model_, *spoken_, this);
    readings_ = new ReadingsTable(model_, this);

    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    // Page values are used as tab indexes throughout, so the tabs have to be added in the order of
    // Page.
    pages_->addTab(buildStopsPage(), tr("停留所"));
    pages_->addTab(buildFaresPage(), tr("運賃"));
    pages_->addTab(buildAnnouncementsPage(), tr("放送"));

    problems_ = new QListWidget;
    problems_->setObjectName(QStringLiteral("problems"));
    problems_->setMaximumHeight(fontMetrics().height() * 6);
    // Reads back the page, row, column and grid that updateProblems stored in the item.
    connect(problems_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int page = item->data(Qt::UserRole).toInt();
        const int row = item->data(Qt::UserRole + 1).toInt();
        const int column = item->data(Qt::UserRole + 2).toInt();
        pages_->setCurrentIndex(page);
        // The grid is switched before a cell is chosen, because switching resets the table and a
        // reset loses the current cell.
        if (page == FaresPage)
            (item->data(Qt::UserRole + 3).toBool() ? showIc_ : showCash_)->setChecked(true);
        // A problem with a negative row belongs to no single row and only brings its page forward.
        if (row >= 0) {
            QTableView* v = view(Page(page));
            const int shown = page == StopsPage && column < 0 ? 0 : std::max(0, column);
            // On the announcements page column 0 stands for the text cell and any other value for
            // the stop cell; elsewhere a negative column falls back to 0.
            v->setCurrentIndex(v->model()->index(row, page == AnnouncementsPage ? (column == 0 ? TapeTable::Text : TapeTable::Stop) : shown));
            v->setFocus();
        }
    });
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(pages_);
    splitter->addWidget(problems_);
    splitter->setStretchFactor(0, 1);
    setCentralWidget(splitter);

    // The menus come after the pages but before the connections below, which read allColumns_ when
    // the stops change.
    buildMenus();
    // Ctrl+1..3 bring a page forward with its table ready for typing.
    for (int page = StopsPage; page <= AnnouncementsPage; ++page) {
        // The key is counted from the page number: page 0 gets Ctrl+1 and page 2 gets Ctrl+3.
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)), this);
        connect(shortcut, &QShortcut::activated, this, [this, page] {
            pages_->setCurrentIndex(page);
            QTableView* v = view(Page(page));
            // A cell chosen earlier is kept; only a table without one is given a starting cell.
            if (!v->currentIndex().isValid())
                v->setCurrentIndex(v->model()->index(0, page == AnnouncementsPage ? int(TapeTable::Text) : 0));
            v->setFocus();
        });
    }
    stopsView_->setFocus();
    // The marks follow the data after a short pause, so that typing is never held up by them.
    auto* checkTimer = new QTimer(this);
    checkTimer->setSingleShot(true);
    checkTimer->setInterval(100);
    connect(checkTimer, &QTimer::timeout, this, &RouteWindow::updateProblems);
    // Starting a running timer begins its wait again, so a burst of changes less than 100 ms apart
    // is checked once, after the last of them. The overload without an argument is named so that
    // no signal argument is taken for an interval.
    connect(&model_, &RouteModel::replaced, checkTimer, qOverload<>(&QTimer::start));
    connect(&model_, &RouteModel::icChoiceChanged, checkTimer, qOverload<>(&QTimer::start));
    connect(&model_, &RouteModel::icChoiceChanged, this, &RouteWindow::showIcChoice);
    // Said once the view has let go of the editor that held the text.
    connect(stops_, &StopsTable::refused, this, [this](const QString& why) {
        QTimer::singleShot(0, this, [this, why] { showError(this, tr("この名前は入力できません: %1").arg(why)); });
    });
    connect(&model_.undoStack(), &QUndoStack::cleanChanged, this, &RouteWindow::updateTitle);
    // Whether a data column counts as used can change with the stops or the column names, so the
    // hidden columns are worked out again after either.
    connect(&model_, &RouteModel::replaced, this, [this](RouteList which) {
        if (which == RouteList::Stops || which == RouteList::ColumnNames)
            showUnusedColumns(allColumns_->isChecked());
    });
    connect(trial_, &BoardTrial::finished, this, [this](const QString& error) {
        if (error.isEmpty())
            statusBar()->showMessage(tr("ボードに表示しました"), 5000);
        else
            showError(this, error);
    });
    resize(1000, 640);
    // Comes last, so that the views, actions and connections are in place when the model is first
    // filled.
    newRoute();
}

RouteWindow::~RouteWindow()
{
    // The views ask the route model for their rows while they are taken down: they go before it.
    delete centralWidget();
}

// The readings table has no page of its own and is never returned here; focusedView() adds it.
QTableView* RouteWindow::view(Page page) const
{
    switch (page) {
    case StopsPage: return stopsView_;
    case FaresPage: return faresView_;
    case AnnouncementsPage: return tapeView_;
    }
    return nullptr;
}

void RouteWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    // The name is more than a label: the fares page buttons and save() find their action by it.
    const auto add = [this](QMenu* menu, const QString& text, const QString& name, QKeySequence keys, auto action) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    // A cancelled question or a failed save makes askToSave() false, and the route stays open as
    // it was.
    add(file, tr("新規(&N)"), "actionNew", QKeySequence::New, [this] {
        if (askToSave())
            newRoute();
    });
    add(file, tr("開く(&O)..."), "actionOpen", QKeySequence::Open, [this] {
        if (!askToSave())
            return;
        const QString path = QFileDialog::getOpenFileName(this, tr("開く"), location_ ? location_->folder : QString(),
            tr("路線データ (*.hy3 *.HY3 *.csv);;運賃データ (*.hy3 *.HY3);;hy3tool の路線CSV (*.csv)"));
        if (!path.isEmpty())
            openFile(path);
    });
    add(file, tr("保存(&S)"), "actionSave", QKeySequence::Save, [this] { save(); });
    add(file, tr("名前を付けて保存(&A)..."), "actionSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
        const QString suggested = location_ ? location_->fareFile() : QString();
        const QString path = QFileDialog::getSaveFileName(this, tr("名前を付けて保存"), suggested, tr("運賃データ (*.hy3)"));
        // A name without the ending gets it: "12" becomes "12.hy3", while "12.HY3" stays as typed.
        if (!path.isEmpty())
            saveAs(path.endsWith(QStringLiteral(".hy3"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".hy3"));
    });
    file->addSeparator();
    add(file, tr("ボードで確認(&B)"), "actionTryOnBoard", QKeySequence(Qt::Key_F5), [this] { tryOnBoard(); });
    file->addSeparator();
    add(file, tr("閉じる(&C)"), "actionClose", QKeySequence::Close, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(tr("編集(&E)"));
    // The undo stack enables and disables both actions itself as there are steps to undo or redo.
    QAction* undo = model_.undoStack().createUndoAction(this, tr("元に戻す"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = model_.undoStack().createRedoAction(this, tr("やり直し"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    add(edit, tr("コピー(&C)"), "actionCopy", QKeySequence::Copy, [this] { copySelection(); });
    add(edit, tr("貼り付け(&P)"), "actionPaste", QKeySequence::Paste, [this] { paste(); });
    edit->addSeparator();
    add(edit, tr("行を挿入(&I)"), "actionInsertRows", QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { insertRows(); });
    add(edit, tr("行を削除(&D)"), "actionRemoveRows", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { removeRows(); });
    add(edit, tr("上へ移動"), "actionMoveUp", QKeySequence(Qt::ALT | Qt::Key_Up), [this] { moveRows(-1); });
    add(edit, tr("下へ移動"), "actionMoveDown", QKeySequence(Qt::ALT | Qt::Key_Down), [this] { moveRows(1); });
    edit->addSeparator();
    add(edit, tr("距離で運賃を計算(&K)..."), "actionFillDistance", QKeySequence(), [this] {
        // Two ways to do nothing: no rule when the form was cancelled, and a text from the model
        // when it could not apply the rule. An empty text means success.
        if (const auto rule = AskDistanceFares(this))
            if (const QString why = model_.fillByDistance(*rule); !why.isEmpty())
                showError(this, why);
    });
    add(edit, tr("区間で運賃を計算(&Z)..."), "actionFillZones", QKeySequence(), [this] {
        if (const auto rule = AskZoneFares(this, model_.data().stops))
            if (const QString why = model_.fillByZones(*rule); !why.isEmpty())
                showError(this, why);
    });
    add(edit, tr("選んだ範囲を無料(-1)にする(&F)"), "actionFreeRides", QKeySequence(), [this] {
        const QModelIndexList cells = faresView_->selectionModel()->selectedIndexes();
        if (cells.isEmpty())
            return;
        // The cells are widened to the rectangle around them, so unselected cells inside it become
        // free rides too.
        int top = INT_MAX, bottom = 0, left = INT_MAX, right = 0;
        for (const QModelIndex& i : cells) {
            top = std::min(top, i.row());
            bottom = std::max(bottom, i.row());
            // Column 0 is the distance and has no fare: a selection over columns 0 to 3 frees
            // tickets 1 to 3.
            left = std::min(left, std::max(1, i.column()));
            right = std::max(right, i.column());
        }
        // With only distance cells selected, right stays 0 and left is 1, an empty range that is
        // not passed on.
        if (right >= 1)
            model_.setFreeRides(top, bottom, left, right, fares_->grid());
    });
    add(edit, tr("この行の運賃を下の行へ写す(&W)"), "actionCopyDown", QKeySequence(), [this] {
        // Without a current cell the row is -1 and nothing is copied.
        if (const int row = faresView_->currentIndex().row(); row >= 0)
            model_.copyRowDown(row, fares_->grid());
    });
    edit->addSeparator();
    allColumns_ = edit->addAction(tr("使っていないデータ列も表示"));
    allColumns_->setObjectName(QStringLiteral("actionAllColumns"));
    allColumns_->setCheckable(true);
    connect(allColumns_, &QAction::toggled, this, &RouteWindow::showUnusedColumns);
}

QWidget* RouteWindow::buildStopsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    stopsView_ = tableView(stops_, QStringLiteral("stopsView"));
    stopsView_->horizontalHeader()->resizeSection(0, 180);
    stopsView_->setColumnHidden(StopsTable::kNoColumn, true);
    for (int k = 0; k < kLcdNameColumns; ++k)
        stopsView_->horizontalHeader()->resizeSection(kFirstLcdNameColumn + k, 160);
    // Naming a data column: double-click its header.
    connect(stopsView_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        // A data column of 0 means that this header has no name to give.
        const int column = StopsTable::dataColumnOf(section);
        if (column == 0)
            return;
        bool ok = false;
        // The names are stored from the first nameable column on, so its number is taken off to
        // get the index. The old name is offered for editing, and ok tells a cancelled box from a
        // name cleared on purpose.
        const QString name = QInputDialog::getText(this, tr("列の名前"), tr("データ列%1の名前（ボードのファイルには入りません）").arg(column),
            QLineEdit::Normal, model_.data().columnNames[size_t(column - kFirstNamedColumn)], &ok);
        if (ok)
            model_.setColumnName(column, name.trimmed());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(tr("行を挿入"), page, "insertStop", [this] { insertRows(); }));
    buttons->addWidget(button(tr("行を削除"), page, "removeStop", [this] { removeRows(); }));
    buttons->addWidget(button(tr("上へ"), page, "moveStopUp", [this] { moveRows(-1); }));
    buttons->addWidget(button(tr("下へ"), page, "moveStopDown", [this] { moveRows(1); }));
    buttons->addStretch();
    buttons->addWidget(new QLabel(tr("列見出しをダブルクリックで列に名前を付けられます")));
    layout->addWidget(stopsView_);
    layout->addLayout(buttons);
    return page;
}

QWidget* RouteWindow::buildFaresPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    faresView_ = tableView(fares_, QStringLiteral("faresView"));
    faresView_->horizontalHeader()->setDefaultSectionSize(faresView_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    faresView_->horizontalHeader()->resizeSection(0, faresView_->fontMetrics().horizontalAdvance(QStringLiteral("距離km00")));
    // The IC fares of NNlcd.csv: none, a rule, or a table shown in the same grid as the cash fares.
    auto* ic = new QHBoxLayout;
    ic->addWidget(new QLabel(tr("IC運賃:")));
    icChoice_ = new QComboBox(page);
    icChoice_->setObjectName(QStringLiteral("icChoice"));
    icChoice_->addItems(IcChoiceTexts());
    // activated fires for the user's choice only, so showIcChoice() can set the box without
    // starting chooseIc() again.
    connect(icChoice_, &QComboBox::activated, this, &RouteWindow::chooseIc);
    ic->addWidget(icChoice_);
    icYen_ = new QSpinBox(page);
    icYen_->setObjectName(QStringLiteral("icYen"));
    icYen_->setRange(0, 32767);
    icYen_->setPrefix(QStringLiteral("N = "));
    icYen_->setSuffix(tr(" 円"));
    // Waits for Enter or the loss of focus, so that typing 10 does not first set a rule of 1 yen.
    connect(icYen_, &QSpinBox::editingFinished, this, &RouteWindow::chooseIc);
    ic->addWidget(icYen_);
    showCash_ = new QRadioButton(tr("現金"), page);
    showCash_->setObjectName(QStringLiteral("showCash"));
    showIc_ = new QRadioButton(tr("IC"), page);
    showIc_->setObjectName(QStringLiteral("showIc"));
    auto* shown = new QButtonGroup(page);
    shown->addButton(showCash_);
    shown->addButton(showIc_);
    showCash_->setChecked(true);
    // One connection covers both buttons: they exclude each other, so choosing cash switches this
    // one off and calls it with false.
    connect(showIc_, &QRadioButton::toggled, this, [this](bool on) { fares_->setGrid(on ? FareGrid::Ic : FareGrid::Cash); });
    ic->addSpacing(16);
    ic->addWidget(new QLabel(tr("表示:")));
    ic->addWidget(showCash_);
    ic->addWidget(showIc_);
    // From no IC fares or a rule, the helper makes the route's IC fares a table.
    ic->addWidget(button(tr("現金から作成..."), page, "icFromCash", [this] {
        // The table is made before its grid is shown, because showIcChoice() puts the display back
        // to cash for as long as the route has no IC table.
        if (const auto rule = AskIcFromCash(this)) {
            model_.fillIcFromCash(*rule);
            showIc_->setChecked(true);
        }
    }));
    ic->addStretch();
    layout->addLayout(ic);

    auto* buttons = new QHBoxLayout;
    // The action is looked up at the click and not here, since the pages are built before
    // buildMenus() creates the actions. The button then does exactly what the menu entry does.
    const auto trigger = [this](const char* name) { return [this, name] { findChild<QAction*>(QLatin1String(name))->trigger(); }; };
    buttons->addWidget(button(tr("距離で計算..."), page, "fillDistance", trigger("actionFillDistance")));
    buttons->addWidget(button(tr("区間で計算..."), page, "fillZones", trigger("actionFillZones")));
    buttons->addWidget(button(tr("無料(-1)にする"), page, "freeRides", trigger("actionFreeRides")));
    buttons->addWidget(button(tr("下の行へ写す"), page, "copyDown", trigger("actionCopyDown")));
    buttons->addStretch();
    buttons->addWidget(new QLabel(tr("行は降りる停留所、列は整理券番号です")));
    layout->addWidget(faresView_);
    layout->addLayout(buttons);
    return page;
}

QWidget* RouteWindow::buildAnnouncementsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* splitter = new QSplitter(Qt::Vertical);
    tapeView_ = tableView(tape_, QStringLiteral("tapeView"));
    tapeView_->horizontalHeader()->resizeSection(TapeTable::Play, 32);
    tapeView_->horizontalHeader()->resizeSection(TapeTable::Text, 420);
    tapeView_->horizontalHeader()->resizeSection(TapeTable::Link, 48);
    tapeView_->horizontalHeader()->resizeSection(TapeTable::Stop, 150);
    tapeView_->horizontalHeader()->resizeSection(TapeTable::Flag, 64);
    tapeView_->horizontalHeader()->setStretchLastSection(true);
    // The play column is not a button but a plain cell, so the click on it is caught here.
    connect(tapeView_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == TapeTable::Play)
            speakLine(index.row());
    });
    auto* tapePart = new QWidget;
    auto* tapeLayout = new QVBoxLayout(tapePart);
    tapeLayout->setContentsMargins(0, 0, 0, 0);
    tapeLayout->addWidget(tapeView_);
    auto* tapeButtons = new QHBoxLayout;
    // The focus goes to the tape first, because insertRows() works on the view that focusedView()
    // names and that would be the readings while they hold the focus.
    tapeButtons->addWidget(button(tr("行を挿入"), page, "insertLine", [this] { tapeView_->setFocus(); insertRows(); }));
    tapeButtons->addWidget(button(tr("行を削除"), page, "removeLine", [this] { tapeView_->setFocus(); removeRows(); }));
    tapeButtons->addWidget(button(tr("上へ"), page, "moveLineUp", [this] { tapeView_->setFocus(); moveRows(-1); }));
    tapeButtons->addWidget(button(tr("下へ"), page, "moveLineDown", [this] { tapeView_->setFocus(); moveRows(1); }));
    tapeButtons->addStretch();
    tapeButtons->addWidget(new QLabel(tr("連動 1: この放送で次の停留所へ進む　チャイム 1～3: 前に鳴らす音")));
    tapeLayout->addLayout(tapeButtons);

    readingsView_ = tableView(readings_, QStringLiteral("readingsView"));
    readingsView_->horizontalHeader()->resizeSection(0, 200);
    readingsView_->horizontalHeader()->setStretchLastSection(true);
    auto* readingsPart = new QWidget;
    auto* readingsLayout = new QVBoxLayout(readingsPart);
    readingsLayout->setContentsMargins(0, 0, 0, 0);
    readingsLayout->addWidget(new QLabel(tr("読み方 (readings.csv): 声が読み違える地名などの読み")));
    readingsLayout->addWidget(readingsView_);
    auto* readingButtons = new QHBoxLayout;
    readingButtons->addWidget(button(tr("読みを追加"), page, "addReading", [this] {
        model_.addReading(QString(), QString());
        readingsView_->setFocus();
        // The added reading is looked for in the last row and opened for typing at its first
        // column.
        readingsView_->edit(readings_->index(readings_->rowCount() - 1, 0));
    }));
    // Clicking a button can take the focus from the readings; without giving it back, removeRows()
    // would delete announcements instead.
    readingButtons->addWidget(button(tr("読みを削除"), page, "removeReading", [this] { readingsView_->setFocus(); removeRows(); }));
    readingButtons->addStretch();
    readingsLayout->addLayout(readingButtons);

    splitter->addWidget(tapePart);
    splitter->addWidget(readingsPart);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    return page;
}

void RouteWindow::updateTitle()
{
    const QString route = location_ ? location_->route : tr("無題");
    // Qt shows the [*] as a star while the window is marked modified and as nothing otherwise.
    setWindowTitle(route + QStringLiteral("[*] - ") + kTitle);
    setWindowModified(model_.isModified());
}

void RouteWindow::updateProblems()
{
    problems_->clear();
    // A route that has not been saved has no route name yet and is checked as route "0".
    for (const RouteProblem& p : CheckRoute(model_.data(), location_ ? location_->route : QStringLiteral("0"))) {
        auto* item = new QListWidgetItem(p.refusesSave ? QStringLiteral("✖ ") + p.text : QStringLiteral("⚠ ") + p.text, problems_);
        // These four roles are what the activation handler in the constructor reads, so both have
        // to change together.
        item->setData(Qt::UserRole, int(p.page));
        item->setData(Qt::UserRole + 1, p.row);
        // Problems count data columns, and the stops table lays them out differently; columns
        // above 1 are translated, while 0, 1 and negative values pass unchanged.
        item->setData(Qt::UserRole + 2, p.page == RoutePage::Stops && p.column > 1 ? StopsTable::columnOfData(p.column) : p.column);
        item->setData(Qt::UserRole + 3, p.icGrid);
    }
    // With no problems the list is hidden and the pages take its room.
    problems_->setVisible(problems_->count() > 0);
}

void RouteWindow::showUnusedColumns(bool all)
{
    // Only the nameable data columns are hidden or shown; the columns before them stay as they
    // are.
    for (int column = kFirstNamedColumn; column <= kFareColumns; ++column)
        stopsView_->setColumnHidden(StopsTable::columnOfData(column), !all && !stops_->isUsed(column));
}

// Carries the model's IC choice to the widgets and never back, so it also serves to undo a choice
// that was refused.
void RouteWindow::showIcChoice()
{
    const IcChoice& ic = model_.data().ic;
    // Keeps the box from reporting this change as if it were a new choice.
    const QSignalBlocker blocked(icChoice_);
    icChoice_->setCurrentIndex(int(ic.kind));
    // The amount only has a meaning for a rule, so the box is hidden for no IC fares and for a
    // table.
    icYen_->setVisible(ic.byRule());
    if (ic.byRule())
        icYen_->setValue(ic.yen);
    const bool table = ic.kind == IcFares::Table;
    showCash_->setEnabled(table);
    showIc_->setEnabled(table);
    // Without a table there is nothing to show in the IC grid; checking cash also switches the
    // fares table back through the toggled signal.
    if (!table)
        showCash_->setChecked(true);
}

// Runs for a new choice in the box and for a new amount, and reads both widgets each time.
void RouteWindow::chooseIc()
{
    // The index is taken as the enum value, so the texts in the box have to follow the order of
    // IcFares.
    const auto kind = IcFares(icChoice_->currentIndex());
    IcChoice choice{kind, 0};
    // For a choice that is not a rule the yen stay 0, whatever the hidden box still holds.
    if (choice.byRule())
        choice.yen = icYen_->value();
    // Asked only when there is something to lose: the route leaves a table for another choice and
    // that table has rows.
    if (model_.data().ic.kind == IcFares::Table && kind != IcFares::Table && model_.hasIcRows()) {
        QMessageBox box(QMessageBox::Question, kTitle, tr("IC運賃表を削除しますか？"), QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("dropIcTableQuestion"));
        QPushButton* drop = box.addButton(tr("削除する"), QMessageBox::DestructiveRole);
        box.setEscapeButton(box.addButton(tr("キャンセル"), QMessageBox::RejectRole));
        box.exec();
        if (box.clickedButton() != drop) {
            // The box already shows the new choice, so on a refusal it is set back from the
            // unchanged model.
            showIcChoice();
            return;
        }
    }
    model_.setIcChoice(choice);
    showIcChoice();
}

void RouteWindow::newRoute()
{
    RouteData data;
    // A new route starts with two stops holding tickets 1 and 2, so the tables have rows to type
    // in.
    data.stops.resize(2);
    data.stops[0].ticketNo = 1;
    data.stops[1].ticketNo = 2;
    model_.reset(std::move(data));
    // Cleared before the title and the problems are refreshed, as both read the route name from
    // it.
    location_.reset();
    tapeKept_ = fromCsv_ = false;
    updateTitle();
    // Called directly so that the list of the previous route does not stay up until the timer
    // fires.
    updateProblems();
}

// Opens the route at path and answers whether it did. On failure the model and location_ are
// untouched, so the route that was open stays.
bool RouteWindow::openFile(const QString& path)
{
    RouteOpen open = OpenRoute(path);
    if (!open.data) {
        showError(this, QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), open.error));
        return false;
    }
    model_.reset(std::move(*open.data));
    location_ = RouteLocation::of(path);
    // Remembered for saving: saveTo() uses it to tell whether announcements that were kept unread
    // are still to be preserved.
    tapeKept_ = open.tapeKept;
    // Marks a route read from a CSV, for which save() asks for a fare file name instead of writing
    // back to the path it came from.
    fromCsv_ = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    updateTitle();
    updateProblems();
    // Notes do not mean failure: the route is already open when they are shown, and the answer is
    // still true.
    if (!open.notes.isEmpty())
        showError(this, open.notes.join(u'\n'));
    return true;
}

bool RouteWindow::saveTo(const RouteLocation& where)
{
    QStringList refusals;
    // Checked against the route name being saved to, which under a new name differs from the one
    // the problem list used.
    for (const RouteProblem& p : CheckRoute(model_.data(), where.route)) {
        if (p.refusesSave)
            refusals << p.text;
    }
    // All refusing problems are gathered and shown in one message, before any file is written.
    if (!refusals.isEmpty()) {
        showError(this, tr("このままではボードが読めないため、保存しませんでした。\n\n") + refusals.join(u'\n'));
        return false;
    }
    // Announcements kept unread belong to the route they were opened with.
    const bool keep = tapeKept_ && location_ && location_->tapeFile() == where.tapeFile();
    // LCD data over a file that could not be read replaces it only when the author says so.
    LcdSaving lcd;
    // The plan is made before the save, so a cancelled question leaves every file as it was. It
    // asks only when LCD data is to be written and the file there could not be read.
    if (const LcdFilePlan plan = PlanLcdFile(model_.data(), where.lcdFile());
        plan.action == LcdFilePlan::Write && !plan.unreadable.isEmpty()) {
        QMessageBox box(QMessageBox::Question, kTitle,
            tr("%1 は読めないファイルです。\n%2\n\n編集した LCD のデータで置き換えますか？")
                .arg(QDir::toNativeSeparators(where.lcdFile()), plan.unreadable),
            QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("replaceLcdQuestion"));
        QPushButton* replace = box.addButton(tr("置き換える"), QMessageBox::AcceptRole);
        box.setEscapeButton(box.addButton(tr("キャンセル"), QMessageBox::RejectRole));
        box.exec();
        if (box.clickedButton() != replace)
            return false;
        lcd.replaceUnreadable = true;
    }
    // lcd works both ways: it carries in the permission to replace and brings back whether the LCD
    // file was removed.
    if (const QString error = SaveRoute(model_.data(), where, keep, &lcd); !error.isEmpty()) {
        showError(this, error);
        return false;
    }
    // The state below changes only after the save succeeded; a failure above leaves the old
    // location and the modified mark.
    location_ = where;
    // Saved under another route name, the unread announcements no longer apply, and later saves
    // must not keep them either.
    tapeKept_ = keep;
    fromCsv_ = false;
    // Makes isModified() false, which save() relies on after a detour through the file dialog.
    model_.markSaved();
    updateTitle();
    updateProblems();
    QString saved = tr("%1 に保存しました").arg(QDir::toNativeSeparators(where.fareFile()));
    if (lcd.removed)
        saved += tr("。LCD のデータがなくなったため %1 を削除しました").arg(QDir::toNativeSeparators(where.lcdFile()));
    statusBar()->showMessage(saved, 8000);
    return true;
}

// True only when the route is in its files afterwards; askToSave() and tryOnBoard() go on only
// then.
bool RouteWindow::save()
{
    if (!location_ || fromCsv_) {
        // trigger() returns after the dialog and the save are done, but without a result.
        findChild<QAction*>(QStringLiteral("actionSaveAs"))->trigger();
        // The outcome is read from the state: a cancelled dialog or a failed save leaves the route
        // modified, without a location or still marked as from a CSV.
        return !model_.isModified() && location_ && !fromCsv_;
    }
    return saveTo(*location_);
}

bool RouteWindow::saveAs(const QString& path)
{
    return saveTo(RouteLocation::of(path));
}

// True when the caller may drop the route: nothing was changed, it was saved, or the user chose
// not to save.
bool RouteWindow::askToSave()
{
    if (!model_.isModified())
        return true;
    QMessageBox box(QMessageBox::Question, kTitle, tr("保存しますか？"), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("saveQuestion"));
    QPushButton* yes = box.addButton(tr("保存"), QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(tr("保存しない"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Esc and closing the box count as cancel, so neither can throw the edits away.
    box.setEscapeButton(cancel);
    box.exec();
    // Passes on the result of the save, so choosing to save and then cancelling the file dialog
    // also keeps the route open.
    if (box.clickedButton() == yes)
        return save();
    return box.clickedButton() == no;
}

void RouteWindow::closeEvent(QCloseEvent* event)
{
    if (askToSave()) {
        // The voice exists only once a line has been played; it is stopped here so that it does
        // not talk on after the close.
        if (voice_)
            voice_->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

int RouteWindow::currentStop() const
{
    const int page = pages_->currentIndex();
    if (page == AnnouncementsPage) {
        const int row = tapeView_->currentIndex().row();
        // A tape row is not a stop row, so the table works out which stop the announcement belongs
        // to; without a current line it is the first stop.
        return row < 0 ? 0 : tape_->stopOf(row);
    }
    // No current cell gives row -1, which becomes the first stop.
    return std::max(0, view(Page(page))->currentIndex().row());
}

void RouteWindow::tryOnBoard()
{
    // The simulator reads the route from its files, so unsaved edits would not show on the board.
    // Once past this line, location_ is set.
    if ((model_.isModified() || !location_ || fromCsv_) && !save())
        return;
    const int count = int(model_.data().stops.size());
    // Kept within the stops, counted from 0: with five stops the highest number handed on is 4.
    const int stop = std::min(currentStop(), count - 1);
    if (trial_->simulatorRunning()) {
        // Returns before the board has changed; the outcome arrives later through the finished
        // signal connected in the constructor.
        trial_->setRoute(location_->route, stop);
        return;
    }
    QMessageBox box(QMessageBox::Question, kTitle,
        tr("シミュレータが起動していません。\nこの路線のフォルダ（%1）でシミュレータを起動しますか？").arg(QDir::toNativeSeparators(location_->folder)),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("startQuestion"));
    QPushButton* start = box.addButton(tr("起動する"), QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(tr("キャンセル"), QMessageBox::RejectRole));
    box.setDefaultButton(start);
    box.exec();
    // The simulator is started only if the start button was clicked, and the message appears only
    // if that start failed.
    if (box.clickedButton() == start && !trial_->startSimulator(simulator_, location_->folder, location_->route, stop))
        showError(this, tr("シミュレータ（%1）を起動できませんでした").arg(simulator_));
}

// The readings count only while they hold the keyboard focus; in every other case on that page the
// tape is meant.
QTableView* RouteWindow::focusedView() const
{
    if (pages_->currentIndex() == AnnouncementsPage && readingsView_->hasFocus())
        return readingsView_;
    return view(Page(pages_->currentIndex()));
}

void RouteWindow::copySelection()
{
    QTableView* v = focusedView();
    const QModelIndexList cells = v->selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return;
    // The sets sort the rows and columns and drop repeats. Every chosen row is then written with
    // every chosen column: selecting (0, 1) and (2, 3) copies four cells, the two unselected
    // corners included, so the lines stay equally long.
    std::set<int> rows, columns;
    for (const QModelIndex& i : cells) {
        rows.insert(i.row());
        columns.insert(i.column());
    }
    QString text;
    for (int row : rows) {
        QStringList cellsOfRow;
        // The edit text is taken, not the display text, so that a paste gets what a user would
        // have typed.
        for (int column : columns)
            cellsOfRow << v->model()->index(row, column).data(Qt::EditRole).toString();
        text += cellsOfRow.join(u'\t') + u'\n';
    }
    QApplication::clipboard()->setText(text);
}

void RouteWindow::paste()
{
    const int page = pages_->currentIndex();
    // Announcements and readings take no table paste; the command does nothing there.
    if (page == AnnouncementsPage)
        return;
    const QModelIndex at = view(Page(page))->currentIndex();
    const QString text = QApplication::clipboard()->text();
    // Without a current cell the paste starts at the top left.
    const int row = std::max(0, at.row());
    const int column = std::max(0, at.column());
    const QString why = page == StopsPage ? model_.pasteStops(row, column, text) : model_.pasteFares(row, column, text, fares_->grid());
    if (!why.isEmpty())
        showError(this, why);
}

namespace {

// The selected rows of a view as one run: from the first to the last selected.
std::pair<int, int> selectedRun(QTableView* view)
{
    const QModelIndexList cells = view->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        const int row = view->currentIndex().row();
        // With nothing selected the current row alone is the run; with no current row either, it
        // is {-1, 0}, which removeRows() turns away.
        return {row, row < 0 ? 0 : 1};
    }
    int top = INT_MAX, bottom = -1;
    for (const QModelIndex& i : cells) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
    }
    // Gaps are closed: selected rows 2 and 5 give {2, 4}, so rows 3 and 4 belong to the run as
    // well.
    return {top, bottom - top + 1};
}

} // namespace

void RouteWindow::insertRows()
{
    QTableView* v = focusedView();
    // Read before the insertion, because the model's change may move the current cell.
    const int row = std::max(0, v->currentIndex().row());
    if (v == tapeView_)
        model_.insertTapeLines(row, 1);
    else if (v == readingsView_)
        model_.addReading(QString(), QString());
    else
        model_.insertStops(row, 1);
    // The new row is ready for typing, at its first cell that takes text.
    const int column = v == tapeView_ ? int(TapeTable::Text) : 0;
    // A stop or a tape line is looked for at the old current row, a reading at the end of its
    // table, since addReading() is given no row.
    v->setCurrentIndex(v->model()->index(v == readingsView_ ? v->model()->rowCount() - 1 : row, column));
}

void RouteWindow::removeRows()
{
    QTableView* v = focusedView();
    // Taken before anything is removed, as the removal changes the selection it is read from.
    const auto [first, count] = selectedRun(v);
    if (first < 0 || count == 0)
        return;
    if (v == tapeView_)
        model_.removeTapeLines(first, count);
    else if (v == readingsView_)
        model_.removeReading(first);
    else
        model_.removeStops(first, count);
}

void RouteWindow::moveRows(int by)
{
    QTableView* v = focusedView();
    const QModelIndex at = v->currentIndex();
    // Readings are not moved, and without a current cell there is no row to move.
    if (!at.isValid() || v == readingsView_)
        return;
    if (v == tapeView_)
        model_.moveTapeLine(at.row(), by);
    else
        model_.moveStop(at.row(), by);
    // The index still holds the row from before the move, so adding by gives the new place: row 4
    // moved by 1 is now row 5. The current cell goes along, and pressing the key again moves the
    // same row on.
    v->setCurrentIndex(v->model()->index(at.row() + by, at.column()));
}

void RouteWindow::speakLine(int row)
{
    // The mixer and the voice are opened at the first line played and then kept. After a failure
    // voice_ is still empty, so the next click tries again.
    if (!voice_) {
        if (!MixerOpen()) {
            showError(this, tr("音声を出力できません"));
            return;
        }
        voice_ = SpeechVoice::create(spoken_->settings());
        if (!voice_) {
            showError(this, tr("音声合成を読み込めません"));
            return;
        }
    }
    // Handed over before every line, so that readings edited since the last one are heard.
    voice_->setAuthorReadings(spoken_->authorReadings());
    // Speaks the text as it stands in the model, saved or not; at() throws for a row outside the
    // tape.
    voice_->speak(model_.data().tape.at(size_t(row)).entry.Text);
}

} // namespace tarvelo
