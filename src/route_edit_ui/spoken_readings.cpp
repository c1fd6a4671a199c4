// spoken_readings.cpp: the announcement lines' readings worked out on a worker thread through the same reading layer the voice uses.
#include "route_edit_ui/spoken_readings.h"

#include "route_edit/route_codec.h"
#include "speech/reading/reading_file.h"
#include "speech/reading/speech_reading.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace tarvelo {

SpeechSettings SimulatorSpeechSettings()
{
    SpeechSettings s = LoadSpeechSettings();
    if (!s.usesJTalk())
        s.engine = SpeechKind::Espeak;
    return s;
}

SpokenReadingCache::SpokenReadingCache(RouteModel& model, const SpeechSettings& settings, QObject* parent)
    : QObject(parent), model_(model), settings_(settings)
{
    // Typing several words in a row works the readings out once.
    timer_.setSingleShot(true);
    timer_.setInterval(150);
    connect(&timer_, &QTimer::timeout, this, &SpokenReadingCache::start);
    connect(&model_, &RouteModel::replaced, this, [this](RouteList which) {
        if (which == RouteList::Tape || which == RouteList::Readings)
            timer_.start();
    });
    timer_.start();
}

QString SpokenReadingCache::reading(int line) const
{
    return size_t(line) < readings_.size() ? readings_[size_t(line)] : QString();
}

void SpokenReadingCache::start()
{
    const RouteData& data = model_.data();
    const QByteArray file = ReadingFileOf(data.readings, data).value_or(QByteArray());
    // What is known holds for one readings table; a line edited alone is read alone.
    if (file != knownFile_ || !author_) {
        knownFile_ = file;
        known_.clear();
        author_ = std::make_shared<const ReadingDictionary>(
            ReadReadingFile(std::string_view(file.constData(), size_t(file.size()))).dictionary);
    }
    QStringList texts;
    for (const TapeLine& line : data.tape) {
        if (!known_.contains(line.entry.Text) && !texts.contains(line.entry.Text))
            texts << line.entry.Text;
    }
    if (texts.isEmpty()) {
        show();
        return;
    }
    ++running_;
    QPointer<SpokenReadingCache> self(this);
    QThreadPool::globalInstance()->start([self, texts, file, author = author_, settings = settings_] {
        const auto spoken = SpokenReadings(texts, settings.engine, author.get(), settings.voiceFile());
        QHash<QString, QString> readings;
        for (qsizetype i = 0; i < texts.size(); ++i)
            readings.insert(texts[i], spoken[size_t(i)].value_or(QString()));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, file, readings = std::move(readings)] {
            if (!self)
                return;
            --self->running_;
            // Readings of a table changed since are dropped.
            if (file != self->knownFile_)
                return;
            self->known_.insert(readings);
            self->show();
        });
    });
}

void SpokenReadingCache::show()
{
    readings_.clear();
    for (const TapeLine& line : model_.data().tape)
        readings_.push_back(known_.value(line.entry.Text));
    emit readingsChanged();
}

} // namespace tarvelo
