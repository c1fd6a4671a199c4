// etched_caption.h: whether a picture of a disabled caption shows it etched: dark grey text, a white edge below-right, standing out from its ground.
#pragma once

#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvelo::test {

// The part of a control's picture that its caption takes: beside a check box's or option
// button's indicator, within a button's bevel, or the whole control.
inline QImage CaptionPicture(QWidget& control)
{
    QRect area = control.rect();
    QStyleOptionButton option;
    option.initFrom(&control);
    if (qobject_cast<QCheckBox*>(&control))
        area = control.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &control);
    else if (qobject_cast<QRadioButton*>(&control))
        area = control.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &control);
    else if (qobject_cast<QPushButton*>(&control))
        area.adjust(4, 4, -4, -4);
    const QImage picture = control.grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    return picture.copy(QTransform::fromScale(scale, scale).mapRect(area));
}

// The ground is the picture's commonest grey. The text must reach a dark grey (at least 60 below
// the ground), and white must show one pixel below and to the right of it, where the etch's copy
// of the text is left uncovered.
inline ::testing::AssertionResult IsEtchedCaption(const QImage& picture)
{
    QHash<int, int> counts;
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            ++counts[grey];
            darkest = std::min(darkest, grey);
        }
    }
    int ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(ground))
            ground = it.key();
    }
    const int white = std::max(240, ground + 12);
    int dark = 0, edged = 0;
    for (int y = 0; y + 1 < picture.height(); ++y) {
        for (int x = 0; x + 1 < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) > ground - 60)
                continue;
            ++dark;
            if (qGray(picture.pixel(x + 1, y + 1)) >= white)
                ++edged;
        }
    }
    if (dark >= 5 && edged >= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "on a ground of grey " << ground << ": darkest " << darkest << ", " << dark
                                         << " dark pixels, " << edged << " of them edged in white";
}

} // namespace tarvelo::test
