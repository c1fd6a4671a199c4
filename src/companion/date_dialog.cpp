// date_dialog.cpp: Call_dlg111, the date picker that fills a SYSTEMTIME record.
#include "companion/Trv4Res.h"
#include "companion/dialog_buttons.h"
#include "common/dialog_look.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDate>
#include <QDialog>
#include <QVBoxLayout>

// Shows a modal calendar that starts on the record's date and, on acceptance, copies the chosen
// day back into the record. The record is written only after the dialog has closed with OK, so a
// cancel leaves it as it was. The time fields are never touched.
int32_t Call_dlg111(QWidget* owner, SYSTEMTIME* st)
{
    if (!st)
        return 0;
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("Call_dlg111"));
    dialog.setWindowTitle(QStringLiteral("日付の選択"));
    tarvelo::UseDialogLook(dialog);
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    const QDate given(st->wYear, st->wMonth, st->wDay);
    // A record of zeros makes no valid QDate, as there is no month 0, so the calendar then opens
    // on today.
    calendar->setSelectedDate(given.isValid() ? given : QDate::currentDate());
    // Double-clicking a day or pressing Enter on it confirms at once, without the OK button.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(companion::okCancelButtons(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return 0;

    const QDate date = calendar->selectedDate();
    st->wYear = uint16_t(date.year());
    st->wMonth = uint16_t(date.month());
    st->wDay = uint16_t(date.day());
    st->wDayOfWeek = uint16_t(date.dayOfWeek() % 7); // Sunday is 0 in the record, 7 in QDate
    return 1;
}
