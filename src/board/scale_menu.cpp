// scale_menu.cpp: the "表示倍率" menu of the board, built from the table of scale choices.
#include "board/scale_menu.h"

#include "common/board_scale.h"
#include "common/message.h"

#include <QActionGroup>

namespace tarvelo::board {
namespace {

// Qt takes the scale only when the program starts, so a choice waits for the next start.
const QString kNextStartNote = QStringLiteral("次回の起動から適用されます");

void remember(double scale)
{
    if (!SaveBoardScale(scale))
        ShowMessage({QStringLiteral("表示倍率を保存できませんでした。\r\n") + BoardScaleSettingsPath(), kAppTitle,
                     MessageIcon::Warning});
}

} // namespace

QMenu* BoardContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    QMenu* scales = menu->addMenu(QStringLiteral("表示倍率"));
    auto* group = new QActionGroup(scales);
    const double remembered = LoadBoardScale();
    for (const BoardScaleChoice& choice : kBoardScaleChoices) {
        QAction* item = scales->addAction(QString::fromUtf16(choice.caption));
        item->setCheckable(true);
        item->setChecked(choice.scale == remembered);
        group->addAction(item);
        const double scale = choice.scale;
        QObject::connect(item, &QAction::triggered, item, [scale] { remember(scale); });
    }
    scales->addSeparator();
    scales->addAction(kNextStartNote)->setEnabled(false);
    return menu;
}

} // namespace tarvelo::board
