// main.cpp: tarvelo-say, for announcement authors: speak texts or a whole announcement file, write the
// speech to a wave file, or print the reading the engine will speak, to proofread a route in a terminal.
#include "say_options.h"

#include "sound/mixer.h"
#include "speech/espeak.h"
#include "speech/jtalk.h"
#include "speech/reading/reading_file.h"
#include "speech/reading/speech_reading.h"
#include "speech/settings.h"
#include "speech/voice.h"
#include "speech/wave_writer.h"
#include "tape/file.h"
#include "tape/table.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace tarvelo;

namespace {

// Speaks texts, writes their speech to a wave file or prints their readings, as the command line
// chooses. main parses the arguments, makes a Script from the texts or the announcement file,
// picks the settings and hands both to printReadings, writeWave or speak. The Script carries the
// author's readings with the texts, so the three work from the same input. Messages about failures
// go to stderr, which keeps stdout for the readings and the help, and the outcome is returned as
// one of these exit statuses.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;
constexpr int kGapMs = 500; // between the texts of one wave file

// Kept apart from kHelp because wrong usage prints just this part, on stderr, while --help prints
// both on stdout.
const char kUsage[] = R"(Usage:
  tarvelo-say [--engine jtalk|espeak] [--voice FILE] TEXT...        speak the texts
  tarvelo-say [--engine jtalk|espeak] [--voice FILE] --file NNtp.csv  speak every entry of an announcement file
  tarvelo-say ... -o OUT.wav                                          write the speech to a wave file instead
  tarvelo-say ... --reading                                           print the readings instead
  tarvelo-say --help                                                  show this text
)";

const char kHelp[] = R"(
Options:
  --engine jtalk|espeak  the synthesizer: Open JTalk (natural voice) or espeak-ng. Without it,
                         the one the simulator uses (its voice dialog "音声の調節"; Open JTalk with
                         the Mei voice when nothing was chosen and the voice is installed)
  --voice FILE           an HTS voice file (.htsvoice) for Open JTalk instead of Mei
  -o OUT.wav             write the speech to a wave file (texts in order, half a second apart),
                         there only once it is whole; at most the 4 GiB a wave file can hold
  --reading              print, one line per text, the reading the engine will speak, in katakana:
                         the particles は, へ, を as said (ワ, エ, オ), long vowels as spelled (セイリケン)
  --file NNtp.csv        take every entry of an announcement file, with the readings.csv beside it

readings.csv: the route author's readings, in the announcement folder, UTF-8 or CP932, one
"表記,よみ" per line (the written form and its reading in hiragana or katakana), "#" starts a
comment line. They come before the built-in corrections and the engine's own reading, longest
match first. Bad lines are reported here and left out.

Exit status: 0 done, 1 failed (a file that cannot be read or written, no voice, no audio output),
2 wrong usage.
)";

void printError(const QString& message)
{
    // The message is an argument and not the format, so a percent sign in a file name or text
    // prints as it is.
    std::fprintf(stderr, "tarvelo-say: %s\n", message.toLocal8Bit().constData());
}

struct Script {
    QStringList texts;
    // Null when the texts came from the command line or no readings were loaded. Shared, because
    // speak hands the same dictionary on to the voice.
    std::shared_ptr<const ReadingDictionary> readings;
};

