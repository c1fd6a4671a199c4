// caption_gaps.h: captions with gaps of blanks that drop-down lists sit in: finding a gap, wrapping around the lists.
#pragma once

#include <QLabel>
#include <QMap>
#include <QSize>
#include <QStringView>

#include <vector>

class QFontMetrics;

namespace tarvelo {

// A run of a caption: a word, or a gap of blanks (ASCII and ideographic spaces).
struct CaptionRun {
    qsizetype start;
    qsizetype length;
    bool gap;
};
std::vector<CaptionRun> CaptionRuns(QStringView caption);

// Where gap `index` of a caption drawn on one line lies, from the caption's start.
struct GapSpan {
    int x = 0;
    int width = 0;
};
// An index beyond the caption's gaps gives the empty span at its end.
GapSpan FindGap(QStringView caption, const QFontMetrics& metrics, int index);

// A label whose caption wraps at its width, leaving room in chosen gaps for lists. A gap that
// holds a list keeps its place (at the start of the next line if it does not fit); any other
// gap that reaches the end of a line is dropped, as blanks are where text wraps. The label's
// text stays the caption as given.
class GapLabel : public QLabel {
    Q_OBJECT

public:
    GapLabel(const QString& caption, QWidget* parent = nullptr);

    // Keeps room for a control of that size in gap `index`.
    void reserveGap(int index, QSize size);
    // Where the control of gap `index` goes, in the label's coordinates.
    QRect gapRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        qsizetype run;
        int gap; // the gap's index, or -1 for a word
        QRect rect;
    };
    std::vector<Placed> flow() const;

    QMap<int, QSize> reserved_;
};

} // namespace tarvelo
