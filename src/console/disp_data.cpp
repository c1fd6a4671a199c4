// disp_data.cpp: the display update that brings the board to a stop, and the display-clear toggle.
#include "console/frm_ctl.h"

#include "board/fare_board.h"
#include "common/cp932.h"
#include "common/ui_wait.h"
#include "console/board_values.h"
#include "console/ticket_date.h"
#include "controls/preview_box.h"
#include "fare/data_io.h"
#include "options/option_store.h"
#include "tape/group.h"
#include "tape/module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPainter>
#include <QPushButton>
#include <QTime>

namespace tarvelo::console {

void frmCtl::DispData(int n)
{
    const Running running(*this);
    const DataIo& io = dataIo();
    const FareRow& row = io.fareTable()[n];
    const OptionStore& options = Options();
    const bool lateNight = Check2()->isChecked();
    const CellValues cells = BoardValues({row, n, io.SectionNo, io.RouteText, lateNight}, InfoDigitsFrom(options));
    for (board::FareBoard* board : boards_)
        board->ShowStop({io.fareTable(), n, io.RowCount, io.SectionNo, io.RouteText, lateNight, cells});
    PreviewBox* preview = picSeirikenPrev();
    preview->Cls();
    if (options.state(u"chkUseSeiriPrev") == 1)
        DrawSeiriken(n, TicketDateText(TicketDateModeFrom(options), heldDate_, options.text(u"Label10"),
                                       QDate::currentDate()));
    preview->update();
    // The board repaints before the name; clicks wait, so that the name shown is this row's.
    UiFlush();
    for (board::FareBoard* board : boards_)
        board->ShowStopName(row.Name);
    emit stopChanged(n);
}

// The plug-in draws in the picture's logical pixels from its top-left corner; the library
// takes its texts in CP932, as the fare file gave the stop name.
void frmCtl::DrawSeiriken(int n, const QString& dateText)
{
    const DataIo& io = dataIo();
    const FareRow& row = io.fareTable()[n];
    const QByteArray path = toCp932Lossy(Options().text(u"txtSeiriPlgDir"));
    const QByteArray stopName = toCp932Lossy(row.Name);
    const QByteArray date = toCp932Lossy(dateText);
    const QByteArray time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toLatin1();
    QPainter dc(&picSeirikenPrev()->picture());
    seirikenDraw_(path.constData(), &dc, stopName.constData(), date.constData(), time.constData(),
                  io.RouteText.toInt(), row.TicketNo, n, Combo1()->currentIndex());
}

OpResult frmCtl::SetDisplayClear(bool on)
{
    if (const OpResult admitted = admit(Check1()); admitted != OpResult::Done)
        return admitted;
    if (Check1()->isChecked() != on) {
        Check1()->setChecked(on);
        Check1_Click();
    }
    return OpResult::Done;
}

void frmCtl::Check1_Click()
{
    const Running running(*this);
    const bool cleared = Check1()->isChecked();
    if (cleared) {
        for (board::FareBoard* board : boards_)
            board->ClearDisplay();
    }
    for (QWidget* control : {Frame1(0), Frame1(1), static_cast<QWidget*>(Command2(0)),
                             static_cast<QWidget*>(Command2(1)), Frame6()})
        control->setEnabled(!cleared);
    TapeGroupState().setEnabled(!cleared && VoiceAvailable());
    if (cleared)
        return;
    for (board::FareBoard* board : boards_)
        board->ResumeDisplay();
    DispData(dataIo().StopIndex + 1);
}

} // namespace tarvelo::console