// The entries of an announcement file and the author's readings beside it.
std::optional<Script> loadScript(const FilePath& file)
{
    const QString path = file.shown();
    QString why;
    const std::optional<QByteArray> bytes = ReadTapeBytes(file, &why);
    if (!bytes) {
        printError(QStringLiteral("%1: cannot be read: %2").arg(path, why));
        return std::nullopt;
    }
    // The string_view borrows the memory of bytes, which therefore has to stay alive during the
    // parse.
    const TapeRead read = ReadTapeFile(std::string_view(bytes->constData(), size_t(bytes->size())));
    if (!read.ok()) {
        // One bad record refuses the whole file, unlike a bad line in the readings, which is
        // reported and left out.
        printError(QStringLiteral("%1: line %2: not an announcement line (text,link,flag with whole numbers)")
                       .arg(path).arg(read.failedRecord));
        return std::nullopt;
    }
    Script script;
    for (const TapeEntry& entry : read.entries)
        script.texts.push_back(entry.Text);
    const QString folder = QFileInfo(path).absolutePath();
    // Having no readings is no error: the script is returned with a null dictionary. Problems in
    // single lines are printed, but the rest of the dictionary is still used and the exit status
    // is not changed by them.
    if (std::optional<ReadingFile> readings = LoadReadingFile(file.folder())) {
        for (const ReadingFileProblem& p : readings->problems)
            printError(QStringLiteral("%1/%2: line %3: %4 (left out)").arg(folder, kReadingFileName).arg(p.line).arg(p.message));
        script.readings = std::make_shared<const ReadingDictionary>(std::move(readings->dictionary));
    }
    return script;
}

// The settings the simulator would use, with the command line's choices over them.
std::optional<SpeechSettings> chooseSettings(const SayOptions& o)
{
    // The stored settings come first and the command line overwrites what it names, so an option
    // that was not given leaves the simulator's choice in place.
    SpeechSettings s = LoadSpeechSettings();
    if (!o.voiceFile.isEmpty())
        s.htsVoice = o.voiceFile;
    if (o.engine)
        s.engine = *o.engine;
    // Open JTalk is selected but has no voice to use. With an engine asked for on the command line
    // this is an error, since another voice would hide that the request was not met; otherwise
    // espeak takes over. ParseSayOptions sets the engine whenever --voice is given, so a named
    // voice file is not silently dropped for espeak.
    if (s.engine == SpeechKind::JTalk && !s.usesJTalk()) {
        if (o.engine) {
            printError(QStringLiteral("Open JTalk needs a voice: the Mei voice is not installed; give one with --voice FILE"));
            return std::nullopt;
        }
        s.engine = SpeechKind::Espeak; // as the simulator does
    }
    // Comes after the fallback, so a run that ended up with espeak is not stopped by a missing
    // voice file.
    if (s.engine == SpeechKind::JTalk && !QFileInfo(s.voiceFile()).isFile()) {
        printError(QStringLiteral("%1: no such voice file").arg(s.voiceFile()));
        return std::nullopt;
    }
    return s;
}

// Gets the readings of all texts in one call and prints a line for each result. A text that could
// not be read still gets an empty line, so later lines keep their place: if text 2 of 3 fails, the
// third line is still text 3. The remaining texts are printed too, and the status becomes 1.
int printReadings(const Script& script, const SpeechSettings& s)
{
    const auto readings = SpokenReadings(script.texts, s.engine, script.readings.get(), s.voiceFile());
    int status = kOk;
    for (size_t i = 0; i < readings.size(); ++i) {
        if (!readings[i]) {
            printError(QStringLiteral("Open JTalk could not read text %1 (is %2 a working voice?)").arg(i + 1).arg(s.voiceFile()));
            status = kFailed;
        }
        // The readings are written as UTF-8 whatever the locale, while printError uses the
        // locale's encoding.
        std::printf("%s\n", readings[i].value_or(QString()).toUtf8().constData());
    }
    return status;
}

