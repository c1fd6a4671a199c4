// frm_option.h: frmOption, the options dialog: six pages of settings bound to the options store, OK applies them.
#pragma once

#include "controls/build_controls.h"
#include "options/option_store.h"
#include "options/set_prop.h"

#include <QDialog>

class M_Degit;
class QButtonGroup;
class QComboBox;

namespace tarvelo {

namespace board {
class Form1;
}

// What the plug-in page reaches of the console: the preview box it sizes to the ticket and the
// company list it fills. A dialog made without them (a test of other pages) leaves both alone.
struct ConsolePreview {
    QWidget* picSeirikenPrev = nullptr;
    QComboBox* Combo1 = nullptr;
};

// The console's part of loading the ticket plug-in at path, for a start before the dialog is made:
// the preview box sized to its ticket and, when it offers a choice, the company list. Returns 2
// when loaded, 0 (changing nothing) for an empty or invalid path.
qint32 SetConsolePlugin(const QString& path, const ConsolePreview& preview);

// Made when first needed, hidden; shown modally and left only through OK, which applies
// every display option. It has no close box and Escape does nothing; a close request from the
// window manager (which X11 cannot forbid) acts as OK.
class frmOption : public QDialog {
    Q_OBJECT

public:
    frmOption(OptionStore& options, board::Form1& board, ConsoleBacklight console, ConsolePreview preview = {});

    // Shows the dialog modally over owner (the console) and returns once OK has applied the options.
    void ShowModal(QWidget* owner);

    // Applies the display options to the board and the console's backlight.
    void SetProp();
    // The OK button: SetProp, then hide; but a typed path that the settings file cannot store
    // is refused with a message, and the dialog stays open on its text box.
    void Command4_Click();
    // The colour picker for the named colour button; a confirmed colour becomes its option value.
    void GetBtnColor(const QString& name);
    // Loads the ticket plug-in at path onto the page: its remarks, its capability lines, the
    // console's preview box sized to its ticket and, when it offers a choice, the console's
    // company list. Returns 2 when loaded, 0 (changing nothing) for an empty or invalid path.
    qint32 SetPlgin(const QString& path);

    QWidget* control(QStringView name) const { return controls_.value(name.toString()); }
    template <typename T>
    T* control(QStringView name) const
    {
        return qobject_cast<T*>(control(name));
    }
    M_Degit* M_Degit1() const;
    // The page in front (Frame1 index) and the sound sub-page in front (Frame2 index).
    int currentPage() const;
    int currentSoundPage() const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddComboItem();
    void fillLists();
    void connectButtons();
    void Command1_Click();
    void Command11_Click();
    void Command7_Click();
    void showPreviewColours();
    void showControl(QStringView name);
    // The page shows the plug-in in use, as its path option names it.
    void showPluginInUse();

    OptionStore& options_;
    board::Form1& board_;
    ConsoleBacklight console_;
    ConsolePreview preview_;
    ControlMap controls_;
    QButtonGroup* pages_;
    QButtonGroup* soundPages_;
};

} // namespace tarvelo
