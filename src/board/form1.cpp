// form1.cpp: the fare board window, its fare cells, ticket-number labels, clock and panel picture.
#include "board/form1.h"

#include "board/board_icon.h"
#include "board/board_layout.h"
#include "board/panel_face.h"
#include "board/scale_menu.h"
#include "board/seiriken_num.h"
#include "common/fonts.h"
#include "common/window_region.h"
#include "digit/m_degit.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace tarvelo::board {
namespace {

// Error 91: an object that should be there is not.
constexpr int kMissingObject = 91;
const QString kMissingObjectText = QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。");

QFont labelFont()
{
    return StandInFont(kLabelFontName, 11.25, true);
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(kBoardWidth, kBoardHeight);
    // The console sets this caption when it is created; until then the board sets it itself.
    setWindowTitle(QStringLiteral("Tarvelo - 型番:")
                   + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    builtInPanel_ = DrawPanelFace(devicePixelRatio());
    imgRes_[0] = builtInPanel_;
    setWindowIcon(BoardIcon(imgRes_[0]));
    // Labels lie beneath the cells: where a label's last rows reach into its cell, the cell shows.
    createLabels();
    createCells();

    chimeiCtl_ = new ChimeiCtl_B(this);
    chimeiCtl_->applyStored({.ForeColor = RGB(255, 192, 128), .Appearance = 0});
    chimeiCtl_->setGeometry(QRect(kChimeiPos, kChimeiSize));
    chimeiCtl_->hide();

    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Form1::createCells()
{
    for (int k = 0; k <= kCellCount; ++k) {
        auto* cell = new M_Degit(this);
        cell->setGeometry(k == 0 ? QRect(kDegitTemplatePos, kCellSize) : cellRect(k));
        cell->setVisible(k != 0);
        connect(cell, &M_Degit::DblClick, this, [this, k] { Degit_DblClick(k); });
        degit_[k] = cell;
    }
    M_Degit::Stored twoDigits;
    twoDigits.Keta = 2;
    for (int i = 0; i < 2; ++i) {
        auto* cell = new M_Degit(twoDigits, this);
        cell->setGeometry(QRect(kTimeDegitPos[i], kClockCellSize));
        cell->hide();
        timeDegit_[i] = cell;
    }
}

void Form1::createLabels()
{
    QPalette white;
    white.setColor(QPalette::WindowText, Qt::white);
    for (int k = 0; k <= kCellCount; ++k) {
        auto* label = new QLabel(this);
        label->setGeometry(k == 0 ? QRect(kLabelTemplatePos, kLabelSize) : labelRect(k));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(labelFont());
        label->setPalette(white);
        // A press on a label is a press on the board behind it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setVisible(k != 0);
        lblSeiriNum_[k] = label;
    }
}

void Form1::Form_Load()
{
    InitFareCells();
    SetupPanelPicture();
    SeirikenNumSet(0, 0);
    PlaceAtTopLeft();
    SetWindowRegion();
    update();
}

void Form1::PlaceAtTopLeft()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
}

void Form1::InitFareCells()
{
    for (int k = 1; k <= kCellCount; ++k) {
        degit_[k]->setDegitStyle(1);
        degit_[k]->ResetDegit(false);
    }
}

void Form1::SetupPanelPicture()
{
    SetPanelPicture(imgRes_[0]);
    imgRes_[1] = imgRes_[0];
    imgRes_[2] = imgRes_[0];
}

void Form1::SetPanelPicture(const QImage& picture)
{
    panel_ = picture;
    update();
}

void Form1::SetSeiriNumColour(Colour colour)
{
    for (int k = 1; k <= kCellCount; ++k) {
        if (QLabel* label = lblSeiriNum_[k]) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, toQColor(colour));
            label->setPalette(palette);
        }
    }
}

void Form1::SeirikenNumSet(int style, int pad)
{
    const SeirikenNumbering numbering = SeirikenTexts(style, pad != 0);
    for (int k = 1; k <= kCellCount; ++k) {
        if (k != 1 && !numbering.texts[k])
            continue;
        QLabel* label = lblSeiriNum_[k];
        if (!label) {
            ShowMessage(SeirikenNumSetError(kMissingObject, kMissingObjectText));
            return;
        }
        if (k == 1) {
            QFont font = label->font();
            font.setFamily(kLabelFontName);
            font.setPointSizeF(numbering.label1Size);
            label->setFont(font);
        }
        if (numbering.texts[k])
            label->setText(*numbering.texts[k]);
    }
}

void Form1::SetWindowRegion()
{
    setMask(RoundRectRegion(rect()));
}

void Form1::Timer1_Timer(const QTime& now)
{
    timeDegit_[0]->setValue(DigitValue(qint16(now.hour())));
    timeDegit_[1]->setValue(DigitValue(qint16(now.minute())));
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// The built-in picture is drawn for the screen the board is on; on a screen of another pixel
// ratio it is drawn again, wherever it is held.
void Form1::fitBuiltInPanel()
{
    const qreal ratio = devicePixelRatio();
    if (builtInPanel_.devicePixelRatio() == ratio)
        return;
    const QImage face = DrawPanelFace(ratio);
    for (QImage* held : {&panel_, &imgRes_[0], &imgRes_[1], &imgRes_[2]})
        if (held->cacheKey() == builtInPanel_.cacheKey())
            *held = face;
    builtInPanel_ = face;
}

void Form1::paintEvent(QPaintEvent* event)
{
    fitBuiltInPanel();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A user's picture has one pixel per logical pixel: at other ratios it is smoothed to its size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, panel_.devicePixelRatio() != devicePixelRatio());
    // The board's outline makes what is painted more than one rectangle, through which the picture
    // would be drawn line by line on threads started for it; within one rectangle at a time it is
    // copied whole.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(0, 0, panel_);
    }
}

void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = BoardContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    // Only the background drags the board; a press that a cell passed on stays with the cell.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    drag_.press(event->globalPosition().toPoint());
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    drag_.move(event->globalPosition().toPoint());
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_.release();
}

} // namespace tarvelo::board
