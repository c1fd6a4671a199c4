// dialog_look_test.cpp: disabled captions in the dialogs' look: etched dark grey on a grey page, where the style's own grey vanishes.
#include "common/dialog_look.h"

#include "common/fonts.h"
#include "etched_caption.h"

#include <QLabel>
#include <QPushButton>

namespace tarvelo::test {
namespace {

// A disabled label and button on the options dialog's grey page, without and with the look;
// the look reaches a control put on the page after it was given.
TEST(DialogLook, DisabledCaptionsAreEtchedOnAGreyPage)
{
    registerFontSubstitutions();
    for (const bool look : {false, true}) {
        QWidget page;
        page.setFont(StandInFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
        QPalette grey = page.palette();
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        grey.setColor(QPalette::Button, QColor(192, 192, 192));
        page.setPalette(grey);
        QLabel label(QStringLiteral("0から数える"), &page);
        if (look)
            UseDialogLook(page);
        QPushButton button(QStringLiteral("日付選択..."), &page);
        label.adjustSize();
        button.resize(90, 24);
        page.setEnabled(false);
        const std::string which = look ? "with the look: " : "the style's own: ";
        const ::testing::AssertionResult labelEtched = IsEtchedCaption(CaptionPicture(label));
        EXPECT_EQ(bool(labelEtched), look) << which << labelEtched.message();
        const ::testing::AssertionResult buttonEtched = IsEtchedCaption(CaptionPicture(button));
        EXPECT_EQ(bool(buttonEtched), look) << which << buttonEtched.message();
    }
}

} // namespace
} // namespace tarvelo::test
