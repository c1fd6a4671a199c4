// frm_ctl_drive.cpp: the console's driving operations: keypad and lists, route setting with its lamp
// test, stop advance, the late-night fare and the announcement buttons.
#include "console/frm_ctl.h"

#include "board/fare_board.h"
#include "common/ui_wait.h"
#include "console/ticket_date.h"
#include "controls/digit_list.h"
#include "fare/data_io.h"
#include "fare/route_setting.h"
#include "fare/stop_advance.h"
#include "options/option_store.h"
#include "sound/snd_api.h"
#include "tape/module.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace tarvelo::console {
namespace {

// Carries out what the console's keys, lists and buttons ask for, on the shared fare data, the
// announcements and the boards. The operations that return an OpResult reject an argument out of
// range, then ask admit() about the control they stand for and hand back its refusal unchanged.
// Route setting fills DataIo and shows the first display; later steps move its StopIndex and
// refresh the display from it. An announcement step can move the stop too, through the same
// stepStop().
const QString kS1 = QStringLiteral("S1");
const QString kS2 = QStringLiteral("S2");

QString soundOption(int element)
{
    return QStringLiteral("txtSelectSound(%1)").arg(element);
}

// A sound of the options, played in the background on a channel.
void playOption(int element, const QString& channel)
{
    SndPlay(Options().text(soundOption(element)), channel, 0, 0);
}

// The order of the lists is the order of the text: selections "1", "2" and "3" give "123".
QString joinedSelections(const std::initializer_list<DigitList*>& lists)
{
    QString text;
    for (const DigitList* list : lists)
        text += list->selectedText();
    return text;
}

} // namespace

OpResult frmCtl::PressKey(int k)
{
    // Comes before the control is looked up by k, so -1 or 12 reaches neither the lookup nor the
    // keypad.
    if (k < 0 || k > kSectionKey)
        return OpResult::Invalid;
    if (const OpResult admitted = admit(CommandButton1(k)); admitted != OpResult::Done)
        return admitted;
    const Running running(*this);
    playOption(1, kS1);
    keypad_.press(k);
    showKeypad();
    return OpResult::Done;
}

void frmCtl::showKeypad()
{
    Label2(0)->setText(keypad_.route);
    Label2(2)->setText(keypad_.section);
}

void frmCtl::List2_Click()
{
    playOption(1, kS1);
}

void frmCtl::List3_Click()
{
    playOption(0, kS1);
}

OpResult frmCtl::Reset(int i)
{
    if (i < 0 || i > 1)
        return OpResult::Invalid;
    if (const OpResult admitted = admit(Command1(i)); admitted != OpResult::Done)
        return admitted;
    // Button 1 takes what the keypad's labels show; button 0 joins five lists into the route and
    // three into the section.
    const bool loaded = i == 1
        ? runRouteSetting(Label2(0)->text(), Label2(2)->text())
        : runRouteSetting(joinedSelections({List2(0), List2(1), List2(2), List2(3), List2(4)}),
                          joinedSelections({List3(0), List3(1), List3(2)}));
    return loaded ? OpResult::Done : OpResult::Failed;
}

OpResult frmCtl::SetRoute(const QString& route, const QString& section)
{
    // Text of the wrong form is Invalid even when the button would be refused. "12a" and a
    // six-digit route fail here, but an empty text passes.
    if (!KeypadDigits(route, kRouteDigits) || !KeypadDigits(section, kSectionDigits))
        return OpResult::Invalid;
    if (const OpResult admitted = admit(Command1(1)); admitted != OpResult::Done)
        return admitted;
    // The keypad shows the entry as if typed: "系統", the route, and "区間" with the section if any.
    keypad_ = KeypadEntry{route, section, section.isEmpty()};
    showKeypad();
    return runRouteSetting(route, section) ? OpResult::Done : OpResult::Failed;
}

