// hy3tool_files_test.cpp: hy3tool given what cannot be its input (pipes, devices, folders, huge
// sparse files) and names that are not valid UTF-8, run as a program with a memory limit and a deadline.
#include "common/bounded_child.h"
#include "common/hostile_stand_ins.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace tarvelo {
namespace {

using test::kSpecials;
using test::MakeSpecial;
using test::RunBoundedTool;
using test::Special;
using test::ToolRun;

const QString kTool = QStringLiteral(HY3TOOL);
const QString kSampleRoute = QStringLiteral(TARVELO_SAMPLES_DIR "/25.hy3");

ToolRun hy3tool(const QStringList& arguments, const QString& folder = QString())
{
    return RunBoundedTool(kTool, arguments, QProcessEnvironment::systemEnvironment(), folder);
}

// The words hy3tool says for each: the platform's for a pipe, a device and a folder; a sparse fare
// data file is read only as far as a route reaches, a sparse CSV is refused unread.
QString refusal(Special kind, bool csv)
{
    switch (kind) {
    case Special::Fifo:
    case Special::DevZero: return QStringLiteral("Not a regular file");
    case Special::Folder: return qt_error_string(EISDIR);
    case Special::Sparse:
        return csv ? QStringLiteral("the file is larger than any route CSV can be") : QStringLiteral("the file holds no stops");
    }
    return QString();
}

TEST(Hy3tool, RefusesSpecialFilesAtOnceAndGoesOnWorking)
{
    QTemporaryDir dir;
    for (const auto& special : kSpecials) {
        SCOPED_TRACE(special.name);
        const QString fare = MakeSpecial(dir, QString::fromLatin1(special.file) + ".hy3", special.kind);
        const QString csv = MakeSpecial(dir, QString::fromLatin1(special.file) + ".csv", special.kind);
        const ToolRun dump = hy3tool({"dump", fare});
        ASSERT_TRUE(dump.finished);
        EXPECT_EQ(dump.status, 1);
        EXPECT_TRUE(dump.err.startsWith(QStringLiteral("hy3tool: %1: %2").arg(fare, refusal(special.kind, false))))
            << dump.err.toStdString();
        const QString out = dir.filePath(QStringLiteral("out.hy3"));
        const ToolRun pack = hy3tool({"pack", csv, out});
        ASSERT_TRUE(pack.finished);
        EXPECT_EQ(pack.status, 1);
        EXPECT_TRUE(pack.err.startsWith(QStringLiteral("hy3tool: %1: %2").arg(csv, refusal(special.kind, true))))
            << pack.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    const ToolRun good = hy3tool({"dump", kSampleRoute});
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    EXPECT_TRUE(good.out.startsWith(QStringLiteral("中央駅前,")));
}

// Files whose names are not valid UTF-8 open by their bytes; no file is written under such a name,
// since the output goes through Qt, which knows names only as text.
TEST(Hy3tool, NamesThatAreNotUtf8)
{
    QTemporaryDir dir;
    test::NonUtf8Folder folder(dir);
    QFile sample(kSampleRoute);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray route = sample.readAll();
    folder.put("25.hy3", route);
    const QByteArray refused = folder.expect("again.hy3");

    const ToolRun dump = test::RunTypedTool(kTool, "dump \"$(printf 'bad\\377/25.hy3')\" > route.csv", dir.path());
    ASSERT_TRUE(dump.finished);
    EXPECT_EQ(dump.status, 0) << dump.err.toStdString();
    const ToolRun pack = test::RunTypedTool(kTool, "pack route.csv \"$(printf 'bad\\377/again.hy3')\"", dir.path());
    EXPECT_EQ(pack.status, 1);
    EXPECT_EQ(pack.err, QStringLiteral("hy3tool: bad\uFFFD/again.hy3: the name is not valid UTF-8, so no file can be "
                                       "written under it\n"));
    EXPECT_NE(::access(refused.constData(), F_OK), 0);
    const ToolRun back = test::RunTypedTool(kTool, "pack route.csv again.hy3", dir.path());
    EXPECT_EQ(back.status, 0) << back.err.toStdString();
    QFile again(dir.filePath(QStringLiteral("again.hy3")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), route);

    const ToolRun missing = test::RunTypedTool(kTool, "dump \"$(printf 'bad\\377/1.hy3')\"", dir.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, QStringLiteral("hy3tool: bad\uFFFD/1.hy3: %1\n").arg(qt_error_string(ENOENT)));
}

} // namespace
} // namespace tarvelo
