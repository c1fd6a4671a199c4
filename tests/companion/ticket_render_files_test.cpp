// ticket_render_files_test.cpp: ticket-render given what cannot be a plug-in (pipes, devices,
// folders, huge sparse files) and names that are not valid UTF-8, run as a program with a memory
// limit and a deadline.
#include "common/bounded_child.h"
#include "common/hostile_stand_ins.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using tarvelo::test::RunBoundedTool;
using tarvelo::test::ToolRun;

const QString kTool = QStringLiteral(TICKET_RENDER);
const QString kSample = QStringLiteral(TARVELO_PLUGIN_SAMPLES "/plain.4SP");

TEST(TicketRender, RefusesSpecialFilesAtOnceAndGoesOnWorking)
{
    QTemporaryDir dir;
    for (const auto& special : tarvelo::test::kSpecials) {
        SCOPED_TRACE(special.name);
        const QString path = tarvelo::test::MakeSpecial(dir, QString::fromLatin1(special.file) + ".4SP", special.kind);
        const ToolRun r = RunBoundedTool(kTool, {path});
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(path + (special.kind == tarvelo::test::Special::Sparse
                                                 ? QStringLiteral(":0: the file is larger than")
                                                 : QStringLiteral(":0: cannot read ") + path)))
            << r.err.toStdString();
    }
    const ToolRun good = RunBoundedTool(kTool, {kSample, dir.filePath(QStringLiteral("ticket.png"))});
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ticket.png"))));
}

// A plug-in whose name is not valid UTF-8 is read by its bytes; no picture is written under such
// a name, since pictures are written through Qt, which knows names only as text.
TEST(TicketRender, NamesThatAreNotUtf8)
{
    QTemporaryDir dir;
    tarvelo::test::NonUtf8Folder folder(dir);
    QFile sample(kSample);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    folder.put("plain.4SP", sample.readAll());
    const QByteArray refused = folder.expect("ticket.png");

    const ToolRun read = tarvelo::test::RunTypedTool(kTool, "\"$(printf 'bad\\377/plain.4SP')\" ticket.png", dir.path());
    EXPECT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ticket.png"))));
    const ToolRun wrong = tarvelo::test::RunTypedTool(
        kTool, "\"$(printf 'bad\\377/plain.4SP')\" \"$(printf 'bad\\377/ticket.png')\"", dir.path());
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("bad\uFFFD/ticket.png: the name is not valid UTF-8")))
        << wrong.err.toStdString();
    EXPECT_NE(::access(refused.constData(), F_OK), 0);
}

} // namespace
