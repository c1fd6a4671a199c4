// spoken_readings.h: SpokenReadings of the announcement lines, in katakana as the simulator's voice will say them, kept up to date.
#pragma once

#include "route_edit/route_model.h"
#include "speech/reading/reading_dictionary.h"
#include "speech/settings.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace tarvelo {

// The readings are worked out away from the window's thread (Open JTalk runs a process per
// line) whenever the lines or the readings table change: every line after a change of the
// readings table, only the new texts after a change of the lines. A late result of an older
// readings table is dropped.
class SpokenReadingCache : public QObject {
    Q_OBJECT
public:
    SpokenReadingCache(RouteModel& model, const SpeechSettings& settings, QObject* parent = nullptr);

    // The reading of line i; empty while it is being worked out or when the voice could not read it.
    QString reading(int line) const;
    // The author's readings as the voice is given them.
    std::shared_ptr<const ReadingDictionary> authorReadings() const { return author_; }
    const SpeechSettings& settings() const { return settings_; }
    // Nothing is being worked out.
    bool isSettled() const { return running_ == 0 && !timer_.isActive(); }

signals:
    void readingsChanged();

private:
    void start();
    // The readings of the lines as they are now, from what is known.
    void show();

    RouteModel& model_;
    SpeechSettings settings_;
    std::shared_ptr<const ReadingDictionary> author_;
    std::vector<QString> readings_;
    QHash<QString, QString> known_; // text to reading, under the readings table knownFile_
    QByteArray knownFile_;
    QTimer timer_;
    int running_ = 0;
};

// The settings the simulator speaks with: the stored ones, espeak-ng where Open JTalk has no voice.
SpeechSettings SimulatorSpeechSettings();

} // namespace tarvelo
