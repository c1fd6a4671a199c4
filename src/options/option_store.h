// option_store.h: the options store, every user setting of the run by its control name, with the controls' rules.
#pragma once

#include "common/colour.h"
#include "options/option_table.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace tarvelo {

// The option values of the run. Readers ask for a value by its name ("Text2(0)",
// "Option2(3)", "Combo4(4)" …) at the moment they need it and see the latest value set.
// Setters follow the rules of the dialog control of that name and refuse what the control
// would refuse (a list index beyond its list, a check box state other than 0 or 1);
// the dialog and the console follow changes through valueChanged.
//
// A name that is not in the option table, or a getter or setter of the wrong kind, is a
// caller's mistake: it logs a warning, getters give 0 or the empty text and setters refuse.
class OptionStore : public QObject {
    Q_OBJECT

public:
    using CustColorSet = std::array<Colour, kCustColorCount>;

    explicit OptionStore(QObject* parent = nullptr);

    // Check box state (0/1), option button state (-1 selected, 0 not) or list index.
    qint16 state(QStringView name) const;
    // True when the option button is selected (or the check box ticked).
    bool isSelected(QStringView name) const { return state(name) != 0; }
    QString text(QStringView name) const;
    Colour colour(QStringView name) const;
    const CustColorSet& CustColors() const { return custColors_; }

    // Selecting an option button clears the other buttons of its group; setting one to
    // "not selected" (0) clears only itself. Any non-zero value selects.
    bool setState(QStringView name, qint16 value);
    bool setText(QStringView name, const QString& value);
    bool setColour(QStringView name, Colour value);
    // The same for an entry of OptionTable() found beforehand: a settings load sets every option.
    bool setState(const OptionInfo& option, qint16 value);
    bool setText(const OptionInfo& option, const QString& value);
    bool setColour(const OptionInfo& option, Colour value);
    void setCustColors(const CustColorSet& colours);

    // Back to the start-up values of every option, Label10 set to today's date.
    void reset();

signals:
    // Emitted once for every value that actually changed, with its name ("CustColors"
    // for the colour picker's memory).
    void valueChanged(const QString& name);

private:
    int indexOf(QStringView name, bool (*kindFits)(OptionKind)) const;
    int indexOf(const OptionInfo& option, bool (*kindFits)(OptionKind)) const;
    void assign(int index, qint32 number);
    void assign(int index, const QString& text);

    std::vector<qint32> numbers_; // by position in OptionTable()
    std::vector<QString> texts_;
    CustColorSet custColors_{};
};

// The store of the run, created with the start-up values on first use.
OptionStore& Options();

} // namespace tarvelo
