// ctl_command.cpp: the commands of tarvelo-ctl as one table of words and the calls they make.
#include "ctl_command.h"

#include "common/excerpt.h"

#include <string_view>
#include <variant>

namespace tarvelo::ctl {
namespace {

using Argument = std::variant<std::monostate, bool, int, std::string_view>;

// One row per command line: the command, its one word (or none), the method and its argument.
struct Choice {
    std::string_view command;
    // Empty when the command stands alone, as next and back do.
    std::string_view word;
    std::string_view method;
    // The alternative held here decides the type of the argument sent; monostate sends none.
    Argument argument;
    // The message for a call that answers false; empty where such an answer has no special
    // meaning, as in the rows that leave it out.
    std::string_view whenFalse = {};
};

// Rows with the same command together give its accepted words, and their order is the order in the
// error text. The led and lcd arguments name string_view outright, since a char pointer also
// converts to bool.
constexpr Choice kChoices[] = {
    {"next", "", "StepForward", {}, "already at the last stop"},
    {"back", "", "StepBack", {}, "already at the first stop"},
    {"late", "on", "SetLateNight", true},
    {"late", "off", "SetLateNight", false},
    {"clear", "on", "SetDisplayCleared", true},
    {"clear", "off", "SetDisplayCleared", false},
    {"tape", "next", "TapeNext", {}},
    {"tape", "back", "TapeBack", {}},
    {"tape", "stop", "TapeStop", {}},
    {"backlight", "off", "SetBacklight", 0},
    {"backlight", "on1", "SetBacklight", 1},
    {"backlight", "on2", "SetBacklight", 2},
    {"board", "led", "SetBoardKind", std::string_view("led")},
    {"board", "lcd", "SetBoardKind", std::string_view("lcd")},
};

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

CtlCommand call(const Choice& choice)
{
    // The third member, the argument list, starts empty and stays so for monostate, which none of
    // the tests below matches.
    CtlCommand command{CtlCommand::Kind::Call, text(choice.method), {}, text(choice.whenFalse)};
    if (const bool* on = std::get_if<bool>(&choice.argument))
        command.arguments.append(*on);
    else if (const int* mode = std::get_if<int>(&choice.argument))
        command.arguments.append(*mode);
    else if (const std::string_view* word = std::get_if<std::string_view>(&choice.argument))
        command.arguments.append(text(*word));
    return command;
}

// The words the table knows for a command: "on or off", "next, back or stop".
QString wordsOf(const QString& command)
{
    QStringList words;
    for (const Choice& choice : kChoices) {
        if (text(choice.command) == command)
            words.append(text(choice.word));
    }
    // takeLast needs a non-empty list, so the command must be in the table; ParseCtl makes sure of
    // that first. For tape it takes stop and leaves next and back, giving "next, back or stop".
    // For next the one word is empty, and so is the result.
    const QString last = words.takeLast();
    return words.isEmpty() ? last : words.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

CtlParse wrong(const QString& why)
{
    return {std::nullopt, why};
}

} // namespace

CtlParse ParseCtl(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return wrong(QStringLiteral("no command given"));
    const QString& command = arguments.front();
    const QStringList rest = arguments.mid(1);
    // A default CtlCommand is already of kind Help. Words after it are ignored.
    if (command == u"--help" || command == u"-h" || command == u"help")
        return {CtlCommand{}, {}};
    if (command == u"status" || command == u"watch") {
        if (!rest.isEmpty())
            return wrong(QStringLiteral("%1 takes no arguments").arg(command));
        CtlCommand look;
        look.kind = command == u"status" ? CtlCommand::Kind::Status : CtlCommand::Kind::Watch;
        return {look, {}};
    }
    if (command == u"route") {
        // The console itself refuses what its keypad could not enter, and says why.
        if (rest.isEmpty() || rest.size() > 2)
            return wrong(QStringLiteral("route takes a route number and, optionally, a section"));
        // value gives an empty string when the section was left out, so the call carries two
        // arguments either way.
        return {CtlCommand{CtlCommand::Kind::Call, QStringLiteral("SetRoute"), {rest.value(0), rest.value(1)}, {}}, {}};
    }
    bool known = false;
    for (const Choice& choice : kChoices) {
        if (text(choice.command) != command)
            continue;
        // Set before the word is compared, so that "late maybe" is answered with "late takes on or
        // off" and not as an unknown command.
        known = true;
        if (choice.word.empty() ? rest.isEmpty() : rest.size() == 1 && rest.front() == text(choice.word))
            return {call(choice), {}};
    }
    if (!known)
        return wrong(QStringLiteral("unknown command \"%1\"").arg(tarvelo::Excerpt(command)));
    const QString words = wordsOf(command);
    // An empty list of words marks a command that stands alone, so "next 3" is told that next
    // takes no arguments.
    return wrong(words.isEmpty() ? QStringLiteral("%1 takes no arguments").arg(command)
                                 : QStringLiteral("%1 takes %2").arg(command, words));
}

} // namespace tarvelo::ctl
