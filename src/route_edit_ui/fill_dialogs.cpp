// fill_dialogs.cpp: the small forms that ask for a fare rule before the fares page is filled from it.
#include "route_edit_ui/fill_dialogs.h"

#include <QDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarvelo {
namespace {

// Builds small modal forms on the stack and turns what was typed into a fare rule. Each form runs
// with exec() and answers nullopt unless it was accepted, so a cancelled form gives its caller no
// rule. The widgets belong to the dialog and end with it, which is why their values are read
// before the function returns. Zone fares are typed as text, and one parser both decides whether
// OK can be pressed and supplies the final numbers.
QDialogButtonBox* okCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QObject::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QObject::tr("キャンセル"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// The box starts without a parent; the form's layout hands it to the dialog when the row is added.
// The range starts at 0, so a negative amount cannot be entered.
QSpinBox* yenBox(int value)
{
    auto* box = new QSpinBox;
    box->setRange(0, 9999);
    box->setSuffix(QObject::tr(" 円"));
    box->setValue(value);
    return box;
}

} // namespace

std::optional<DistanceFares> AskDistanceFares(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DistanceFaresDialog"));
    dialog.setWindowTitle(QObject::tr("距離で運賃を計算"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* base = yenBox(170);
    base->setObjectName(QStringLiteral("baseFare"));
    auto* km = new QDoubleSpinBox;
    km->setObjectName(QStringLiteral("baseKm"));
    km->setRange(0, 999);
    km->setDecimals(1);
    km->setSuffix(QObject::tr(" km"));
    km->setValue(2);
    QSpinBox* step = yenBox(30);
    step->setObjectName(QStringLiteral("stepFare"));
    form->addRow(QObject::tr("初乗り運賃"), base);
    form->addRow(QObject::tr("初乗り距離"), km);
    form->addRow(QObject::tr("以後1kmごとに"), step);
    form->addRow(new QLabel(QObject::tr("距離は運賃ページの「距離km」列（最初の停留所から）を使います")));
    form->addRow(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return DistanceFares{base->value(), km->value(), step->value()};
}

QStringList IcChoiceTexts()
{
    return {QObject::tr("IC運賃なし"), QObject::tr("現金から N 円引き"), QObject::tr("10円単位に切り捨てて N 円引き"), QObject::tr("IC運賃表")};
}

std::optional<lcd::IcRule> AskIcFromCash(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("IcFromCashDialog"));
    dialog.setWindowTitle(QObject::tr("現金からIC運賃を作成"));
    auto* form = new QFormLayout(&dialog);
    auto* rule = new QComboBox;
    rule->setObjectName(QStringLiteral("icRule"));
    // Takes the two entries from Less onwards, so the choice texts have to stay in the order of
    // IcFares with the two rules side by side.
    rule->addItems(IcChoiceTexts().mid(int(IcFares::Less), 2));
    QSpinBox* yen = yenBox(10);
    yen->setObjectName(QStringLiteral("icYen"));
    form->addRow(QObject::tr("規則"), rule);
    form->addRow(QObject::tr("N"), yen);
    form->addRow(new QLabel(QObject::tr("各停留所で使われている整理券番号まで、IC運賃表を現金の運賃から作ります")));
    form->addRow(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The combo box holds just those two rules: index 0 is Less and index 1 is Floor10Less.
    return lcd::IcRule{rule->currentIndex() == 0 ? lcd::IcRuleKind::Less : lcd::IcRuleKind::Floor10Less, yen->value()};
}

std::optional<std::vector<int>> ZoneFaresOf(const QString& text)
{
    std::vector<int> fares;
    // A run of separators counts as one: "150, 220  290" gives three words.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s,、]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int fare = word.toInt(&ok);
        // One bad word refuses the whole text instead of being skipped, since a dropped fare would
        // shift the later ones to the wrong number of boundaries.
        if (!ok || fare < -1 || fare > 32767)
            return std::nullopt;
        fares.push_back(fare);
    }
    // Blank text has no words to fail on, so it is refused here; a list that is returned holds at
    // least one fare.
    if (fares.empty())
        return std::nullopt;
    return fares;
}

std::optional<ZoneFares> AskZoneFares(QWidget* parent, const std::vector<RouteStop>& stops)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ZoneFaresDialog"));
    dialog.setWindowTitle(QObject::tr("区間で運賃を計算"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QObject::tr("新しい区間が始まる停留所に印を付けてください")));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("boundaries"));
    // The first stop is left out because the first zone starts there anyway; the label counts
    // stops from 1.
    for (size_t i = 1; i < stops.size(); ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 %2").arg(i + 1).arg(stops[i].name), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(list);
    layout->addWidget(new QLabel(QObject::tr("区間運賃（同じ区間、1区間先、2区間先…の順に空白で区切って）")));
    auto* fares = new QLineEdit;
    fares->setObjectName(QStringLiteral("zoneFares"));
    fares->setPlaceholderText(QStringLiteral("150 220 290"));
    layout->addWidget(fares);
    QDialogButtonBox* buttons = okCancel(dialog);
    layout->addWidget(buttons);
    const auto enable = [&] { buttons->button(QDialogButtonBox::Ok)->setEnabled(ZoneFaresOf(fares->text()).has_value()); };
    QObject::connect(fares, &QLineEdit::textChanged, &dialog, enable);
    // Run once by hand, as textChanged has not fired yet and OK has to start disabled for the
    // empty field.
    enable();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    ZoneFares rule;
    // OK is enabled only while the text parses, so the optional holds a value here.
    rule.fares = *ZoneFaresOf(fares->text());
    for (int i = 0; i < list->count(); ++i) {
        // List row 0 is the stop with index 1, hence the added one: ticks on rows 1 and 3 give
        // boundary stops 2 and 4.
        if (list->item(i)->checkState() == Qt::Checked)
            rule.boundaryStops.push_back(i + 1);
    }
    return rule;
}

} // namespace tarvelo
