// ctl_command.h: tarvelo-ctl's command line, read into the call it makes on the console.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tarvelo::ctl {

struct CtlCommand {
    enum class Kind { Call, Status, Watch, Help } kind = Kind::Help;
    QString method; // of org.tarvelo.Console1, for a call
    QVariantList arguments;
    QString whenFalse; // a call that answers false did nothing, for this reason
};

struct CtlParse {
    std::optional<CtlCommand> command;
    QString error; // why the command line is wrong, when command is unset
};

// The arguments after the program's name.
CtlParse ParseCtl(const QStringList& arguments);

} // namespace tarvelo::ctl
