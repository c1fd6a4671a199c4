// dialog_buttons.h: the OK and cancel buttons the library's own dialogs share.
#pragma once

class QDialog;
class QDialogButtonBox;

namespace companion {

// "OK" and "キャンセル", wired to accept and reject; named "ok", "cancel" and "buttons".
QDialogButtonBox* okCancelButtons(QDialog& dialog);

// "OK" alone, wired to accept.
QDialogButtonBox* okButton(QDialog& dialog);

} // namespace companion
