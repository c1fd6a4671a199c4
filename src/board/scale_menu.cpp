// scale_menu.cpp: the board's right-button menu: "表示倍率" from the table of scale choices, the board kind and the page time.
#include "board/scale_menu.h"

#include "board/board_kind.h"
#include "common/board_scale.h"
#include "common/message.h"

#include <QActionGroup>

#include <functional>

namespace tarvelo::board {
namespace {

// Qt takes the scale only when the program starts, so a choice waits for the next start.
const QString kNextStartNote = QStringLiteral("次回の起動から適用されます");

void reportUnsaved(const QString& what)
{
    ShowMessage({what + QStringLiteral("を保存できませんでした。\r\n") + BoardScaleSettingsPath(), kAppTitle,
                 MessageIcon::Warning});
}

void remember(double scale)
{
    if (!SaveBoardScale(scale))
        reportUnsaved(QStringLiteral("表示倍率"));
}

// One checkable item per choice in a submenu, the one in force checked.
void addChoices(QMenu* menu, const QString& title, const std::vector<std::pair<QString, bool>>& items,
                const std::function<void(size_t)>& chosen)
{
    QMenu* sub = menu->addMenu(title);
    auto* group = new QActionGroup(sub);
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* item = sub->addAction(items[i].first);
        item->setCheckable(true);
        item->setChecked(items[i].second);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, item, [chosen, i] { chosen(i); });
    }
}

} // namespace

QMenu* BoardContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    std::vector<std::pair<QString, bool>> scales;
    const double remembered = LoadBoardScale();
    for (const BoardScaleChoice& choice : kBoardScaleChoices)
        scales.emplace_back(QString::fromUtf16(choice.caption), choice.scale == remembered);
    addChoices(menu, QStringLiteral("表示倍率"), scales, [](size_t i) { remember(kBoardScaleChoices[i].scale); });
    QMenu* scaleMenu = menu->actions().last()->menu();
    scaleMenu->addSeparator();
    scaleMenu->addAction(kNextStartNote)->setEnabled(false);

    // The kind and the page time apply at once, and are kept for the next start as well.
    BoardChoice& choice = BoardChoice::instance();
    static constexpr BoardKind kKinds[] = {BoardKind::Led, BoardKind::Lcd};
    addChoices(menu, QStringLiteral("表示器"),
               {{QStringLiteral("LED (セグメント)"), choice.kind() == BoardKind::Led},
                {QStringLiteral("液晶 (LCD)"), choice.kind() == BoardKind::Lcd}},
               [](size_t i) {
                   if (!SaveBoardKind(kKinds[i]))
                       reportUnsaved(QStringLiteral("表示器"));
                   BoardChoice::instance().chooseKind(kKinds[i]);
               });
    std::vector<std::pair<QString, bool>> pages;
    for (const int seconds : kPageSecondChoices)
        pages.emplace_back(QStringLiteral("%1 秒").arg(seconds), seconds == choice.pageSeconds());
    addChoices(menu, QStringLiteral("ページ切替時間 (液晶)"), pages, [](size_t i) {
        if (!SavePageSeconds(kPageSecondChoices[i]))
            reportUnsaved(QStringLiteral("ページ切替時間"));
        BoardChoice::instance().choosePageSeconds(kPageSecondChoices[i]);
    });
    return menu;
}

} // namespace tarvelo::board
