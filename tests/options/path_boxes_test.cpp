// path_boxes_test.cpp: which typed path the settings file could not store is found first, and whether it names a folder or a file.
#include "options/path_boxes.h"

#include <QHash>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// Gives FirstUncarriedPath a lookup from box name to typed path and checks which box it reports. A
// path counts as carried only if it comes back from CP932 unchanged, so a character that converts
// but returns as another one is reported too.
TEST(FirstUncarriedPath, FindsTheFirstPathCp932CannotCarryInPageOrder)
{
    const struct {
        const char* what;
        // The hash has no order of its own, so with two bad paths the winner is decided by the
        // function's page order.
        QHash<QString, QString> typed;
        const char16_t* box; // nullptr: every path can be stored
        PathKind kind;
    } cases[] = {
        {"empty boxes", {}, nullptr, PathKind::File},
        {"Japanese names, blanks and a backslash are carried",
         {{"Text2(0)", "/home/利用者/運賃 データ"}, {"txtSelectSound(7)", "C:\\音\\送り.wav"}}, nullptr, PathKind::File},
        {"a letter CP932 lacks, in a folder box", {{"Text2(1)", "/tmp/données"}}, u"Text2(1)", PathKind::Folder},
        {"a wave dash that reads back as a full-width tilde, in a sound box",
         {{"txtSelectSound(4)", "/s/夜\u301C朝.wav"}}, u"txtSelectSound(4)", PathKind::File},
        {"a yen sign that reads back as a backslash, in the plug-in box",
         {{"txtSeiriPlgDir", "/p/\u00A5100.4SP"}}, u"txtSeiriPlgDir", PathKind::File},
        {"the folder page comes before the panel pictures",
         {{"txtSelectPanel(2)", "/p/été.bmp"}, {"Text2(0)", "/données"}}, u"Text2(0)", PathKind::Folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A box missing from the hash yields an empty string, which counts as carried.
        const std::optional<PathBox> found =
            FirstUncarriedPath([&](QStringView box) { return c.typed.value(box.toString()); });
        if (!c.box) {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        // Ends the whole test on failure, because found is dereferenced next.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->name, QStringView(c.box));
        EXPECT_EQ(found->kind, c.kind);
    }
}

} // namespace
} // namespace tarvelo
