// caption_gaps.cpp: splitting captions into words and gaps, measuring a gap, flowing a caption around its lists.
#include "controls/caption_gaps.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tarvelo {
namespace {

// Splits a caption into runs of words and blanks, then measures them along one line or wraps them
// at the label's width. The label caches no layout: gapRect and paintEvent each run flow again, so
// both work from the current text, font, width and reserved sizes. A rectangle fetched earlier
// goes stale when one of these changes, so fetch it again after a resize or a new reservation.
constexpr int kGapPad = 2; // room beside a list, so that it does not touch the words

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\u3000';
}

} // namespace

std::vector<CaptionRun> CaptionRuns(QStringView caption)
{
    // Runs alternate and cover the caption without holes: "ab  c" gives word 0+2, gap 2+2, word
    // 4+1. An empty caption gives none.
    std::vector<CaptionRun> runs;
    for (qsizetype i = 0; i < caption.size();) {
        const bool gap = isBlank(caption[i]);
        qsizetype end = i;
        while (end < caption.size() && isBlank(caption[end]) == gap)
            ++end;
        runs.push_back({i, end - i, gap});
        i = end;
    }
    return runs;
}

GapSpan FindGap(QStringView caption, const QFontMetrics& metrics, int index)
{
    int seen = 0;
    for (const CaptionRun& run : CaptionRuns(caption)) {
        // The && lets seen count gaps only, so a gap at the very start is index 0.
        if (run.gap && seen++ == index)
            return {metrics.horizontalAdvance(caption.left(run.start).toString()),
                    metrics.horizontalAdvance(caption.mid(run.start, run.length).toString())};
    }
    return {metrics.horizontalAdvance(caption.toString()), 0};
}

GapLabel::GapLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void GapLabel::reserveGap(int index, QSize size)
{
    // A second call for the same index replaces the size. An index the caption does not have is
    // kept but never placed.
    reserved_[index] = size;
    update();
}

QRect GapLabel::gapRect(int index) const
{
    for (const Placed& placed : flow()) {
        if (placed.gap == index)
            return placed.rect;
    }
    // Null rectangle: the gap does not exist or has no reserved size, as flow places only words
    // and reserved gaps.
    return {};
}

// Words and reserved gaps placed line by line; a line is as tall as the tallest thing on it.
std::vector<GapLabel::Placed> GapLabel::flow() const
{
    const QFontMetrics metrics = fontMetrics();
    const QString caption = text();
    struct Item {
        qsizetype run;
        int gap;
        int x, line, width, height;
    };
    std::vector<Item> items;
    std::vector<int> lineHeights{metrics.height()};
    int x = 0;
    int gapIndex = -1;
    const auto place = [&](qsizetype run, int gap, int width, int height) {
        // At width 100, a 30-pixel word at x 80 would end at 110, so it wraps. The x > 0 test lets
        // an item wider than the label stay on a line of its own instead of leaving an empty one
        // above it.
        if (x > 0 && x + width > this->width()) {
            lineHeights.push_back(metrics.height());
            x = 0;
        }
        items.push_back({run, gap, x, int(lineHeights.size()) - 1, width, height});
        lineHeights.back() = std::max(lineHeights.back(), height);
        x += width;
    };
    const std::vector<CaptionRun> runs = CaptionRuns(caption);
    for (size_t r = 0; r < runs.size(); ++r) {
        const CaptionRun& run = runs[r];
        const int advance = metrics.horizontalAdvance(caption.mid(run.start, run.length));
        if (!run.gap) {
            place(qsizetype(r), -1, advance, metrics.height());
            continue;
        }
        // Counts every gap, reserved or not, to keep the numbering the same as FindGap's.
        const auto kept = reserved_.constFind(++gapIndex);
        if (kept != reserved_.constEnd()) {
            // A 60x20 list takes up 64x24 here; the padding comes off again when its rectangle is
            // made.
            place(qsizetype(r), gapIndex, kept->width() + 2 * kGapPad, kept->height() + 2 * kGapPad);
        } else if (x > 0 && x + advance <= width()) {
            x += advance;
        } else if (x > 0) {
            // The line ends at this gap and its blanks are dropped. At x 0 neither branch runs, so
            // blanks that start a line take no room.
            lineHeights.push_back(metrics.height());
            x = 0;
        }
    }

    std::vector<int> lineTops(lineHeights.size(), 0);
    for (size_t l = 1; l < lineHeights.size(); ++l)
        lineTops[l] = lineTops[l - 1] + lineHeights[l - 1];
    std::vector<Placed> placed;
    for (const Item& item : items) {
        // Centring has to wait until all items are placed, since a later list can still raise the
        // line: a 16-pixel word on a 24-pixel line sits 4 down.
        const int top = lineTops[size_t(item.line)] + (lineHeights[size_t(item.line)] - item.height) / 2;
        QRect rect(item.x, top, item.width, item.height);
        if (item.gap >= 0)
            rect.adjust(kGapPad, kGapPad, -kGapPad, -kGapPad);
        placed.push_back({item.run, item.gap, rect});
    }
    return placed;
}

void GapLabel::paintEvent(QPaintEvent*)
{
    // Word by word as the style draws a caption, so that a disabled one is etched like the rest.
    QPainter painter(this);
    const QString caption = text();
    const std::vector<CaptionRun> runs = CaptionRuns(caption);
    for (const Placed& placed : flow()) {
        // The index is valid because flow split this same text.
        const CaptionRun& run = runs[size_t(placed.run)];
        if (placed.gap < 0)
            style()->drawItemText(&painter, placed.rect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                                  caption.mid(run.start, run.length), QPalette::WindowText);
    }
}

} // namespace tarvelo
