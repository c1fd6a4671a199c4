// painted_buttons.cpp: the colour button, the graphical option button and the wrapping option button.
#include "controls/painted_buttons.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

namespace tarvelo {
namespace {

constexpr int kFaceInset = 4; // the bevel stays visible around the colour and the caption

// The button's bevel and focus frame as the style draws them, without its caption.
void drawBareButton(QStylePainter& painter, const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    if (button.isDown() || button.isChecked())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    if (button.isChecked())
        option.state |= QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
}

// The caption broken into lines of at most `width` pixels, each without the blanks at its ends,
// so that every line is centred on what it shows (captions use blanks to choose their breaks).
QString wrappedLines(const QString& caption, const QFont& font, int width)
{
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

} // namespace

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {}

void ColourButton::setColour(Colour c)
{
    colour_ = c;
    update();
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    drawBareButton(painter, *this);
    painter.fillRect(rect().adjusted(kFaceInset, kFaceInset, -kFaceInset, -kFaceInset), toQColor(colour_));
}

TabButton::TabButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setCheckable(true);
}

void TabButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    drawBareButton(painter, *this);
    const QRect face = rect().adjusted(kFaceInset, kFaceInset, -kFaceInset, -kFaceInset);
    style()->drawItemText(&painter, face, Qt::AlignCenter, palette(), isEnabled(), wrappedLines(text(), font(), face.width()),
                          QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kFaceInset - 1, kFaceInset - 1, 1 - kFaceInset, 1 - kFaceInset);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

WrappedRadio::WrappedRadio(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

void WrappedRadio::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int firstLine = fontMetrics().height();

    QStyleOptionButton mark = option;
    mark.rect = indicator;
    mark.rect.moveTop((firstLine - indicator.height()) / 2);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);

    const QRect text(contents.left(), 0, width() - contents.left(), height());
    style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(), isEnabled(),
                          this->text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, this->text());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The whole caption, every line of it, takes the click.
bool WrappedRadio::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

} // namespace tarvelo