// The speech goes to the file as it is made, so that a whole route's worth is never held in memory.
int writeWave(const Script& script, const SpeechSettings& s, const QString& output)
{
    SpeechWaveWriter wave(output);
    // Holds wave by reference, so it must not be kept beyond this function. The result of append
    // goes back to the synthesizer, which is how a failed write reaches it.
    const SpeechSink sink = [&wave](int rate, const int16_t* samples, int count) { return wave.append(rate, samples, count); };
    // Stays true as long as each step has worked. The first failure ends the loop and also skips
    // commit below.
    bool made = wave.open();
    QString last; // the text last tried, the one that failed when made is false
    for (qsizetype i = 0; made && i < script.texts.size(); ++i) {
        const QString& text = script.texts[i];
        const auto pieces = FixReadings(text, s.engine, script.readings.get());
        // The gap is asked for before each text, not after it, so none follows the last one. If it
        // fails, the text is not synthesized.
        made = wave.appendSilence(kGapMs)
            && (s.engine == SpeechKind::JTalk ? JTalkSynthesize(JTalkText(pieces), s, sink)
                                              : EspeakSynthesize(EspeakText(pieces), s, sink));
        last = text;
    }
    if (made && wave.commit())
        return kOk;
    // The writer is asked first, because a failed write also makes made false, and blaming the
    // text would then mislead. The default case is left for a failure the writer does not explain,
    // where last names the text being made.
    switch (wave.failure()) {
    case SpeechWaveWriter::Failure::TooLong:
        printError(QStringLiteral("%1: the speech is longer than a wave file can hold (4 GiB); nothing was written").arg(output));
        break;
    case SpeechWaveWriter::Failure::Write:
        printError(QStringLiteral("%1: cannot be written").arg(output));
        break;
    default:
        printError(QStringLiteral("the speech of \"%1\" could not be made").arg(last));
    }
    return kFailed;
}

// Plays the texts one after another and returns when the last has ended. Status 1 means that the
// output could not be opened or no voice was made.
int speak(const Script& script, const SpeechSettings& s)
{
    if (!MixerOpen()) {
        printError(QStringLiteral("no audio output could be opened (try -o OUT.wav)"));
        return kFailed;
    }
    std::unique_ptr<SpeechVoice> voice = SpeechVoice::create(s);
    if (!voice) {
        printError(QStringLiteral("espeak-ng with its Japanese voice could not be loaded"));
        return kFailed;
    }
    // Set before the first text, so that the author's readings apply to all of them.
    voice->setAuthorReadings(script.readings);
    for (const QString& text : script.texts) {
        voice->speak(text);
        // Waits for one text to end before the next is started. No event loop runs in this
        // program, so events are processed here by hand; the short sleep keeps the wait from using
        // a whole processor core.
        while (voice->status()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    }
    // What is still in the device's buffer.
    QThread::msleep(100);
    return kOk;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvelo"));
    // mid(1) drops the program's name, which the parser would otherwise take for a text to speak.
    const SayParse parse = ParseSayOptions(QCoreApplication::arguments().mid(1));
    if (!parse.options) {
        printError(parse.error);
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    const SayOptions& o = *parse.options;
    if (o.mode == SayOptions::Mode::Help) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return kOk;
    }
    // The announcement file is opened by the bytes it was named with; the voice and the wave file
    // go where names are text (Open JTalk's command line, Qt's files).
    for (const QString* name : {&o.voiceFile, &o.output}) {
        // Checked before anything is loaded, so an unusable output name is reported without first
        // synthesizing the speech.
        if (!FilePath::fromArgument(*name, argc, argv).isText()) {
            printError(QStringLiteral("%1: the name is not valid UTF-8, so it cannot be used").arg(*name));
            return kFailed;
        }
    }
    // The parser lets through either texts or a file, not both and not neither, so an empty file
    // name here means texts. These get no author's readings, as there is no announcement folder to
    // take them from.
    std::optional<Script> script = o.announcementFile.isEmpty()
                                     ? Script{o.texts, nullptr}
                                     : loadScript(FilePath::fromArgument(o.announcementFile, argc, argv));
    if (!script)
        return kFailed;
    const std::optional<SpeechSettings> settings = chooseSettings(o);
    if (!settings)
        return kFailed;
    // Help has returned above, so the default case is Speak.
    switch (o.mode) {
    case SayOptions::Mode::Reading: return printReadings(*script, *settings);
    case SayOptions::Mode::Write: return writeWave(*script, *settings, o.output);
    default: return speak(*script, *settings);
    }
}
