// board_kind.cpp: the board kind and the page time, their names in display.ini, and the running program's choice.
#include "board/board_kind.h"

#include "common/display_settings.h"

#include <algorithm>

namespace tarvelo::board {
namespace {

// Turns the board kind and page time into stored settings and back, and separately holds the
// values in force. The load and save functions never touch BoardChoice, and BoardChoice never
// writes settings, so a caller must do both for a choice to last.
const QString kKindKey = QStringLiteral("board/kind");
const QString kPageKey = QStringLiteral("board/pageSeconds");

bool isPageChoice(int seconds)
{
    return std::ranges::find(kPageSecondChoices, seconds) != std::end(kPageSecondChoices);
}

} // namespace

QString BoardKindName(BoardKind kind)
{
    return kind == BoardKind::Lcd ? QStringLiteral("lcd") : QStringLiteral("led");
}

std::optional<BoardKind> BoardKindFromName(const QString& name)
{
    // Matching goes through BoardKindName, so it is exact and case-sensitive: "LCD" finds nothing,
    // and LoadBoardKind then falls back to Led.
    for (const BoardKind kind : {BoardKind::Led, BoardKind::Lcd}) {
        if (name == BoardKindName(kind))
            return kind;
    }
    return std::nullopt;
}

BoardKind LoadBoardKind()
{
    return BoardKindFromName(LoadDisplaySetting(kKindKey).toString()).value_or(BoardKind::Led);
}

bool SaveBoardKind(BoardKind kind)
{
    return SaveDisplaySetting(kKindKey, BoardKindName(kind));
}

int LoadPageSeconds()
{
    bool ok = false;
    const int seconds = LoadDisplaySetting(kPageKey).toInt(&ok);
    // Checked here because SavePageSeconds writes any number: a stored 7 reads as 5.
    return ok && isPageChoice(seconds) ? seconds : kDefaultPageSeconds;
}

bool SavePageSeconds(int seconds)
{
    return SaveDisplaySetting(kPageKey, seconds);
}

BoardChoice& BoardChoice::instance()
{
    static BoardChoice choice;
    return choice;
}

void BoardChoice::setStart(BoardKind kind, int pageSeconds)
{
    kind_ = kind;
    pageSeconds_ = isPageChoice(pageSeconds) ? pageSeconds : kDefaultPageSeconds;
}

void BoardChoice::chooseKind(BoardKind kind)
{
    if (kind == kind_)
        return;
    // Set before the signal, so a directly connected slot that reads kind() sees the new value.
    kind_ = kind;
    emit kindChosen(kind);
}

void BoardChoice::choosePageSeconds(int seconds)
{
    // A value outside the choices, such as 7, is dropped silently, whereas setStart replaces it
    // with the default.
    if (seconds == pageSeconds_ || !isPageChoice(seconds))
        return;
    pageSeconds_ = seconds;
    emit pageSecondsChosen(seconds);
}

} // namespace tarvelo::board
