// lcd_session_test.cpp: the LCD chosen on the running program's menu, route 301 set from the keypad and stepped to stop 150, its first page read from the screen.
#include "x11_session.h"

#include "lcd/lcd_layout.h"

#include <QTextStream>

namespace tarvelo::test {
namespace {

const QString kLcdTitle = QStringLiteral("Tarvelo - 液晶表示器");

// Route 301 read straight from its files, apart from the program's readers: the 16-bit fares of
// a fare data file's record, and the IC row of the LCD data file.
std::vector<int> cashFaresAt(int stop)
{
    QFile file(QStringLiteral(TARVELO_SAMPLES "/301.hy3"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto le16 = [&](qsizetype at) { return int(qint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8)); };
    qsizetype at = 2;
    for (int record = 1; record < stop; ++record)
        at += 2 + le16(at) + 2 + 300;
    at += 2 + le16(at) + 2; // the name and the ticket number
    std::vector<int> fares;
    for (int t = 1; t <= 84; ++t)
        fares.push_back(le16(at + 2 * (t - 1)));
    return fares;
}

std::vector<int> icFaresAt(int stop)
{
    QFile file(QStringLiteral(TARVELO_SAMPLES "/301lcd.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString prefix = QStringLiteral("ic,%1,").arg(stop);
    for (QTextStream in(&file); !in.atEnd();) {
        const QString line = in.readLine();
        if (line.startsWith(prefix)) {
            std::vector<int> fares;
            for (const QString& fare : line.mid(prefix.size()).split(u','))
                fares.push_back(fare.toInt());
            return fares;
        }
    }
    return {};
}

// A small renderer of the LCD's fare digits: 5 × 7 dots a digit, one dot between digits, the
// number centred in its row, as lit (true) and unlit device pixels.
using Mask = std::vector<std::vector<bool>>;
Mask digitsMask(const QString& digits, QSize box, int dot)
{
    static const char* const kFont[10][7] = {
        {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
        {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
        {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
        {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
        {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
        {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
        {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
        {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
        {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
        {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
    };
    Mask mask(size_t(box.height()), std::vector<bool>(size_t(box.width()), false));
    if (digits.isEmpty())
        return mask;
    const int width = int(digits.size()) * 6 * dot - dot;
    const int left = (box.width() - width) / 2;
    const int top = (box.height() - 7 * dot) / 2;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (kFont[digits[i].digitValue()][r][c] != '#')
                    continue;
                for (int y = 0; y < dot; ++y)
                    for (int x = 0; x < dot; ++x)
                        mask[size_t(top + r * dot + y)][size_t(left + (int(i) * 6 + c) * dot + x)] = true;
            }
        }
    }
    return mask;
}

// Lit: any channel well above the cell's dark ground, at any backlight.
Mask shownMask(const QImage& shot, const QRect& box)
{
    Mask mask(size_t(box.height()), std::vector<bool>(size_t(box.width()), false));
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QRgb p = shot.pixel(box.left() + x, box.top() + y);
            mask[size_t(y)][size_t(x)] = std::max({qRed(p), qGreen(p), qBlue(p)}) > 90;
        }
    }
    return mask;
}

TEST_F(X11Session, LcdShowsRoute301AtStop150)
{
    // Pages of fares turn slowly, so that page 1 is still up when it is read.
    QDir().mkpath(home.filePath(QStringLiteral("config/tarvelo")));
    QFile ini(home.filePath(QStringLiteral("config/tarvelo/display.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[board]\npageSeconds=10\n");
    ini.close();
    startProgram();

    // The board's right-button menu: "表示器" → "液晶 (LCD)", by keyboard.
    const std::optional<QRect> board = geometry(kBoardTitle);
    ASSERT_TRUE(board);
    ASSERT_TRUE(RunTool("xdotool", {"mousemove", QString::number(board->left() + 300), QString::number(board->top() + 200),
                                "click", "3"}));
    QThread::msleep(500);
    ASSERT_TRUE(RunTool("xdotool", {"key", "Down", "Down", "Right", "Down", "Return"}));
    ASSERT_TRUE(waitFor([this] { return window(kLcdTitle).has_value() && !window(kBoardTitle); }, 5000))
        << "the LCD did not take the board's place";
    const std::optional<QRect> lcd = geometry(kLcdTitle);
    ASSERT_TRUE(lcd);
    EXPECT_EQ(lcd->size(), QSize(lcd::kWidth, lcd::kHeight));
    EXPECT_EQ(lcd->topLeft(), board->topLeft());

    // 系統 3 0 1 リセット clicked on the keypad, past the lamp test, then 149 stops on by keyboard.
    for (std::u16string_view key : {u"CommandButton1(10)", u"CommandButton1(3)", u"CommandButton1(0)",
                                    u"CommandButton1(1)", u"Command1(1)"})
        click(kConsoleTitle, consoleControl(key));
    QThread::msleep(4000);
    QStringList steps{"--delay", "15"};
    for (int i = 0; i < 149; ++i)
        steps << "Right";
    type(steps);

    // Page 1 of stop 150: ticket numbers 1..30, each cash fare and IC fare as the route's files give them.
    const std::vector<int> cash = cashFaresAt(150);
    const std::vector<int> ic = icFaresAt(150);
    ASSERT_GE(ic.size(), 30u);
    const auto text = [](int yen) { return yen > 0 ? QString::number(yen) : QString(); };
    const auto pageShown = [&](QString* wrong) {
        const QImage shot = screenshot();
        for (int k = 0; k < 30; ++k) { // a page holds 30 ticket numbers
            const QRect cell = lcd::CellRect(k).translated(lcd->topLeft());
            const struct {
                QRect row;
                int dot;
                QString digits;
            } rows[] = {{lcd::kCashRow.translated(cell.topLeft()), lcd::kCashDot, text(cash[size_t(k)])},
                        {lcd::kIcRow.translated(cell.topLeft()), lcd::kIcDot, text(ic[size_t(k)])}};
            for (const auto& r : rows) {
                if (shownMask(shot, r.row) != digitsMask(r.digits, r.row.size(), r.dot)) {
                    *wrong = QStringLiteral("ticket %1: not %2").arg(k + 1).arg(r.digits);
                    return false;
                }
            }
        }
        return true;
    };
    QString wrong;
    EXPECT_TRUE(waitFor([&] { return pageShown(&wrong); }, 5000)) << wrong.toStdString();
    endWithYes();
}

} // namespace
} // namespace tarvelo::test
