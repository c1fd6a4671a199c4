// settings_transfer.cpp: the capture and restore operations of the options dialog, the console and the board.
#include "settings/settings_transfer.h"

#include "settings/settings_layout.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tarvelo {

namespace {

// What the dialog does between two restored values.
enum class HostStep { None, Backlight, PreviewColours, Plugin };

// An entry is one or the other: an option to restore, with host left at None, or a host step, with
// the option name left empty.
struct RestoreStep {
    QStringView option;
    HostStep host = HostStep::None;
};

// The dialog's restore order; it differs from the file's.
const RestoreStep kRestoreOrder[] = {
    {u"Text2(0)"}, {u"Text2(1)"},
    {u"Check1"}, {u"Command5(0)"}, {u"Command5(1)"}, {u"Command5(2)"}, {u"Combo2"}, {u"Check2"},
    {u"Option3(0)"}, {u"Option3(1)"}, {u"Option3(7)"}, {u"Option3(6)"},
    {u"Option3(3)"}, {u"Option3(2)"}, {u"Option3(4)"}, {u"Option3(5)"},
    {u"txtSelectPanel(0)"}, {u"txtSelectPanel(1)"}, {u"txtSelectPanel(2)"},
    {{}, HostStep::Backlight},
    {u"Command8(0)"}, {u"Command8(1)"}, {u"Command8(2)"},
    {u"Check3(0)"}, {u"Combo4(0)"}, {u"Check3(4)"}, {u"Check3(1)"}, {u"Combo4(1)"},
    {u"Check3(2)"}, {u"Combo4(2)"}, {u"Check3(3)"}, {u"Combo4(4)"}, {u"Combo4(3)"},
    {{}, HostStep::PreviewColours},
    {u"Command9(0)"}, {u"Command9(1)"}, {u"Combo3"}, {u"Check4"},
    {u"txtSelectSound(0)"}, {u"txtSelectSound(1)"}, {u"Option6(0)"}, {u"Option6(1)"},
    {u"Option2(0)"}, {u"Option2(1)"}, {u"txtSelectSound(7)"}, {u"Combo1"},
    {u"txtSelectSound(8)"}, {u"txtSelectSound(9)"}, {u"txtSelectSound(10)"},
    {u"Option7(0)"}, {u"Option7(1)"}, {u"Option2(2)"}, {u"Option2(3)"},
    {u"txtSelectSound(3)"}, {u"txtSelectSound(4)"}, {u"txtSelectSound(5)"}, {u"txtSelectSound(6)"},
    {u"chkUseSeiriPrev"}, {u"txtSeiriPlgDir"}, {u"Option4(0)"}, {u"Option4(1)"}, {u"Option4(2)"},
    {u"Label10"},
    {{}, HostStep::Plugin},
};

// A restore step with its option's entry and key looked up once, for every load.
struct ResolvedStep {
    const OptionInfo* info = nullptr; // nullptr for a host step
    QString key;
    HostStep host = HostStep::None;
};

// The table is resolved on the first call and kept for the run. restoreOption dereferences info
// without a check, so a name added to kRestoreOrder must be one that FindOption knows.
const std::vector<ResolvedStep>& restoreSteps()
{
    static const std::vector<ResolvedStep> steps = [] {
        std::vector<ResolvedStep> resolved;
        for (const RestoreStep& step : kRestoreOrder) {
            if (step.host != HostStep::None)
                resolved.push_back({nullptr, QString(), step.host});
            else
                resolved.push_back({FindOption(step.option), OptionKey(step.option)});
        }
        return resolved;
    }();
    return steps;
}

// Host steps take their values from the options store or the host, not from the image. Their place
// in kRestoreOrder therefore matters: moved ahead of the options it reads, a step would apply the
// values from before the load.
void runHostStep(HostStep step, const OptionStore& options, SettingsHost& host)
{
    switch (step) {
    case HostStep::Backlight:
        // the panel pictures follow the panel options just restored
        host.Option4_Click(host.backlightMode());
        break;
    case HostStep::PreviewColours:
        host.setPreviewColours({options.colour(u"Command8(0)"), options.colour(u"Command8(1)"),
                                options.colour(u"Command8(2)")});
        break;
    case HostStep::Plugin:
        host.SetPlgin(options.text(u"txtSeiriPlgDir"));
        break;
    case HostStep::None:
        break;
    }
}

bool restoreOption(const SettingsImage& image, OptionStore& options, const ResolvedStep& step)
{
    const OptionInfo& option = *step.info;
    switch (option.kind) {
    case OptionKind::Text:
        return options.setText(option, image.optionTexts.value(step.key));
    case OptionKind::Colour:
        // Undoes the cast to qint32 with which GetOptionInfo stored the colour.
        return options.setColour(option, Colour(image.optionNumbers.value(step.key)));
    case OptionKind::CheckBox:
    case OptionKind::OptionButton:
    case OptionKind::ListIndex:
        break;
    }
    // Check boxes, option buttons and list indexes share one 16-bit state, so these three kinds
    // leave the switch and are set here. The store decides whether the value is acceptable, and
    // its false ends the restore.
    return options.setState(option, qint16(image.optionNumbers.value(step.key)));
}

struct ScrollRange {
    qint32 low;
    qint32 high;
};
// The console's scroll bars: speed 2000..1, interval 3000..0 (both run backwards).
constexpr ScrollRange kScrollRanges[2] = {{1, 2000}, {0, 3000}};

// Two states only: a value of 2 or -1 is refused.
bool isCheckState(qint16 state)
{
    return state == 0 || state == 1;
}

} // namespace

