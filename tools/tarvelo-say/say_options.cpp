// say_options.cpp: a small hand-written parser, so that wrong usage gets one clear line and exit status 2.
#include "say_options.h"

namespace tarvelo {

// Reads the arguments in one pass and then checks that the options fit together. The first wrong
// argument ends the pass with an error and no options, so the caller has one message to print.
// Help returns at once, before the later checks, and so works beside options that would not go
// together. Those checks wait for the end of the pass, which makes the order of the options
// irrelevant; of a repeated option the last value counts.
SayParse ParseSayOptions(const QStringList& arguments)
{
    SayOptions o;
    bool reading = false;
    const auto fail = [](const QString& error) { return SayParse{std::nullopt, error}; };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Takes the next argument as the value and moves i past it, whatever it looks like: "-o
        // --reading" names a file "--reading". It fails when the list has ended.
        const auto value = [&](QString& into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments[++i];
            return true;
        };
        QString engine;
        if (a == u"--help" || a == u"-h") {
            o.mode = SayOptions::Mode::Help;
            return {o, {}};
        } else if (a == u"--reading") {
            reading = true;
        } else if (a == u"--engine") {
            if (!value(engine))
                return fail(QStringLiteral("--engine needs jtalk or espeak"));
            if (engine == u"jtalk")
                o.engine = SpeechKind::JTalk;
            else if (engine == u"espeak")
                o.engine = SpeechKind::Espeak;
            else
                return fail(QStringLiteral("unknown engine \"%1\" (jtalk or espeak)").arg(engine));
        } else if (a == u"--voice") {
            if (!value(o.voiceFile))
                return fail(QStringLiteral("--voice needs a .htsvoice file"));
        } else if (a == u"-o") {
            if (!value(o.output))
                return fail(QStringLiteral("-o needs the name of the wave file to write"));
        } else if (a == u"--file") {
            if (!value(o.announcementFile))
                return fail(QStringLiteral("--file needs an announcement file (NNtp.csv)"));
        } else if (a == u"--") {
            // All that follows "--" is text, so a text beginning with a dash can be spoken.
            o.texts += arguments.mid(i + 1);
            break;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            return fail(QStringLiteral("unknown option %1").arg(a));
        } else {
            // A lone "-" also lands here, as a text.
            o.texts.push_back(a);
        }
    }
    if (reading && !o.output.isEmpty())
        return fail(QStringLiteral("--reading prints the reading; it writes no wave file (-o)"));
    if (!o.voiceFile.isEmpty() && o.engine == SpeechKind::Espeak)
        return fail(QStringLiteral("--voice is an Open JTalk voice; it does not go with --engine espeak"));
    // Has to follow the check above, which must still see the engine the user named; set earlier,
    // it would hide the conflict with espeak.
    if (!o.voiceFile.isEmpty())
        o.engine = SpeechKind::JTalk;
    // Equal means that both are empty or both are given, and each is wrong. The message then tells
    // the two apart.
    if (o.announcementFile.isEmpty() == o.texts.isEmpty())
        return fail(o.texts.isEmpty() ? QStringLiteral("nothing to say: give a TEXT or --file NNtp.csv")
                                      : QStringLiteral("give either TEXT or --file, not both"));
    o.mode = reading ? SayOptions::Mode::Reading : o.output.isEmpty() ? SayOptions::Mode::Speak : SayOptions::Mode::Write;
    return {o, {}};
}

} // namespace tarvelo
