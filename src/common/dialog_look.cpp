// dialog_look.cpp: the dialogs' style, which etches disabled captions, and its disabled colours, kept on every widget of a dialog.
#include "common/dialog_look.h"

#include <QApplication>
#include <QChildEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace tarvelo {
namespace {

// The application's style, with every disabled caption drawn over its etched copy. Every
// caption of a control (labels, check boxes, buttons, frame titles, lists) goes through
// drawItemText; the application's style may leave the etching out (Fusion does).
class EtchingStyle final : public QProxyStyle {
public:
    explicit EtchingStyle(QStyle* base) : QProxyStyle(base) {}

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (!enabled && !text.isEmpty()) {
            const QPen pen = painter->pen();
            painter->setPen(palette.color(QPalette::Disabled, QPalette::Light));
            painter->drawText(rect.translated(1, 1), flags, text);
            painter->setPen(pen);
        }
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
};

QStyle* etchingStyle()
{
    // One for the run, owned by the application; a widget outliving it falls back to the
    // application's style.
    static QPointer<EtchingStyle> style;
    if (!style) {
        style = new EtchingStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

void setDisabledColours(QWidget& window)
{
    QPalette palette = window.palette();
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, text, toQColor(kDisabledText));
    palette.setColor(QPalette::Disabled, QPalette::Light, toQColor(kDisabledEtch));
    window.setPalette(palette);
}

// A widget takes neither its parent's style nor, when it is a window of its own (a picker the
// dialog opens, a list's pop-up), its palette: both are given to each widget of the dialog, and
// to each one put in later, when it is first polished.
class LookKeeper final : public QObject {
public:
    explicit LookKeeper(QWidget& dialog) : QObject(&dialog) { adopt(&dialog); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished)
            adopt(qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()));
        return false;
    }

private:
    void adopt(QWidget* widget)
    {
        if (!widget || widget->style() == etchingStyle())
            return;
        if (widget->isWindow())
            setDisabledColours(*widget);
        widget->setStyle(etchingStyle());
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            adopt(child);
    }
};

} // namespace

void UseDialogLook(QWidget& dialog)
{
    new LookKeeper(dialog);
}

} // namespace tarvelo
