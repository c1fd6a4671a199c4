// seiriken_num_test.cpp: the label texts of the numbering styles, and how the board applies them.
#include "board/form1.h"
#include "board/seiriken_num.h"
#include "common/recording_sink.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "qstring_printer.h"

using namespace tarvelo;
using namespace tarvelo::board;

namespace {

// Lets the case tables hold plain UTF-8 literals; an empty literal gives a string that compares
// equal to QString().
QString fullWidth(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

// In style 0 label k shows k, in style 1 it shows k - 1. From style 2 on, label 1 holds a wording
// or nothing at size 10, and the rest show k - 1 in even styles and k in odd ones: label 11 reads
// 10 in style 4 and 11 in style 5. Padding fills single digits to two and leaves the wordings
// alone.
TEST(SeirikenTexts, StylesAndPadding)
{
    struct Case {
        int style;
        bool pad;
        const char* label1;
        const char* label2;
        const char* label11;
        const char* label84;
        double label1Size;
    };
    const Case cases[] = {
        {0, false, "１", "２", "１１", "８４", 11},
        {0, true, "０１", "０２", "１１", "８４", 11},
        {1, false, "０", "１", "１０", "８３", 11},
        {1, true, "００", "０１", "１０", "８３", 11},
        {2, false, "な し", "１", "１０", "８３", 10},
        {3, false, "な し", "２", "１１", "８４", 10},
        {4, true, "無 券", "０１", "１０", "８３", 10},
        {5, false, "無 券", "２", "１１", "８４", 10},
        {6, false, "券なし", "１", "１０", "８３", 10},
        {7, true, "券なし", "０２", "１１", "８４", 10},
        {8, false, "券無し", "１", "１０", "８３", 10},
        {9, false, "券無し", "２", "１１", "８４", 10},
        {10, false, "", "１", "１０", "８３", 10},
        {11, false, "", "２", "１１", "８４", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " pad " << c.pad);
        const SeirikenNumbering n = SeirikenTexts(c.style, c.pad);
        // Checked before the texts are dereferenced below, since reading an empty optional is
        // undefined.
        for (int k = 1; k <= 84; ++k)
            ASSERT_TRUE(n.texts[k].has_value()) << "label " << k;
        EXPECT_EQ(*n.texts[1], fullWidth(c.label1));
        EXPECT_EQ(*n.texts[2], fullWidth(c.label2));
        EXPECT_EQ(*n.texts[11], fullWidth(c.label11));
        EXPECT_EQ(*n.texts[84], fullWidth(c.label84));
        EXPECT_EQ(n.label1Size, c.label1Size);
        // Slot 0 has no text, so an index is the label's own number.
        EXPECT_FALSE(n.texts[0].has_value());
    }
}

// A slot without a value means the label is left as it is, while an empty string clears it.
TEST(SeirikenTexts, StylesOutsideTheListTouchOnlyLabel1)
{
    const SeirikenNumbering none = SeirikenTexts(-1, true);
    EXPECT_EQ(none.label1Size, 11);
    for (int k = 1; k <= 84; ++k)
        EXPECT_FALSE(none.texts[k].has_value()) << k;

    // Past the list label 1 loses its text like the plain styles, and nothing else changes.
    const SeirikenNumbering past = SeirikenTexts(12, false);
    EXPECT_EQ(past.label1Size, 10);
    // An optional without a value would not equal QString(), so this proves that label 1 is
    // cleared and not just skipped.
    EXPECT_EQ(past.texts[1], QString());
    for (int k = 2; k <= 84; ++k)
        EXPECT_FALSE(past.texts[k].has_value()) << k;
}

class BoardLabels : public testing::Test {
protected:
    QString text(int k) const { return board.lblSeiriNum(k)->text(); }
    double size(int k) const { return board.lblSeiriNum(k)->font().pointSizeF(); }
    Form1 board;
};

TEST_F(BoardLabels, SwitchingBackToStyle0RestoresLabel1)
{
    board.SeirikenNumSet(5, 0);
    EXPECT_EQ(text(1), QStringLiteral("無 券"));
    EXPECT_EQ(size(1), 10);
    board.SeirikenNumSet(0, 0);
    EXPECT_EQ(text(1), QStringLiteral("１"));
    EXPECT_EQ(size(1), 11);
    EXPECT_EQ(board.lblSeiriNum(1)->font().family(), kLabelFontName);
    EXPECT_TRUE(board.lblSeiriNum(1)->font().bold());
    // The other labels keep the font they were laid out with.
    EXPECT_EQ(size(2), 11.25);
}

TEST_F(BoardLabels, NoSelectionSetsOnlyLabel1Size)
{
    board.SeirikenNumSet(3, 1);
    // Style 3 left label 1 at size 10. The call with -1 raises it to 11, but the padded texts
    // remain even though this call asks for no padding.
    board.SeirikenNumSet(-1, 0);
    EXPECT_EQ(size(1), 11);
    EXPECT_EQ(text(1), QStringLiteral("な し"));
    EXPECT_EQ(text(2), QStringLiteral("０２"));
    EXPECT_EQ(text(84), QStringLiteral("８４"));
}

TEST_F(BoardLabels, AnyNonZeroPadPads)
{
    board.SeirikenNumSet(0, -1);
    EXPECT_EQ(text(1), QStringLiteral("０１"));
    EXPECT_TRUE(board.lblSeiriNum(0)->text().isEmpty());
}

TEST_F(BoardLabels, MissingLabelEndsTheNumberingWithTheErrorBox)
{
    RecordingSink sink;
    // Style 1 first gives label k the text k - 1, so that each label shows whether the later style
    // 0 run reached it.
    board.SeirikenNumSet(1, 0);
    // Deleting a child also removes it from its parent, so the board does not delete it a second
    // time.
    delete board.lblSeiriNum(40);
    board.SeirikenNumSet(0, 0);

    ASSERT_EQ(sink.messages.size(), 1u);
    const Message& box = sink.messages[0];
    EXPECT_EQ(box.title, QStringLiteral("エラー！"));
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.text, QStringLiteral("エラーです！\r\n\r\nコード：91\r\n\r\n内容：オブジェクト変数または With ブロック変数が"
                                       "設定されていません。\r\n\r\nモジュール：IniIO-SeirikenNumSet( )"));
    // Labels written before the failure keep their new text; those after it keep the old one.
    EXPECT_EQ(text(39), QStringLiteral("３９"));
    // Labels are written in ascending order: 39 has gone from 38 to its new text, while 41 still
    // shows the 40 of style 1.
    EXPECT_EQ(text(41), QStringLiteral("４０"));

    // A numbering that touches only label 1 does not reach the missing label.
    board.SeirikenNumSet(-1, 0);
    // The count stays at one because the recorder still holds the first box and no second one was
    // raised.
    EXPECT_EQ(sink.messages.size(), 1u);
}
