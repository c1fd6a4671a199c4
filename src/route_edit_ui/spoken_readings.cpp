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
    author_ = std::make_shared<const ReadingDictionary>(ReadReadingFile(std::string_view(file.constData(), size_t(file.size()))).dictionary);
    QStringList texts;
    for (const TapeLine& line : data.tape)
        texts << line.entry.Text;
    const int generation = ++generation_;
    ++running_;
    QPointer<SpokenReadingCache> self(this);
    QThreadPool::globalInstance()->start([self, texts, author = author_, settings = settings_, generation] {
        const auto spoken = SpokenReadings(texts, settings.engine, author.get(), settings.voiceFile());
        std::vector<QString> readings;
        for (const auto& r : spoken)
            readings.push_back(r.value_or(QString()));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, readings = std::move(readings), generation]() mutable {
            if (!self)
                return;
            --self->running_;
            if (generation != self->generation_)
                return;
            self->readings_ = std::move(readings);
            emit self->readingsChanged();
        });
    });
}

} // namespace tarvelo
