// board_kind.h: the kind of fare board shown (the LED board or the LCD) and the LCD's page time, as chosen and kept.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace tarvelo::board {

enum class BoardKind { Led, Lcd };

// "led" and "lcd", as display.ini and the remote control name them.
QString BoardKindName(BoardKind kind);
std::optional<BoardKind> BoardKindFromName(const QString& name);

// The seconds the LCD shows a page of fares before the next; the menu's choices.
inline constexpr int kPageSecondChoices[] = {3, 5, 8, 10};
inline constexpr int kDefaultPageSeconds = 5;

// Kept in display.ini beside the scale. What the file lacks, or holds wrongly, reads as the LED
// board and the default page time.
BoardKind LoadBoardKind();
bool SaveBoardKind(BoardKind kind);
int LoadPageSeconds();
bool SavePageSeconds(int seconds);

// The choices of the running program. The menu and the remote control choose; the console
// and the LCD follow the signals, at once.
class BoardChoice : public QObject {
    Q_OBJECT

public:
    static BoardChoice& instance();

    BoardKind kind() const { return kind_; }
    int pageSeconds() const { return pageSeconds_; }
    // The program's start: the kept choices, without signals.
    void setStart(BoardKind kind, int pageSeconds);
    // A change emits its signal; choosing what is in force already does nothing.
    void chooseKind(BoardKind kind);
    void choosePageSeconds(int seconds);

signals:
    void kindChosen(BoardKind kind);
    void pageSecondsChosen(int seconds);

private:
    BoardKind kind_ = BoardKind::Led;
    int pageSeconds_ = kDefaultPageSeconds;
};

} // namespace tarvelo::board
