// disp_data.cpp: the display update that brings the board to a stop, and the display-clear toggle.
#include "console/frm_ctl.h"

#include "board/form1.h"
#include "console/preview_box.h"
#include "console/ticket_date.h"
#include "digit/m_degit.h"
#include "fare/data_io.h"
#include "options/option_store.h"
#include "sound/tape_group.h"
#include "sound/tape_module.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QPushButton>

namespace tarvelo::console {

void frmCtl::DispData(int n)
{
    const Running running(*this);
    const DataIo& io = dataIo();
    const FareRow& row = io.fareTable()[n];
    const OptionStore& options = Options();
    BoardValues({row, n, io.SectionNo, io.RouteText, Check2()->isChecked()}, InfoDigitsFrom(options), cells_);
    for (int k = 1; k <= kFareCells; ++k) {
        if (cells_[size_t(k)])
            board_.Degit(k)->setValue(*cells_[size_t(k)]);
    }
    PreviewBox* preview = picSeirikenPrev();
    preview->Cls();
    if (options.state(u"chkUseSeiriPrev") == 1)
        DrawSeiriken(n, TicketDateText(TicketDateModeFrom(options), heldDate_, options.text(u"Label10"),
                                       QDate::currentDate()));
    preview->update();
    // The board repaints before the name; clicks wait, so that the name shown is this row's.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    board_.ChimeiCtl()->SetChimei(row.Name);
    emit stopChanged(n);
}

void frmCtl::DrawSeiriken(int /*n*/, const QString& /*dateText*/)
{
    // The ticket plug-in's drawing (Trv4_DrawSeiriken) is called here once the companion
    // library offers it; until then the preview stays clear.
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
        board_.ChimeiCtl()->SetChimei(QString());
        for (int k = 1; k <= kFareCells; ++k)
            board_.Degit(k)->ResetDegit(false);
        board_.Timer1().stop();
        for (int i = 0; i < 2; ++i)
            board_.TimeDegit(i)->setValue(DigitValue(QString()));
    }
    for (QWidget* control : {Frame1(0), Frame1(1), static_cast<QWidget*>(Command2(0)),
                             static_cast<QWidget*>(Command2(1)), Frame6()})
        control->setEnabled(!cleared);
    TapeGroupState().setEnabled(!cleared && VoiceAvailable());
    if (cleared)
        return;
    if (!board_.TimeDegit(0)->isHidden())
        board_.Timer1().start();
    DispData(dataIo().StopIndex + 1);
}

} // namespace tarvelo::console
