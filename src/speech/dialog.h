// dialog.h: the voice dialog "音声の調節": engine, Open JTalk voice (a Mei style or a file), speed, pitch, volume, try.
#pragma once

#include "speech/settings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tarvelo {

class SpeechDialog : public QDialog {
    Q_OBJECT

public:
    // What "試聴" speaks.
    static inline const QString kTryText = QStringLiteral("次は、市役所前です。お降りの方はお知らせください。");

    explicit SpeechDialog(const SpeechSettings& settings, QWidget* owner = nullptr);

    // The settings as the controls show them.
    SpeechSettings settings() const;

signals:
    void tryRequested(const SpeechSettings& settings);

private:
    void chooseVoiceFile();
    void updateEnabled();
    bool ownFileChosen() const;

    QComboBox* engine_;
    QComboBox* voice_; // the Mei styles, then "ほかの音声ファイル"
    QLineEdit* voiceFile_;
    QPushButton* browse_;
    QSlider* speed_;
    QSlider* pitch_;
    QSlider* volume_;
};

} // namespace tarvelo
