// program_fixture.h: the whole program started and ended as main does, with its settings file in a temporary folder.
#pragma once

#include "app/startup.h"
#include "board/form1.h"
#include "common/fonts.h"
#include "common/recording_sink.h"
#include "console/frm_ctl.h"
#include "fare/data_io.h"
#include "options/option_store.h"
#include "settings/settings_codec.h"
#include "sound/snd_api.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvelo::test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerFontSubstitutions();
        newRun();
    }
    void TearDown() override { SndCloseAll(); }

    // A program started with the settings file of the fixture.
    std::unique_ptr<Program> start()
    {
        auto program = std::make_unique<Program>(SettingsFiles{path(), path()});
        program->Start();
        return program;
    }
    // Ends a program as the user does: closing the console and answering yes.
    void endWithYes(std::unique_ptr<Program> program)
    {
        sink.answer = true;
        program->console().close();
        program.reset();
        sink.messages.clear();
        newRun();
    }

    // Each program starts as a new run would: start-up values, no route.
    static void newRun()
    {
        Options().reset();
        dataIo() = DataIo();
    }

    QString path() const { return dir.filePath(QStringLiteral("tarvelo.in4")); }
    bool saved() const { return QFile::exists(path()); }

    // The saved file, changed before the next start.
    void changeSaved(const std::function<void(SettingsImage&)>& change)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        std::optional<SettingsImage> image = DecodeSettings(file.readAll());
        ASSERT_TRUE(image);
        change(*image);
        file.seek(0);
        file.resize(0);
        ASSERT_GT(file.write(EncodeSettings(*image)), 0);
    }

    QTemporaryDir dir;
    RecordingSink sink;
};

} // namespace tarvelo::test
