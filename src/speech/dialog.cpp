// dialog.cpp: builds the voice dialog's controls and reads the settings back from them.
#include "speech/dialog.h"

#include "common/dialog_look.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace tarvelo {
namespace {

// A slider with its value shown beside it.
QSlider* addSlider(QFormLayout* form, const QString& label, int low, int high, int value, const QString& unit)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(low, high);
    slider->setValue(value);
    auto* shown = new QLabel;
    // Room for the widest text keeps the slider's length steady as the number of digits changes.
    shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance(QStringLiteral("200%")));
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto show = [shown, unit](int v) { shown->setText(QString::number(v) + unit); };
    // The value was set before the signal is connected, so the first text is written by hand.
    show(value);
    QObject::connect(slider, &QSlider::valueChanged, shown, show);
    auto* row = new QHBoxLayout;
    row->addWidget(slider, 1);
    row->addWidget(shown);
    form->addRow(label, row);
    return slider;
}

} // namespace

// Fills every control from the settings first and connects the signals afterwards. updateEnabled
// uses engine_, voice_, voiceFile_ and browse_, so it must not run before all four exist.
SpeechDialog::SpeechDialog(const SpeechSettings& settings, QWidget* owner) : QDialog(owner)
{
    UseDialogLook(*this);
    auto* form = new QFormLayout;

    engine_ = new QComboBox;
    engine_->addItem(QStringLiteral("Open JTalk"));
    engine_->addItem(QStringLiteral("espeak-ng"));
    // Row 0 is Open JTalk; settings() and updateEnabled() test for that index, so the order of the
    // two items matters.
    engine_->setCurrentIndex(settings.engine == SpeechKind::JTalk ? 0 : 1);
    form->addRow(QStringLiteral("音声エンジン"), engine_);

    // The Mei styles can be chosen only when the voice is installed.
    voice_ = new QComboBox;
    const bool mei = MeiInstalled();
    for (const MeiStyleInfo& info : MeiStyles())
        voice_->addItem(QString::fromUtf16(info.caption));
    voice_->addItem(QStringLiteral("ほかの音声ファイル"));
    // The styles are disabled, not removed, so that a row number still equals the index into
    // MeiStyles().
    if (auto* model = qobject_cast<QStandardItemModel*>(voice_->model()); model && !mei)
        for (int i = 0; i < int(MeiStyles().size()); ++i)
            model->item(i)->setEnabled(false);
    const int own = int(MeiStyles().size());
    // A stored file path wins over a stored style, and without Mei the file row is chosen even
    // when the path is empty. Otherwise the style's enum value serves as the row, so the enum must
    // keep the order of MeiStyles().
    voice_->setCurrentIndex(!settings.htsVoice.isEmpty() || !mei ? own : int(settings.meiStyle));
    form->addRow(QStringLiteral("Open JTalk の音声"), voice_);

    voiceFile_ = new QLineEdit(settings.htsVoice);
    voiceFile_->setPlaceholderText(QStringLiteral("*.htsvoice"));
    browse_ = new QPushButton(QStringLiteral("参照..."));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(voiceFile_, 1);
    fileRow->addWidget(browse_);
    form->addRow(QStringLiteral("音声ファイル"), fileRow);

    speed_ = addSlider(form, QStringLiteral("速さ"), 50, 200, settings.speed, QStringLiteral("%"));
    pitch_ = addSlider(form, QStringLiteral("高さ"), 0, 100, settings.pitch, QString());
    volume_ = addSlider(form, QStringLiteral("音量"), 0, 100, settings.volume, QStringLiteral("%"));

    // "試聴" stands apart on the left, away from the buttons that close the dialog.
    auto* tryButton = new QPushButton(QStringLiteral("試聴"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(tryButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(buttons);

    // The voice's licence asks for its credit wherever it is offered.
    auto* credit = new QLabel(mei ? MeiAttribution() : QStringLiteral("Mei の音声が見つかりません。Open JTalk にはほかの音声ファイルを選んでください。"));
    credit->setWordWrap(true);
    // Disabling a label only greys its text.
    credit->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(credit);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    setMinimumWidth(460);

    connect(engine_, &QComboBox::currentIndexChanged, this, &SpeechDialog::updateEnabled);
    connect(voice_, &QComboBox::currentIndexChanged, this, &SpeechDialog::updateEnabled);
    connect(browse_, &QPushButton::clicked, this, &SpeechDialog::chooseVoiceFile);
    // Sends the values the controls show now and leaves the dialog open, so a trial needs no OK.
    connect(tryButton, &QPushButton::clicked, this, [this] { emit tryRequested(this->settings()); });
    // The roles given to the two buttons above decide which of these signals a click raises.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Setting the indexes above ran before the connections, so the initial enabled state is worked
    // out here.
    updateEnabled();
}

// Starts from default settings and fills in what the controls hold. Only one of htsVoice and
// meiStyle is set; the other keeps its default, so a path left in the greyed field is not returned
// with a Mei style. The voice is read even when espeak-ng is selected, so that choice is not lost
// by switching engines.
SpeechSettings SpeechDialog::settings() const
{
    SpeechSettings s;
    s.engine = engine_->currentIndex() == 0 ? SpeechKind::JTalk : SpeechKind::Espeak;
    // When this is false the row is below MeiStyles().size(), which makes the lookup in the other
    // branch valid.
    if (ownFileChosen())
        s.htsVoice = voiceFile_->text().trimmed();
    else
        s.meiStyle = MeiStyles()[size_t(voice_->currentIndex())].style;
    s.speed = speed_->value();
    s.pitch = pitch_->value();
    s.volume = volume_->value();
    return s;
}

void SpeechDialog::chooseVoiceFile()
{
    // The picker opens in the folder of the file already entered; an empty field leaves the
    // starting folder to Qt.
    const QString start = voiceFile_->text().isEmpty() ? QString() : QFileInfo(voiceFile_->text()).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open JTalk の音声"), start,
                                                      QStringLiteral("HTS voice (*.htsvoice)"));
    // Cancelling gives an empty name, and the field then keeps its text.
    if (!file.isEmpty())
        voiceFile_->setText(file);
}

// The file row comes right after the styles: with 5 styles they are rows 0 to 4 and the file is
// row 5.
bool SpeechDialog::ownFileChosen() const
{
    return voice_->currentIndex() >= int(MeiStyles().size());
}

// Runs on each change of engine or voice. The voice list needs Open JTalk; the path and its button
// need the file row as well. Disabled controls keep their contents, so switching back restores the
// earlier choice.
void SpeechDialog::updateEnabled()
{
    const bool jtalk = engine_->currentIndex() == 0;
    voice_->setEnabled(jtalk);
    voiceFile_->setEnabled(jtalk && ownFileChosen());
    browse_->setEnabled(jtalk && ownFileChosen());
}

} // namespace tarvelo