// Both ways of setting a route end here. When the fare file does not load, it returns before it
// reaches the boards, the buttons, the held date or lastRouteFile_, which keep their earlier
// state.
bool frmCtl::runRouteSetting(const QString& route, const QString& section)
{
    const Running running(*this);
    const OptionStore& options = Options();
    const QString fareFolder = RouteFolder(options.text(u"Text2(0)"));
    const QString tapeFolder = RouteFolder(options.text(u"Text2(1)"));
    playOption(0, kS1);
    DataIo& io = dataIo();
    io.RouteText = route;
    io.SectionNo = SectionFromText(section);
    const QString base = RouteBaseName(route);
    // The announcements load first and fail silently; the fare file decides the rest.
    TapeLoad(tapeFolder, base);
    const QString fareFile = FareFilePath(fareFolder, base);
    if (!io.LoadFareFile(fareFile, io.SectionNo))
        return false;
    // Assigned only after a successful load, so a failed attempt does not replace the last good
    // path.
    lastRouteFile_ = fareFile;
    // The boards learn the folder and base name before DispData() asks for the first stop.
    for (board::FareBoard* board : boards_)
        board->RouteLoaded(fareFolder, base);
    lampTest();
    for (QWidget* control : {static_cast<QWidget*>(Command2(0)), static_cast<QWidget*>(Command2(1)),
                             static_cast<QWidget*>(Check1())})
        control->setEnabled(true);
    // Taken once for each route setting; stepping past midnight does not renew it.
    heldDate_ = HeldDateFor(TicketDateModeFrom(options), options.text(u"Label10"), QDate::currentDate());
    // DispData() takes the index plus one, the same offset at which stepStop() reads the fare
    // table.
    DispData(io.StopIndex + 1);
    emit routeChanged(io.RouteText, io.SectionNo);
    return true;
}

// Starts the test on all boards before the one wait and ends it after, so they share a single
// period of kLampTestMs instead of taking turns.
void frmCtl::lampTest()
{
    // Nothing else may start while the cells are lit, neither a click nor a remote call.
    const UiWaitScope lit;
    for (board::FareBoard* board : boards_)
        board->StartLampTest();
    UiFlush();
    lampWait_(kLampTestMs);
    for (board::FareBoard* board : boards_)
        board->EndLampTest();
}

OpResult frmCtl::Step(int direction)
{
    if (direction < 0 || direction > 1)
        return OpResult::Invalid;
    if (const OpResult admitted = admit(Command2(direction)); admitted != OpResult::Done)
        return admitted;
    return stepStop(direction) ? OpResult::Done : OpResult::AtEnd;
}

// Shared by Step() and TapeStep(). When the index cannot move, it returns false with no sound and
// no display update.
bool frmCtl::stepStop(int direction)
{
    const Running running(*this);
    DataIo& io = dataIo();
    if (!StepStopIndex(io, direction))
        return false;
    const OptionStore& options = Options();
    // Read after the index has moved, so the fare entry is the new stop's. A Combo1 state of 0 is
    // passed as 1.
    const int sound = StepSoundIndex(options.isSelected(u"Option2(0)"), options.state(u"Combo1") + 1,
                                     io.fareTable()[io.StopIndex + 1]);
    // A negative index means no sound for this step. The channel is kS2, so it is not the one the
    // key sounds use.
    if (sound >= 0)
        SndPlay(options.text(soundOption(sound)), kS2, options.state(u"Option6(0)"), 0);
    DispData(io.StopIndex + 1);
    return true;
}

OpResult frmCtl::SetLateNight(bool on)
{
    if (const OpResult admitted = admit(Check2()); admitted != OpResult::Done)
        return admitted;
    // A check box signals toggled only on a change, so repeating the present state sets off
    // nothing.
    Check2()->setChecked(on);
    return OpResult::Done;
}

OpResult frmCtl::TapeStep(int direction)
{
    if (direction < 0 || direction > 1)
        return OpResult::Invalid;
    if (const OpResult admitted = admit(direction == 1 ? cmdTapeNext() : cmdTapeBack()); admitted != OpResult::Done)
        return admitted;
    // stepStop() makes its own Running while this one is alive, so the two must be able to nest.
    const Running running(*this);
    if (direction == 1)
        TapeNext();
    else
        TapeBack();
    // Also at either end of the script, where the step itself spoke nothing.
    if (TapeLink(TapePos()) == 1)
        stepStop(direction);
    // Done even if stepStop() found no further stop, since its result is not used here.
    return OpResult::Done;
}

OpResult frmCtl::TapeStopSpeech()
{
    if (const OpResult admitted = admit(cmdTapeStop()); admitted != OpResult::Done)
        return admitted;
    TapeStop();
    return OpResult::Done;
}

OpResult frmCtl::TapeAdjustVoice()
{
    if (const OpResult admitted = admit(cmdTapeSet()); admitted != OpResult::Done)
        return admitted;
    const Running running(*this);
    TapeAdjust(this);
    return OpResult::Done;
}

} // namespace tarvelo::console
