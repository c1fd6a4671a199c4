// console_layout.cpp: the console's controls, one row each, as the operator sees them.
#include "console/console_layout.h"

namespace tarvelo::console {
namespace {

using K = ControlKind;

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kOrange = RGB(255, 128, 0);
constexpr Colour kKeyGrey = RGB(224, 224, 224);
constexpr Colour kYellow = RGB(255, 255, 0);
constexpr Colour kTapeGrey = RGB(150, 150, 150);
constexpr Colour kTapeGreen = RGB(0, 192, 0);
constexpr Colour kValueText = RGB(255, 192, 128);
constexpr Colour kNavy = RGB(0, 0, 128);
constexpr Colour kPaleYellow = RGB(255, 255, 192);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kBlue = RGB(0, 0, 255);
// The entry display's frame: the grey it shows while the console is disabled (a disabled
// control's text colour), now in both states, where the black of a frame's line would vanish
// on the black keypad.
constexpr Colour kDisplayFrame = RGB(190, 190, 190);

constexpr FontSpec kStandard{u"ＭＳ Ｐゴシック", 9, false};
constexpr FontSpec kDisplay{u"ＭＳ ゴシック", 14.25, false};  // the orange entry displays
constexpr FontSpec kTitle{u"ＭＳ Ｐゴシック", 14.25, false};  // "系統設定"
constexpr FontSpec kListDigit{u"ＭＳ ゴシック", 12.75, false}; // the digits of the lists
constexpr FontSpec kKeyDigit{u"ＭＳ Ｐゴシック", 15.75, true}; // the digit keys
constexpr FontSpec kKeyMode{u"ＭＳ Ｐゴシック", 8.25, true};   // "系統" and "区間"

// The route lists stand at a 13-pixel pitch; each is as wide as its pitch so that no list
// covers its neighbour's digit.
const ControlRow kControls[] = {
    // The keypad frame; in front at a first start.
    {u"Frame1(1)", K::PlainFrame, {}, {2, -4, 133, 175}, {}, NoFlags, kNoColour, kBlack},
    {u"Label9", K::Label, u"Frame1(1)", {17, 11, 103, 22}, {}, Boxed, kDisplayFrame},
    {u"Label2(0)", K::Label, u"Frame1(1)", {15, 12, 54, 21}, {}, AlignRight, kOrange, kNoColour, &kDisplay},
    {u"Label2(1)", K::Label, u"Frame1(1)", {75, 12, 10, 10}, u"-", NoFlags, kOrange, kBlack, &kDisplay},
    {u"Label2(2)", K::Label, u"Frame1(1)", {86, 12, 31, 18}, {}, AlignRight, kOrange, kNoColour, &kDisplay},
    {u"CommandButton1(7)", K::Key, u"Frame1(1)", {22, 38, 30, 26}, u"7", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(8)", K::Key, u"Frame1(1)", {54, 38, 30, 26}, u"8", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(9)", K::Key, u"Frame1(1)", {86, 38, 30, 26}, u"9", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(4)", K::Key, u"Frame1(1)", {22, 65, 30, 26}, u"4", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(5)", K::Key, u"Frame1(1)", {54, 65, 30, 26}, u"5", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(6)", K::Key, u"Frame1(1)", {86, 65, 30, 26}, u"6", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(1)", K::Key, u"Frame1(1)", {22, 93, 30, 26}, u"1", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(2)", K::Key, u"Frame1(1)", {54, 93, 30, 26}, u"2", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(3)", K::Key, u"Frame1(1)", {86, 93, 30, 26}, u"3", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(0)", K::Key, u"Frame1(1)", {22, 121, 30, 27}, u"0", NoFlags, kBlack, kKeyGrey, &kKeyDigit},
    {u"CommandButton1(10)", K::Key, u"Frame1(1)", {54, 121, 30, 26}, u"系統", NoFlags, kBlack, kYellow, &kKeyMode},
    {u"CommandButton1(11)", K::Key, u"Frame1(1)", {86, 121, 30, 26}, u"区間", NoFlags, kBlack, kYellow, &kKeyMode},
    {u"Command1(1)", K::Button, u"Frame1(1)", {22, 150, 92, 21}, u"リセット", WrapCaption},
    // The list frame, on the same spot.
    {u"Frame1(0)", K::PlainFrame, {}, {2, -4, 133, 175}, {}, NoFlags, kNoColour, kBlack},
    {u"Label5", K::Label, u"Frame1(0)", {15, 17, 102, 25}, u"系統設定", Centred, kWhite, kNoColour, &kTitle},
    {u"Label6", K::Label, u"Frame1(0)", {16, 47, 47, 16}, u"系　統", Centred, kWhite, kBlack},
    {u"Label7", K::Label, u"Frame1(0)", {95, 47, 24, 16}, u"区間", NoFlags, kWhite, kBlack},
    {u"List2(0)", K::DigitList, u"Frame1(0)", {6, 61, 13, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"List2(1)", K::DigitList, u"Frame1(0)", {19, 61, 13, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"List2(2)", K::DigitList, u"Frame1(0)", {32, 61, 13, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"List2(3)", K::DigitList, u"Frame1(0)", {45, 61, 13, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"List2(4)", K::DigitList, u"Frame1(0)", {58, 61, 13, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"Picture1", K::Picture, u"Frame1(0)", {71, 55, 11, 31}, {}, NoFlags, kNoColour, kBlack},
    {u"List3(0)", K::DigitList, u"Frame1(0)", {82, 61, 15, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"List3(1)", K::DigitList, u"Frame1(0)", {98, 61, 15, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"List3(2)", K::DigitList, u"Frame1(0)", {114, 61, 15, 21}, {}, NoFlags, kNoColour, kNoColour, &kListDigit},
    {u"Command1(0)", K::Button, u"Frame1(0)", {7, 97, 123, 21}, u"リセット", WrapCaption},
    // Stop advance, display clear and the announcement buttons.
    {u"Command2(0)", K::Button, {}, {138, 33, 43, 50}, u"データ戻し", Disabled | WrapCaption, kBlack, kYellow},
    {u"Command2(1)", K::Button, {}, {182, 33, 46, 50}, u"データ送り", Disabled | WrapCaption, kBlack, kYellow},
    {u"Check1", K::Toggle, {}, {142, 5, 85, 25}, u"表示消去", Disabled},
    {u"grpM_Tape", K::Frame, {}, {139, 84, 86, 85}, u"音合使用不可", Disabled, kYellow, kTapeGrey},
    {u"cmdTapeBack", K::Button, u"grpM_Tape", {5, 15, 39, 46}, u"戻し", Disabled | WrapCaption, kBlack, kTapeGreen},
    {u"cmdTapeNext", K::Button, u"grpM_Tape", {44, 15, 38, 46}, u"送り", Disabled | WrapCaption, kBlack, kTapeGreen},
    {u"cmdTapeStop", K::Button, u"grpM_Tape", {5, 62, 39, 20}, u"■", Disabled | WrapCaption},
    {u"cmdTapeSet", K::Button, u"grpM_Tape", {44, 62, 38, 20}, u"調整", Disabled | WrapCaption},
    // Backlight.
    {u"Frame2", K::Frame, {}, {231, 4, 113, 48}, u"バックライト", NoFlags, kWhite, kBlack},
    {u"Option4(0)", K::OptionButton, u"Frame2", {5, 22, 34, 22}, u"OFF", NoFlags, kBlack},
    {u"Option4(1)", K::OptionButton, u"Frame2", {41, 22, 34, 22}, u"ON1", NoFlags, kRed},
    {u"Option4(2)", K::OptionButton, u"Frame2", {76, 22, 34, 22}, u"ON2", NoFlags, kBlue},
    // Scroll settings of the stop-name strip and the late-night fare.
    {u"Frame6", K::PlainFrame, {}, {230, 52, 115, 94}, {}, NoFlags, kNoColour, kBlack},
    {u"Label3(0)", K::Label, u"Frame6", {4, 10, 65, 14}, u"ｽｸﾛｰﾙ速度", NoFlags, kWhite},
    {u"Label1(0)", K::Label, u"Frame6", {70, 9, 38, 16}, u"1", AlignRight | Boxed, kValueText, kBlack},
    {u"HScroll1(0)", K::ScrollBar, u"Frame6", {8, 27, 96, 12}},
    {u"Label3(1)", K::Label, u"Frame6", {4, 43, 64, 14}, u"ｽｸﾛｰﾙ間隔", NoFlags, kWhite},
    {u"Label1(1)", K::Label, u"Frame6", {70, 41, 38, 16}, u"0", AlignRight | Boxed, kValueText, kBlack},
    {u"HScroll1(1)", K::ScrollBar, u"Frame6", {9, 60, 94, 12}},
    {u"Check2", K::CheckBox, u"Frame6", {7, 75, 101, 18}, u"深夜料金", NoFlags, kPaleYellow, kNavy},
    // Options and version; the options dialog comes later.
    {u"Command4", K::Button, {}, {230, 150, 56, 20}, u"設定...", WrapCaption},
    {u"Command8", K::Button, {}, {286, 150, 58, 20}, u"ﾊﾞｰｼﾞｮﾝ", WrapCaption},
    // The ticket preview panel, seen only while the console is widened.
    {u"Check4", K::Toggle, {}, {329, 3, 22, 20}, u">>"},
    {u"Label4", K::Label, {}, {358, 9, 90, 15}, u"整理券プレビュー", NoFlags, kWhite},
    // The room a ticket may take above the company list; a larger ticket shows clipped to it.
    {u"fraSeirikenPrev", K::PlainFrame, {}, {361, 26, 230, 115}},
    {u"picSeirikenPrev", K::Preview, u"fraSeirikenPrev", {0, 0, 220, 93}},
    {u"Combo1", K::ComboBox, {}, {362, 144, 200, 20}},
};

} // namespace

std::span<const ControlRow> ConsoleControls()
{
    return kControls;
}

const FontSpec& ConsoleFont()
{
    return kStandard;
}

} // namespace tarvelo::console
