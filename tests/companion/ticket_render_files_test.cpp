// ticket_render_files_test.cpp: ticket-render given what cannot be a plug-in (pipes, devices,
// folders, huge sparse files) and names that are not valid UTF-8, run as a program with a memory
// limit and a deadline.
#include "common/bounded_child.h"
#include "common/special_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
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
    const QByteArray plugin = QFile::encodeName(dir.path()) + "/bad\xff.4SP";
    QFile sample(kSample);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    FILE* file = std::fopen(plugin.constData(), "wb");
    ASSERT_TRUE(file);
    ASSERT_EQ(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file), size_t(bytes.size()));
    std::fclose(file);
    const auto typed = [&](const char* arguments) {
        return RunBoundedTool(QStringLiteral("/bin/sh"),
                              {"-c", QStringLiteral("exec \"$0\" %1").arg(QLatin1String(arguments)), kTool},
                              QProcessEnvironment::systemEnvironment(), dir.path());
    };
    const ToolRun read = typed("\"$(printf 'bad\\377.4SP')\" ticket.png");
    EXPECT_EQ(read.status, 0) << read.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ticket.png"))));
    const ToolRun refused = typed("\"$(printf 'bad\\377.4SP')\" \"$(printf 'out\\377.png')\"");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("out\uFFFD.png: the name is not valid UTF-8")))
        << refused.err.toStdString();
    EXPECT_NE(::access((QFile::encodeName(dir.path()) + "/out\xff.png").constData(), F_OK), 0);
    // QTemporaryDir cannot see this name to remove it.
    EXPECT_EQ(::unlink(plugin.constData()), 0);
}

} // namespace
