// route_checks.cpp: the checks the editor runs before saving, in the terms the author sees on its pages.
#include "route_edit/route_checks.h"

#include "common/cp932.h"
#include "fare/stop_name_csv.h"
#include "route_edit/route_lcd.h"

#include <QRegularExpression>

namespace tarvelo {
namespace {

// The index i counts from 0 and the label from 1: i = 0 reads 停留所1.
QString stopLabel(const RouteData& route, size_t i)
{
    return QStringLiteral("停留所%1「%2」").arg(i + 1).arg(route.stops[i].name);
}

// The stop that a linked line moves the board to, counted from the first stop (section 1).
void checkTape(const RouteData& route, std::vector<RouteProblem>& problems)
{
    // The board starts at stop 0 and each linked line moves it on by one. With 3 stops, two linked
    // lines reach the last one (index 2); a third makes stop 3 and is reported as going to 停留所4.
    // Linked lines after it are reported as well, each with its own target.
    size_t stop = 0;
    for (size_t i = 0; i < route.tape.size(); ++i) {
        const TapeEntry& e = route.tape[i].entry;
        if (const auto why = TapeTextFault(e.Text))
            problems.push_back({RoutePage::Announcements, int(i), 0,
                QStringLiteral("放送%1行目 文: %2").arg(i + 1).arg(*why), true});
        // The text of an unlinked line is checked above all the same; only the stop count skips
        // it.
        if (e.Link != 1)
            continue;
        ++stop;
        if (stop >= route.stops.size())
            problems.push_back({RoutePage::Announcements, int(i), 1,
                QStringLiteral("放送%1行目 連動: 停留所%2に進みますが、路線の停留所は%3か所です")
                    .arg(i + 1).arg(stop + 1).arg(route.stops.size())});
    }
}

// NNlcd.csv as the LCD and hy3tool check meet it: names it can hold, and with an IC table a row
// at each stop as long as the ticket numbers in use there.
void checkLcd(const RouteData& route, std::vector<RouteProblem>& problems)
{
    static const QString kNameHeads[] = {QStringLiteral("英語名"), QStringLiteral("中国語名"), QStringLiteral("韓国語名")};
    // A stops page problem names its column as a data column; the names' columns count on past 150.
    constexpr int kNameColumn = kFirstNamedColumn + kFirstLcdNameColumn - 2;
    for (size_t i = 0; i < route.stops.size(); ++i) {
        const lcd::StopNames& n = route.stops[i].lcdNames;
        const QString* names[] = {&n.english, &n.chinese, &n.korean};
        // The index k picks the name, its heading and its column together, so names, kNameHeads
        // and the columns must keep one order.
        for (int k = 0; k < kLcdNameColumns; ++k) {
            if (const auto why = LcdNameFault(*names[k]))
                problems.push_back({RoutePage::Stops, int(i), kNameColumn + k,
                    stopLabel(route, i) + u' ' + kNameHeads[k] + QStringLiteral(": ") + *why, true});
        }
        // An English name of spaces counts as missing here, and is reported even when the other
        // two are empty, because the joined text is not empty.
        if (n.english.trimmed().isEmpty() && !(n.english + n.chinese + n.korean).isEmpty())
            problems.push_back({RoutePage::Stops, int(i), kNameColumn,
                stopLabel(route, i) + QStringLiteral(" 英語名: 中国語名・韓国語名には英語名（ローマ字）が要ります"), true});
    }
    if (route.ic.kind != IcFares::Table)
        return;
    // An empty table gets one problem for the whole page and ends the check; otherwise the loop
    // below would repeat it at every stop with a ticket in use.
    if (LcdExtraOf(route).icTable.empty()) {
        problems.push_back({RoutePage::Fares, -1, -1, QStringLiteral("IC運賃表が空です。このままでは IC 運賃なしで保存されます")});
        return;
    }
    for (size_t i = 0; i < route.stops.size(); ++i) {
        // A row must reach the last ticket in use at its stop. With last = 5 and 3 fares, the
        // problem points to column 4, the first missing ticket. With last = 0 an empty row is
        // accepted.
        const int last = LastTicketInUse(route.stops, i);
        const size_t have = route.stops[i].icFares.size();
        if (last > 0 && have == 0)
            problems.push_back({RoutePage::Fares, int(i), 1, stopLabel(route, i) + QStringLiteral(" IC運賃: 行がありません"), false, true});
        else if (have < size_t(last))
            problems.push_back({RoutePage::Fares, int(i), int(have) + 1,
                stopLabel(route, i) + QStringLiteral(" IC運賃: 整理券%1までしかありません（整理券%2まで使われています）").arg(have).arg(last),
                false, true});
    }
}

} // namespace

bool IsRouteNumber(const QString& route)
{
    // "0", "7" and "12345" match; "", "012" and "123456" do not.
    static const QRegularExpression number(QStringLiteral("^(0|[1-9][0-9]{0,4})$"));
    return number.match(route).hasMatch();
}

std::optional<QString> StopNameFault(const QString& name)
{
    QByteArray bytes;
    // An empty answer means success, and only then is bytes used below.
    if (const QString why = StopNameFromCsv(name, bytes); !why.isEmpty())
        return why;
    // The limit applies to the encoded bytes, not to the characters, so it can only be tested
    // after the conversion.
    if (bytes.size() > 0xFFFF)
        return QStringLiteral("名前が長すぎます（%1バイト、65535バイトまで）").arg(bytes.size());
    // A name can convert without an error and still read back as other characters, so it is
    // converted back and compared.
    if (const QString back = StopNameToCsv(bytes); back != name)
        return QStringLiteral("Shift-JIS(CP932)で書くと「%1」と読み戻されます").arg(back);
    return std::nullopt;
}

std::optional<QString> TapeTextFault(const QString& text)
{
    if (toCp932Faithful(text))
        return std::nullopt;
    // Two different failures end up here: a character that cannot be written at all, and a text
    // that can be written but reads back changed. Ruling out the first lets the line below
    // dereference the second conversion.
    if (!toCp932(text))
        return QStringLiteral("Shift-JIS(CP932)で書けない文字があります");
    return QStringLiteral("Shift-JIS(CP932)で書くと「%1」と読み戻されます").arg(fromCp932(*toCp932(text)));
}

std::optional<QString> FareFault(std::int16_t fare)
{
    const std::optional<FareCellFault> fault = FareCellFaultOf(fare);
    if (!fault)
        return std::nullopt;
    // The sign is reported apart from the width, since a negative fare is wrong by its meaning and
    // not for its number of digits. Both messages quote what the board would show.
    if (fault->kind == FareCellFault::Kind::Negative)
        return QStringLiteral("運賃%1は負の数です（意味があるのは-1だけ）。ボードは「%2」と表示します")
            .arg(fault->written, fault->shown);
    return QStringLiteral("運賃%1は%2桁の欄に収まりません。ボードは「%3」と表示します")
        .arg(fault->written).arg(kFareCellDigits).arg(fault->shown);
}

// Nothing stops at the first problem: the author gets them all at once, those of the whole route
// first, then names and ticket numbers, fares, LCD data and announcements. An empty result means
// nothing was found.
std::vector<RouteProblem> CheckRoute(const RouteData& route, const QString& routeNumber)
{
    std::vector<RouteProblem> problems;
    // Row and column -1 mark a problem of the route as a whole, which belongs to no single cell.
    if (!IsRouteNumber(routeNumber))
        problems.push_back({RoutePage::Stops, -1, -1,
            QStringLiteral("系統番号「%1」はボードで呼び出せません（先頭に0のない5桁までの数字）").arg(routeNumber), true});
    const size_t count = route.stops.size();
    // A route without stops is reported here, and the loops over the stops then do nothing.
    if (count < 2)
        problems.push_back({RoutePage::Stops, -1, -1,
            QStringLiteral("停留所が%1か所です。路線には2か所以上が必要です").arg(count), true});
    if (count > size_t(kMaxFareRecords))
        problems.push_back({RoutePage::Stops, -1, -1,
            QStringLiteral("停留所が%1か所です。路線は%2か所までです").arg(count).arg(kMaxFareRecords), true});
    for (size_t i = 0; i < count; ++i) {
        const RouteStop& stop = route.stops[i];
        if (const auto why = StopNameFault(stop.name))
            problems.push_back({RoutePage::Stops, int(i), 0, stopLabel(route, i) + QStringLiteral(" 名前: ") + *why, true});
        // Ticket number 0 is accepted, although the fare columns start at 1.
        if (stop.ticketNo < 0 || stop.ticketNo > kFareDataColumns)
            problems.push_back({RoutePage::Stops, int(i), 1,
                stopLabel(route, i) + QStringLiteral(" 整理券番号: %1は0～%2の範囲外です").arg(stop.ticketNo).arg(kFareDataColumns)});
    }
    for (size_t i = 0; i < count; ++i) {
        // Tickets count from 1, so the ticket number also serves as the problem's column on the
        // fares page.
        for (int ticket = 1; ticket <= kFareDataColumns; ++ticket) {
            if (const auto why = FareFault(route.stops[i].fare(ticket)))
                problems.push_back({RoutePage::Fares, int(i), ticket,
                    stopLabel(route, i) + QStringLiteral(" 整理券%1: ").arg(ticket) + *why});
        }
    }
    checkLcd(route, problems);
    checkTape(route, problems);
    return problems;
}

} // namespace tarvelo
