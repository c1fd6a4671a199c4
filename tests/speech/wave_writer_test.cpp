// wave_writer_test.cpp: speech streamed to a wave file: the bytes it leaves, the limit of the
// format, and a refusal that leaves whatever stood under the name.
#include "speech/wave_writer.h"

#include "sound/wave_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint32_t le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

class SpeechWaveWriterTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("out.wav")); }
    QTemporaryDir dir;
};

// Pieces and the silence between them come out as the one plain wave file they make together.
TEST_F(SpeechWaveWriterTest, WritesThePiecesAsOneWave)
{
    const std::vector<int16_t> a = SineTone(22050, 200, 9000);
    const std::vector<int16_t> b = {-32768, -1, 0, 1, 32767};
    SpeechWaveWriter wave(path());
    ASSERT_TRUE(wave.open());
    EXPECT_TRUE(wave.appendSilence(500)); // nothing before the first samples
    EXPECT_TRUE(wave.append(22050, a.data(), 100));
    EXPECT_TRUE(wave.append(22050, a.data() + 100, int(a.size()) - 100));
    EXPECT_TRUE(wave.appendSilence(100));
    EXPECT_TRUE(wave.append(22050, b.data(), int(b.size())));
    EXPECT_FALSE(QFile::exists(path())) << "the name is taken before the end";
    ASSERT_TRUE(wave.commit());
    std::vector<int16_t> all = a;
    all.insert(all.end(), 2205, 0);
    all.insert(all.end(), b.begin(), b.end());
    EXPECT_EQ(contents(path()), WaveBytes(all, 22050));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.wav")});
}

// Refused speech (too long for its limit, or at a rate the file does not have) writes
// nothing: the file that was there stays as it was.
TEST_F(SpeechWaveWriterTest, RefusalLeavesTheOldFile)
{
    const std::vector<int16_t> four = {1, 2, 3, 4};
    const struct {
        const char* name;
        int secondRate;
        int secondCount;
        SpeechWaveWriter::Failure failure;
    } cases[] = {
        {"one sample past", 8000, 1, SpeechWaveWriter::Failure::TooLong},
        {"silence past", 8000, 0, SpeechWaveWriter::Failure::TooLong},
        {"another rate", 16000, 1, SpeechWaveWriter::Failure::Rate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile old(path());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        SpeechWaveWriter wave(path(), 8);
        ASSERT_TRUE(wave.open());
        ASSERT_TRUE(wave.append(8000, four.data(), 4)) << "exactly the limit";
        const bool more = c.secondCount > 0 ? wave.append(c.secondRate, four.data(), c.secondCount) : wave.appendSilence(1);
        EXPECT_FALSE(more);
        EXPECT_EQ(wave.failure(), c.failure);
        EXPECT_FALSE(wave.append(8000, four.data(), 0)) << "nothing goes on after a refusal";
        EXPECT_FALSE(wave.commit());
        EXPECT_EQ(contents(path()), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.wav")});
    }
}

// The largest wave the format holds has sizes that fit its 32-bit fields; a sample more would
// wrap the RIFF size round to a small number.
TEST(WaveHeader, LargestWaveFitsItsFields)
{
    const QByteArray header = WaveHeader(48000, uint32_t(kMaxWaveDataBytes));
    ASSERT_EQ(header.size(), 44);
    EXPECT_EQ(le32(header, 4), kMaxWaveDataBytes + 36);
    EXPECT_EQ(le32(header, 40), kMaxWaveDataBytes);
    EXPECT_EQ(kMaxWaveDataBytes % 2, 0u);
    EXPECT_GT(kMaxWaveDataBytes + 2 + 36, 0xFFFFFFFFull);
    EXPECT_EQ(header.left(4), "RIFF");
    EXPECT_EQ(le32(header, 24), 48000u);
    EXPECT_EQ(le32(header, 28), 96000u); // bytes a second
}

} // namespace
} // namespace tarvelo