qint32 TwipsFromPixels(int pixels)
{
    return qint32(pixels) * kTwipsPerPixel;
}

// Rounds to the nearest pixel, also left of or above the origin: 1507 gives 100, 1508 gives 101
// and -8 gives -1. Whatever TwipsFromPixels produced is a multiple of 15 and comes back exactly.
int PixelsFromTwips(qint32 twips)
{
    return int(std::lround(double(twips) / kTwipsPerPixel));
}

void GetOptionInfo(const OptionStore& options, SettingsImage& image)
{
    // The layout also holds fields that belong elsewhere, and these are skipped. Values are filed
    // under the field's key, while restoring looks them up by OptionKey, so the two have to agree
    // for the same option.
    for (const Field& field : SettingsLayout()) {
        if (field.home != FieldHome::Option)
            continue;
        switch (field.info->kind) {
        case OptionKind::Text:
            image.optionTexts.insert(field.key, options.text(field.option));
            break;
        case OptionKind::Colour:
            image.optionNumbers.insert(field.key, qint32(options.colour(field.option)));
            break;
        case OptionKind::CheckBox:
        case OptionKind::OptionButton:
        case OptionKind::ListIndex:
            image.optionNumbers.insert(field.key, options.state(field.option));
            break;
        }
    }
}

std::optional<SettingsFailure> SetOptionInfo(const SettingsImage& image, OptionStore& options, SettingsHost& host)
{
    // An early return also skips the host steps still to come. A bad value among the sound
    // options, for instance, leaves the preview colours applied but the plug-in not set.
    for (const ResolvedStep& step : restoreSteps()) {
        if (step.host != HostStep::None)
            runHostStep(step.host, options, host);
        else if (!restoreOption(image, options, step))
            return SettingsFailure::BadValue;
    }
    return std::nullopt;
}

void GetCtrlDataInfo(const SettingsHost& host, SettingsImage& image)
{
    // One snapshot serves all the fields, so the block describes the console at a single moment.
    const ConsoleState console = host.consoleState();
    image.console.Left = TwipsFromPixels(console.position.x());
    image.console.Top = TwipsFromPixels(console.position.y());
    image.console.HScroll1_0 = console.HScroll1[0];
    image.console.HScroll1_1 = console.HScroll1[1];
    image.console.HiddenFrame = console.HiddenFrame;
    image.console.Check4 = console.Check4;
    image.console.Check2 = console.Check2;
}

// Each value is checked just before it is applied, not all of them up front. A failure therefore
// leaves the position and the earlier controls already changed, and the later ones as they were.
std::optional<SettingsFailure> SetCtrlDataInfo(const SettingsImage& image, SettingsHost& host)
{
    const ConsoleInfo& console = image.console;
    host.setConsolePosition({PixelsFromTwips(console.Left), PixelsFromTwips(console.Top)});
    const qint32 scroll[2] = {console.HScroll1_0, console.HScroll1_1};
    for (int bar = 0; bar < 2; ++bar) {
        // The 16-bit limit is tested first because it has a failure of its own, and it must hold
        // before the cast below. For bar 0, 40000 is an Overflow and 2500 a BadValue; bar 1
        // accepts 2500. If bar 1 is refused, bar 0 has already moved.
        if (scroll[bar] < std::numeric_limits<qint16>::min() || scroll[bar] > std::numeric_limits<qint16>::max())
            return SettingsFailure::Overflow;
        if (scroll[bar] < kScrollRanges[bar].low || scroll[bar] > kScrollRanges[bar].high)
            return SettingsFailure::BadValue;
        host.setScrollValue(bar, qint16(scroll[bar]));
    }
    if (!isCheckState(console.Check4))
        return SettingsFailure::BadValue;
    host.setConsoleCheck4(console.Check4);
    if (!isCheckState(console.Check2))
        return SettingsFailure::BadValue;
    host.setConsoleCheck2(console.Check2);
    // The number picks one of two frames, so a wrong one is reported as a missing element, not as
    // a bad value.
    if (console.HiddenFrame != 0 && console.HiddenFrame != 1)
        return SettingsFailure::NoSuchElement;
    host.Frame1_DblClick(console.HiddenFrame);
    return std::nullopt;
}

void GetFormInfo(const SettingsHost& host, SettingsImage& image)
{
    const QPoint board = host.boardPosition();
    image.board.Left = TwipsFromPixels(board.x());
    image.board.Top = TwipsFromPixels(board.y());
}

// Unlike the console's block, this one has no value that is refused here, so there is no failure
// to return.
void SetFormInfo(const SettingsImage& image, SettingsHost& host)
{
    host.setBoardPosition({PixelsFromTwips(image.board.Left), PixelsFromTwips(image.board.Top)});
}

} // namespace tarvelo
