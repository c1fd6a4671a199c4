// console_fixture.h: a board and its console over a temporary route folder, with a lamp test that takes no time.
#pragma once

#include "board/form1.h"
#include "common/fonts.h"
#include "common/recording_sink.h"
#include "console/frm_ctl.h"
#include "digit/m_degit.h"
#include "fare/data_io.h"
#include "options/option_store.h"
#include "sound/snd_api.h"
#include "tape/group.h"

#include "../board/qstring_printer.h"
#include "../fare/fare_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvelo::test {

// The value of column k at stop i of the test routes: 10 * i + k, with a few markers and
// large fares to show what the late-night fare does with them.
inline int routeValue(int i, int k)
{
    if (k == 2)
        return -1;
    if (k == 3)
        return 16384 + i; // doubles beyond 16 bits
    return 10 * i + k;
}

// A route of n stops named "停1".."停n", ticket i at stop i, routeValue in every column.
inline QByteArray routeFile(int n)
{
    QByteArray f;
    appendLe16(f, n);
    for (int i = 1; i <= n; ++i) {
        const QByteArray name = QByteArray("\x92\xe2") + QByteArray::number(i); // "停" in CP932
        f.append(fareRecord(name, i, [i](int k) { return routeValue(i, k); }));
    }
    return f;
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerFontSubstitutions();
        Options().reset();
        Options().setText(u"Text2(0)", dir.path());
        Options().setText(u"Text2(1)", dir.path());
        // The run's state as the program starts: no route, no announcement script.
        dataIo() = DataIo();
        TapeGroupState().setButtonsEnabled(false);
        board.Form_Load();
        console = std::make_unique<console::frmCtl>(board);
        // The lamp test runs on the test's clock: it sees what the board shows while lit.
        console->setLampWait([this](int ms) {
            lampWaits.push_back(ms);
            litDuringLamp = allCellsLit();
            stepDuringLamp = console->Step(1);
        });
    }

    void TearDown() override { SndCloseAll(); }

    QString writeRoute(const QString& name, int stops) const { return writeFile(dir, name, routeFile(stops)); }

    // The console shown as the active window, where the keyboard reaches it.
    void activate()
    {
        console->show();
        console->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
    }

    bool allCellsLit() const { return allCellsLook(true); }
    bool allCellsBlank() const { return allCellsLook(false); }
    bool allCellsLook(bool lit) const
    {
        M_Degit reference;
        reference.resize(board.Degit(1)->size());
        reference.setDegitStyle(1);
        reference.ResetDegit(lit);
        for (int k = 1; k <= 84; ++k) {
            if (board.Degit(k)->image() != reference.image())
                return false;
        }
        return true;
    }

    DigitValue cell(int k) const { return board.Degit(k)->Value(); }

    RecordingSink sink;
    QTemporaryDir dir;
    board::Form1 board;
    std::unique_ptr<console::frmCtl> console;
    std::vector<int> lampWaits;
    bool litDuringLamp = false;
    console::OpResult stepDuringLamp = console::OpResult::Done;
};

} // namespace tarvelo::test
