// dialog_buttons.cpp: OK and cancel buttons in the program's own Japanese words.
#include "companion/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace companion {
namespace {

// Builds the button box for both public functions, which differ only in the set of buttons they
// ask for. The dialog is the parent and so owns the box; the caller just adds it to a layout. OK
// is used unchecked, so any set passed in must contain it.
QDialogButtonBox* buttons(QDialog& dialog, QDialogButtonBox::StandardButtons which)
{
    auto* box = new QDialogButtonBox(which, &dialog);
    box->setObjectName(QStringLiteral("buttons"));
    box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    // button() returns null for a button not asked for, as when okButton passes OK alone.
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) {
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setText(QStringLiteral("キャンセル"));
    }
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

} // namespace

QDialogButtonBox* okCancelButtons(QDialog& dialog)
{
    return buttons(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

QDialogButtonBox* okButton(QDialog& dialog)
{
    return buttons(dialog, QDialogButtonBox::Ok);
}

} // namespace companion
