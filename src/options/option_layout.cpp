// option_layout.cpp: the options dialog's controls, one row each, with its lists, list items and pickers.
#include "options/option_layout.h"

#include <array>

namespace tarvelo {
namespace {

using K = ControlKind;

// Positions within the parent, in pixels. The tabs, pages, OK button, the label page's two
// frames with Check1 and the sound sub-pages stand where the design puts them; the rest is laid
// out on the same grid. The in-caption lists (kCaptionLists) do not keep their rows' places:
// each stands in the gap of its caption as the font in use measures it.
const ControlRow kControls[] = {
    // The tabs down the left edge, the six stacked pages, OK
    {u"Option1(0)", K::Tab, {}, {6, 3, 83, 56}, u"運賃データと\u3000放送用データ"},
    {u"Option1(1)", K::Tab, {}, {6, 60, 83, 56}, u"パネルと整理券番号表示"},
    {u"Option1(2)", K::Tab, {}, {6, 116, 83, 56}, u"デジタル部品と情報用数字"},
    {u"Option1(3)", K::Tab, {}, {6, 172, 83, 56}, u"停名の設定", Disabled},
    {u"Option1(4)", K::Tab, {}, {6, 228, 83, 56}, u"サウンド"},
    {u"Option1(5)", K::Tab, {}, {6, 284, 83, 56}, u"\u3000\u3000整理券\u3000\u3000\u3000プレビュー"},
    {u"Frame1(0)", K::Page, {}, {97, 5, 533, 333}, u"運賃データと放送用データ"},
    {u"Frame1(1)", K::Page, {}, {97, 5, 533, 333}, u"パネルと整理券番号表示"},
    {u"Frame1(2)", K::Page, {}, {97, 5, 533, 333}, u"デジタル部品と情報用数字"},
    {u"Frame1(3)", K::Page, {}, {97, 5, 533, 333}, u"停名の設定"},
    {u"Frame1(4)", K::Page, {}, {97, 5, 533, 333}, u"サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"},
    {u"Frame1(5)", K::Page, {}, {97, 5, 533, 333}, u"整理券プレビュー"},
    {u"Command4", K::Button, {}, {533, 343, 92, 25}, u"OK"},
    // Folders
    {u"Label3(0)", K::Label, u"Frame1(0)", {16, 28, 480, 16}, u"運賃データ(*.hy3)のあるフォルダー："},
    {u"Text2(0)", K::TextBox, u"Frame1(0)", {16, 46, 462, 22}},
    {u"Command3(0)", K::Button, u"Frame1(0)", {482, 45, 36, 24}, u"..."},
    {u"Command10(0)", K::Button, u"Frame1(0)", {16, 74, 300, 26}, u"上記運賃データの場所をエクスプローラで開く"},
    {u"Label3(1)", K::Label, u"Frame1(0)", {16, 124, 480, 16}, u"放送用データ(*****Tp.csv)のあるフォルダー："},
    {u"Text2(1)", K::TextBox, u"Frame1(0)", {16, 142, 462, 22}},
    {u"Command3(1)", K::Button, u"Frame1(0)", {482, 141, 36, 24}, u"..."},
    {u"Command10(1)", K::Button, u"Frame1(0)", {16, 170, 300, 26}, u"上記放送用データの場所をエクスプローラで開く"},
    // Panel and ticket-number labels; Check1 lies on the top edge of Frame3 as its title
    {u"Frame3", K::Frame, u"Frame1(1)", {9, 20, 233, 259}},
    {u"Check1", K::CheckBox, u"Frame1(1)", {19, 21, 189, 14}, u"整理券番号自動表示機能を使用", Opaque},
    {u"Label15", K::Note, u"Frame3", {10, 20, 213, 42}, u"※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"},
    {u"Label4(1)", K::Label, u"Frame3", {10, 68, 215, 16}, u"整理券番号のバックライトカラー(文字色)"},
    {u"Label4(2)", K::Label, u"Frame3", {14, 90, 44, 22}, u"OFF：", AlignRight},
    {u"Command5(0)", K::ColourButton, u"Frame3", {62, 90, 64, 22}},
    {u"Label4(3)", K::Label, u"Frame3", {14, 116, 44, 22}, u"ON1：", AlignRight},
    {u"Command5(1)", K::ColourButton, u"Frame3", {62, 116, 64, 22}},
    {u"Label4(4)", K::Label, u"Frame3", {14, 142, 44, 22}, u"ON2：", AlignRight},
    {u"Command5(2)", K::ColourButton, u"Frame3", {62, 142, 64, 22}},
    {u"Label4(5)", K::Label, u"Frame3", {10, 176, 215, 16}, u"整理券番号表示設定"},
    {u"Combo2", K::ComboBox, u"Frame3", {10, 194, 213, 22}},
    {u"Check2", K::CheckBox, u"Frame3", {10, 226, 215, 18}, u"数字が1桁の番号は頭に0を付け足す"},
    {u"Frame4", K::Frame, u"Frame1(1)", {248, 19, 279, 259}, u"本体パネル"},
    {u"Option3(0)", K::Radio, u"Frame4", {10, 20, 262, 18}, u"内蔵しているパネルを自動で割り当てる"},
    {u"Option3(1)", K::Radio, u"Frame4", {10, 40, 262, 18}, u"個別に設定する"},
    {u"Frame6(0)", K::Frame, u"Frame4", {8, 62, 262, 60}, u"バックライトOFF時の画像："},
    {u"Option3(7)", K::Radio, u"Frame6(0)", {10, 16, 60, 18}, u"内蔵"},
    {u"Option3(6)", K::Radio, u"Frame6(0)", {76, 16, 150, 18}, u"ユーザーパネル"},
    {u"txtSelectPanel(0)", K::TextBox, u"Frame6(0)", {10, 35, 208, 20}},
    {u"Command6(0)", K::Button, u"Frame6(0)", {222, 34, 32, 22}, u"..."},
    {u"Frame6(1)", K::Frame, u"Frame4", {8, 126, 262, 60}, u"ON1の画像："},
    {u"Option3(3)", K::Radio, u"Frame6(1)", {10, 16, 60, 18}, u"内蔵"},
    {u"Option3(2)", K::Radio, u"Frame6(1)", {76, 16, 150, 18}, u"ユーザーパネル"},
    {u"txtSelectPanel(1)", K::TextBox, u"Frame6(1)", {10, 35, 208, 20}},
    {u"Command6(1)", K::Button, u"Frame6(1)", {222, 34, 32, 22}, u"..."},
    {u"Frame6(2)", K::Frame, u"Frame4", {8, 190, 262, 60}, u"ON2の画像："},
    {u"Option3(4)", K::Radio, u"Frame6(2)", {10, 16, 60, 18}, u"内蔵"},
    {u"Option3(5)", K::Radio, u"Frame6(2)", {76, 16, 150, 18}, u"ユーザーパネル"},
    {u"txtSelectPanel(2)", K::TextBox, u"Frame6(2)", {10, 35, 208, 20}},
    {u"Command6(2)", K::Button, u"Frame6(2)", {222, 34, 32, 22}, u"..."},
    {u"Label5(1)", K::Note, u"Frame1(1)", {9, 283, 518, 46}, u"※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグレーになりますのでご注意ください。"},
    // Digit cells and information digits
    {u"Frame5(0)", K::Frame, u"Frame1(2)", {9, 20, 515, 110}, u"デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"},
    {u"Label6(0)", K::Label, u"Frame5(0)", {10, 24, 120, 22}, u"背景色：", AlignRight},
    {u"Command8(0)", K::ColourButton, u"Frame5(0)", {136, 24, 64, 22}},
    {u"Label6(1)", K::Label, u"Frame5(0)", {10, 52, 120, 22}, u"未発光時の文字色：", AlignRight},
    {u"Command8(1)", K::ColourButton, u"Frame5(0)", {136, 52, 64, 22}},
    {u"Label6(2)", K::Label, u"Frame5(0)", {10, 80, 120, 22}, u"発光時の文字色：", AlignRight},
    {u"Command8(2)", K::ColourButton, u"Frame5(0)", {136, 80, 64, 22}},
    {u"Label6(3)", K::Label, u"Frame5(0)", {260, 26, 100, 16}, u"プレビュー"},
    {u"M_Degit1", K::Digit, u"Frame5(0)", {260, 48, 52, 20}, u"123"},
    {u"Frame5(1)", K::Frame, u"Frame1(2)", {9, 136, 515, 156}, u"情報用数字の設定"},
    {u"Check3(0)", K::CheckBox, u"Frame5(1)", {19, 29, 350, 18}, u"停留所の順番（区間・個数）を、\u3000\u3000\u3000\u3000\u3000\u3000  コマ目に表示する。"},
    {u"Combo4(0)", K::ComboBox, u"Frame5(1)", {191, 27, 55, 20}},
    {u"Check3(4)", K::CheckBox, u"Frame5(1)", {373, 30, 130, 18}, u"0から数える"},
    {u"Check3(1)", K::CheckBox, u"Frame5(1)", {19, 61, 350, 18}, u"整理券番号を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。"},
    {u"Combo4(1)", K::ComboBox, u"Frame5(1)", {113, 60, 55, 20}},
    {u"Check3(2)", K::CheckBox, u"Frame5(1)", {19, 92, 350, 18}, u"系統番号を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。"},
    {u"Combo4(2)", K::ComboBox, u"Frame5(1)", {102, 92, 55, 20}},
    {u"Check3(3)", K::CheckBox, u"Frame5(1)", {19, 126, 480, 18}, u"データの\u3000\u3000\u3000  \u3000\u3000\u3000\u3000\u3000列目の値を、  \u3000\u3000\u3000\u3000\u3000\u3000コマ目に表示する。"},
    {u"Combo4(4)", K::ComboBox, u"Frame5(1)", {94, 125, 55, 20}},
    {u"Combo4(3)", K::ComboBox, u"Frame5(1)", {218, 124, 55, 20}},
    {u"Label7", K::Note, u"Frame1(2)", {9, 296, 515, 32}, u"デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。また、これら情報用数字は運賃の表示よりも優先されます。"},
    // Stop-name strip (its tab stays disabled)
    {u"Label8(0)", K::Label, u"Frame1(3)", {16, 28, 80, 22}, u"背景色：", AlignRight},
    {u"Command9(0)", K::ColourButton, u"Frame1(3)", {102, 28, 64, 22}},
    {u"Label8(1)", K::Label, u"Frame1(3)", {16, 56, 80, 22}, u"文字色：", AlignRight},
    {u"Command9(1)", K::ColourButton, u"Frame1(3)", {102, 56, 64, 22}},
    {u"Label9", K::Label, u"Frame1(3)", {16, 94, 200, 16}, u"フォントオプション："},
    {u"Combo3", K::ComboBox, u"Frame1(3)", {16, 112, 300, 22}},
    {u"Check4", K::CheckBox, u"Frame1(3)", {16, 146, 300, 18}, u"太字（表示の不具合はサポート対象外）"},
    // Sounds: two sub-pages stacked, chosen by Option5
    {u"Label1(0)", K::Label, u"Frame1(4)", {12, 24, 140, 22}, u"系統設定時のサウンド："},
    {u"txtSelectSound(0)", K::TextBox, u"Frame1(4)", {152, 24, 326, 22}},
    {u"cmdSelectSound(0)", K::Button, u"Frame1(4)", {482, 23, 36, 24}, u"..."},
    {u"Label1(1)", K::Label, u"Frame1(4)", {12, 52, 140, 22}, u"リセット時のサウンド："},
    {u"txtSelectSound(1)", K::TextBox, u"Frame1(4)", {152, 52, 326, 22}},
    {u"cmdSelectSound(1)", K::Button, u"Frame1(4)", {482, 51, 36, 24}, u"..."},
    {u"Option5(1)", K::Tab, u"Frame1(4)", {12, 80, 170, 22}, u"送り・戻し時のサウンド..."},
    {u"Option5(0)", K::Tab, u"Frame1(4)", {186, 80, 170, 22}, u"放送前のサウンド..."},
    {u"Frame2(1)", K::Frame, u"Frame1(4)", {12, 102, 515, 195}, u"送り・戻し時のサウンド"},
    {u"Frame8", K::Frame, u"Frame2(1)", {8, 16, 499, 52}, u"再生方法"},
    {u"Option6(0)", K::Radio, u"Frame8", {10, 15, 480, 17}, u"同期再生(サウンドが完全に再生された後で運賃切り替え)"},
    {u"Option6(1)", K::Radio, u"Frame8", {10, 32, 480, 17}, u"非同期再生(サウンドを再生しながら運賃切り替え)"},
    {u"Option2(0)", K::Radio, u"Frame2(1)", {10, 72, 190, 18}, u"常に右記のサウンドを鳴らす"},
    {u"txtSelectSound(7)", K::TextBox, u"Frame2(1)", {204, 70, 262, 22}},
    {u"cmdSelectSound(7)", K::Button, u"Frame2(1)", {470, 69, 36, 24}, u"..."},
    {u"Option2(1)", K::WrappedRadio, u"Frame2(1)", {10, 94, 497, 28}, u"運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"},
    {u"Label1(2)", K::GapLabel, u"Frame2(1)", {11, 120, 88, 65}, u"運賃データの                        \u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000列目                     のデータが、"},
    {u"Combo1", K::ComboBox, u"Frame2(1)", {16, 141, 56, 20}},
    {u"Label1(3)", K::Label, u"Frame2(1)", {104, 124, 72, 22}, u"「1」の場合"},
    {u"txtSelectSound(8)", K::TextBox, u"Frame2(1)", {178, 124, 288, 22}},
    {u"cmdSelectSound(8)", K::Button, u"Frame2(1)", {470, 123, 36, 24}, u"..."},
    {u"Label1(4)", K::Label, u"Frame2(1)", {104, 147, 72, 22}, u"「2」の場合"},
    {u"txtSelectSound(9)", K::TextBox, u"Frame2(1)", {178, 147, 288, 22}},
    {u"cmdSelectSound(9)", K::Button, u"Frame2(1)", {470, 146, 36, 24}, u"..."},
    {u"Label1(5)", K::Label, u"Frame2(1)", {104, 170, 72, 22}, u"「3」の場合"},
    {u"txtSelectSound(10)", K::TextBox, u"Frame2(1)", {178, 170, 288, 22}},
    {u"cmdSelectSound(10)", K::Button, u"Frame2(1)", {470, 169, 36, 24}, u"..."},
    {u"Frame2(0)", K::Frame, u"Frame1(4)", {12, 102, 515, 195}, u"放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"},
    {u"Frame9", K::Frame, u"Frame2(0)", {8, 16, 499, 52}, u"再生方法"},
    {u"Option7(0)", K::Radio, u"Frame9", {10, 15, 480, 17}, u"同期再生(サウンドが完全に再生された後で放送開始)"},
    {u"Option7(1)", K::Radio, u"Frame9", {10, 32, 480, 17}, u"非同期再生(サウンドを再生しながら放送開始)"},
    {u"Option2(2)", K::Radio, u"Frame2(0)", {10, 72, 190, 18}, u"常に右記のサウンドを鳴らす"},
    {u"txtSelectSound(3)", K::TextBox, u"Frame2(0)", {204, 70, 262, 22}},
    {u"cmdSelectSound(3)", K::Button, u"Frame2(0)", {470, 69, 36, 24}, u"..."},
    {u"Option2(3)", K::WrappedRadio, u"Frame2(0)", {10, 94, 497, 28}, u"放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合はサウンドは鳴りません）"},
    {u"Label1(9)", K::Label, u"Frame2(0)", {104, 124, 72, 22}, u"「1」の場合"},
    {u"txtSelectSound(4)", K::TextBox, u"Frame2(0)", {178, 124, 288, 22}},
    {u"cmdSelectSound(4)", K::Button, u"Frame2(0)", {470, 123, 36, 24}, u"..."},
    {u"Label1(10)", K::Label, u"Frame2(0)", {104, 147, 72, 22}, u"「2」の場合"},
    {u"txtSelectSound(5)", K::TextBox, u"Frame2(0)", {178, 147, 288, 22}},
    {u"cmdSelectSound(5)", K::Button, u"Frame2(0)", {470, 146, 36, 24}, u"..."},
    {u"Label1(11)", K::Label, u"Frame2(0)", {104, 170, 72, 22}, u"「3」の場合"},
    {u"txtSelectSound(6)", K::TextBox, u"Frame2(0)", {178, 170, 288, 22}},
    {u"cmdSelectSound(6)", K::Button, u"Frame2(0)", {470, 169, 36, 24}, u"..."},
    {u"Label1(7)", K::Note, u"Frame1(4)", {12, 300, 515, 30}, u"「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめご了承ください。"},
    // Ticket preview: the plug-in and the date on the ticket
    {u"chkUseSeiriPrev", K::CheckBox, u"Frame1(5)", {12, 22, 300, 18}, u"整理券プレビュー機能を使用する"},
    {u"Frame10", K::Frame, u"Frame1(5)", {9, 44, 515, 166}, u"整理券プラグイン設定"},
    {u"txtSeiriPlgDir", K::TextBox, u"Frame10", {10, 20, 426, 22}},
    {u"Command1", K::Button, u"Frame10", {440, 19, 36, 24}, u"..."},
    {u"Command11", K::Button, u"Frame10", {480, 19, 26, 24}, u"\u00D7"},
    // The capability list as wide as its longest line, so that only its height scrolls.
    {u"List1", K::ListBox, u"Frame10", {10, 48, 290, 110}},
    {u"txtPlginComment", K::Memo, u"Frame10", {306, 48, 200, 110}},
    {u"Frame7", K::Frame, u"Frame1(5)", {9, 214, 515, 116}, u"日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"},
    {u"Option4(0)", K::Radio, u"Frame7", {10, 18, 495, 18}, u"システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"},
    {u"Option4(1)", K::Radio, u"Frame7", {10, 38, 495, 18}, u"システムの日付を使用（系統設定した時点の日付を保持）"},
    {u"lblHeldDateNote", K::Note, u"Frame7", {28, 56, 478, 28}, u"系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで整理券の日付変更を行いません。"},
    {u"Option4(2)", K::Radio, u"Frame7", {10, 88, 130, 18}, u"右記の日付に固定"},
    {u"Label10", K::Label, u"Frame7", {144, 86, 84, 20}, {}, Sunken},
    {u"Command7", K::Button, u"Frame7", {234, 84, 90, 24}, u"日付選択..."},
};

// Each list's row gives its size. In a check box's caption the list keeps its row's top and is
// centred in the gap; in a wrapped label the label makes room in the gap and places the list there.
const CaptionListRow kCaptionLists[] = {
    {u"Combo4(0)", u"Check3(0)", 0},
    {u"Combo4(1)", u"Check3(1)", 0},
    {u"Combo4(2)", u"Check3(2)", 0},
    {u"Combo4(4)", u"Check3(3)", 0},
    {u"Combo4(3)", u"Check3(3)", 1},
    {u"Combo1", u"Label1(2)", 0},
};

// One entry of the numbering list in parts, which NumberingStyleItems joins as prefix, one space,
// number and suffix. The texts are plain pointers to string literals, which last as long as the
// program, so an entry owns nothing and needs no clean-up.
struct NumberingStyle {
    // Has to end in a zero character, because fromUtf16 is given no length and reads until it
    // finds one.
    const char16_t* prefix;
    // Written in decimal without padding. It goes only into the item's text; the list keeps no
    // separate value for it, so code holding just the selected index cannot read it from the
    // item's data.
    int number;
    // Follows the number directly, so a suffix that needs a space before it brings its own, as the
    // first row's does. With an empty suffix the item ends at the number.
    const char16_t* suffix;
};
// The order of the rows matters beyond looks. The items enter Combo2 in this order, and for a list
// bound to the store OptionBindings writes the selected index as the option's state and later
// selects by that index again. A row inserted before the third would make a stored 2 select the
// new row instead of the one the user chose, and would shift each later choice too. A new row at
// the end leaves the existing indexes alone.
const NumberingStyle kNumberingStyles[] = {
    {u"1,2,3...", 84, u" （既定の表示）"},
    {u"0,1,2...", 83, u""},
    {u"「なし」、1,2...", 83, u""},
    {u"「なし」、2,3...", 84, u""},
    {u"「無券」、1,2...", 83, u""},
    {u"「無券」、2,3...", 84, u""},
    {u"「券なし」、1,2...", 83, u""},
    {u"「券なし」、2,3...", 84, u""},
    {u"「券無し」、1,2...", 83, u""},
    {u"「券無し」、2,3...", 84, u""},
    {u"(無地)、1,2...", 83, u""},
    {u"(無地)、2,3...", 84, u""},
};

// The sound boxes are numbered by what they are for; there is no box 2.
const PickerRow kPickers[] = {
    {u"Command3(0)", PickerKind::Folder, u"Text2(0)"},
    {u"Command3(1)", PickerKind::Folder, u"Text2(1)"},
    {u"Command10(0)", PickerKind::OpenFolder, u"Text2(0)"},
    {u"Command10(1)", PickerKind::OpenFolder, u"Text2(1)"},
    {u"Command6(0)", PickerKind::Picture, u"txtSelectPanel(0)"},
    {u"Command6(1)", PickerKind::Picture, u"txtSelectPanel(1)"},
    {u"Command6(2)", PickerKind::Picture, u"txtSelectPanel(2)"},
    {u"cmdSelectSound(0)", PickerKind::Sound, u"txtSelectSound(0)"},
    {u"cmdSelectSound(1)", PickerKind::Sound, u"txtSelectSound(1)"},
    {u"cmdSelectSound(3)", PickerKind::Sound, u"txtSelectSound(3)"},
    {u"cmdSelectSound(4)", PickerKind::Sound, u"txtSelectSound(4)"},
    {u"cmdSelectSound(5)", PickerKind::Sound, u"txtSelectSound(5)"},
    {u"cmdSelectSound(6)", PickerKind::Sound, u"txtSelectSound(6)"},
    {u"cmdSelectSound(7)", PickerKind::Sound, u"txtSelectSound(7)"},
    {u"cmdSelectSound(8)", PickerKind::Sound, u"txtSelectSound(8)"},
    {u"cmdSelectSound(9)", PickerKind::Sound, u"txtSelectSound(9)"},
    {u"cmdSelectSound(10)", PickerKind::Sound, u"txtSelectSound(10)"},
};

} // namespace

// The order of the rows carries two rules. BuildControls looks a parent up among the controls
// already made, so Frame1(1) stands before Frame3, and Frame3 before Label15. Qt also stacks a
// later sibling above an earlier one, so Check1 comes after Frame3 to lie over its top edge:
// within Frame1(1) the frame starts at y 20 and the box at y 21. Names are the only link from the
// pickers, the caption lists and the bindings to these controls, so a renamed row has to be
// renamed there as well.
std::span<const ControlRow> OptionDialogControls()
{
    // A view of the constant table, with its length taken from the array, so a new row needs no
    // count changed. The six pages share one rectangle and no row hides any of them. The dialog's
    // constructor does that by clicking Option1(0) and Option5(1), after which showFront leaves
    // one page and one sound sub-page visible.
    return kControls;
}

// Both names in an entry must be rows of the control table with the same parent, since the list is
// moved to a position worked out from its host's. Gaps count from 0 in reading order, and the
// numbers in the names do not follow them: in Check3(3) gap 0 takes Combo4(4) and gap 1 takes
// Combo4(3). Taking a gap out of a caption renumbers the ones after it, so the entries here have
// to change with the caption's text.
std::span<const CaptionListRow> OptionCaptionLists()
{
    // Used only after every control row has been made, so a list's row may stand before or after
    // its host's. The two entries for Check3(3) may come in either order, because placing a list
    // over a check box leaves the caption unchanged and each gap is measured afresh.
    return kCaptionLists;
}

// Makes the texts for Combo2, which AddComboItem adds while fillLists runs. That has to happen
// before OptionBindings is made: a combo box selects its first item when items are added to an
// empty list, and with the bindings already connected that change would reach the store as index 0
// and overwrite a restored choice.
QStringList NumberingStyleItems()
{
    QStringList items;
    // Keeps the table's order, so its twelve rows become items 0 to 11. The first row joins to
    // "1,2,3... 84 （既定の表示）", and the second, whose suffix is empty, to "0,1,2... 83".
    for (const NumberingStyle& style : kNumberingStyles)
        items << QString::fromUtf16(style.prefix) + u' ' + QString::number(style.number) + QString::fromUtf16(style.suffix);
    // Built anew at each call, so the caller may change its copy. addItems appends, so filling the
    // same box twice would give it items from 12 on that match no row of the table.
    return items;
}

// Makes the texts for Combo3, whose index stands for the choice just as with the numbering styles,
// so the order here must stay as it is. The list has to be filled before a stored index is shown:
// setCurrentIndex on an empty combo box selects nothing, and the stored choice would not appear.
QStringList FontModeItems()
{
    // Five items, indexes 0 to 4. A state of 2, for example, selects the third text, Gothic for
    // kanji and Mincho for the rest, and swapping it with the fourth would reverse what that state
    // shows.
    return {QStringLiteral("ゴシック体"), QStringLiteral("明朝体"), QStringLiteral("漢字はゴシック、それ以外は明朝"),
            QStringLiteral("漢字は明朝、それ以外はゴシック"), QStringLiteral("英数字はゴシック、それ以外は明朝")};
}

// Ties each button to the option it serves; connectButtons makes one click handler per row.
// OpenFolder only reads the target's text and opens that place. The other kinds ask for a folder
// or a file and write the answer to the target, except that an empty answer leaves the old value.
// Two buttons may share a target: Command3(0) chooses the folder in Text2(0), and Command10(0)
// opens it.
std::span<const PickerRow> OptionPickers()
{
    // The button of a row has to be a control that casts to QAbstractButton, or connect would get
    // a null sender and the click would do nothing. The target is used as an option name in the
    // store, not as a widget. Command1 and Command11 on the ticket page are connected to slots of
    // their own, so a row for either would give it a second handler.
    return kPickers;
}

} // namespace tarvelo
