// info_dialog.cpp: Call_dlg110, a modal box showing a text of CR LF lines.
#include "companion/Trv4Res.h"
#include "companion/dialog_buttons.h"
#include "companion/text_arg.h"
#include "common/dialog_look.h"
#include "common/message.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

int32_t Call_dlg110(QWidget* owner, int32_t /*mode*/, const char* text)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("Call_dlg110"));
    dialog.setWindowTitle(tarvelo::kAppTitle);
    tarvelo::UseDialogLook(dialog);

    auto* icon = new QLabel(&dialog);
    const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &dialog).pixmap(side));
    icon->setAlignment(Qt::AlignTop);

    // The text's lines end in CR LF; its last line break closes the text rather than adding a line.
    QString body = companion::textArg(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (body.endsWith(u'\n'))
        body.chop(1);
    auto* label = new QLabel(body, &dialog);
    label->setObjectName(QStringLiteral("text"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(label, 1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(companion::okButton(dialog));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog.exec();
    return 1;
}
