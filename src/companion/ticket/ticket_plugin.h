// ticket_plugin.h: a ticket plug-in as read from its file: header, remarks, companies and drawing elements.
#pragma once

#include "common/colour.h"
#include "companion/ticket/ticket_template.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace companion::ticket {

// The ticket as a whole: its size, what it reports it can print, and its barcode numbering.
struct TicketHeader {
    int format = 0;
    int width = 0, height = 0;
    int canDate = 0, canTime = 0, canRoute = 0, canStop = 0, canBarcode = 0;
    int barcodeCount = 0;
    int maxRoute = 999;
    int barcodeMode = 1; // 1 = the stop number alone, otherwise route, direction flag and stop
    int stopFrom = 1, stopTo = 999;
    int corpSwitch = 0;
    int direction = 0; // the direction flag of the route-and-direction numbering
    tarvelo::Colour paper = tarvelo::RGB(255, 255, 255);
};

// One company the ticket can be printed for; it may replace the texts of named text elements.
struct Company {
    QString name;
    std::optional<int> direction;
    QHash<QString, Template> texts; // element id -> the text printed instead
};

enum class ElementKind { Text, Line, Rect, Barcode };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class LineStyle { Solid, Dash, Dot };
enum class BarcodeType { Nw7, Itf, Code39, Jan };

// One drawing element. The fields a kind does not use keep their defaults.
struct Element {
    ElementKind kind = ElementKind::Text;
    int line = 0; // where its section starts in the file
    QString id;
    int x = 0, y = 0, width = 0, height = 0; // the box of a text, rectangle or barcode
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;     // the ends of a line
    Template text;                           // a text's content, or a barcode's value
    QString font = QStringLiteral("ＭＳ ゴシック");
    int size = 12; // pixels
    int weight = 400;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Middle;
    int rotation = 0; // degrees clockwise about the box centre
    int spacing = 0;  // extra pixels between letters
    tarvelo::Colour colour = 0;
    int lineWidth = 1;
    LineStyle style = LineStyle::Solid;
    std::optional<tarvelo::Colour> fill;
    int radius = 0;
    BarcodeType type = BarcodeType::Nw7;
    bool caption = false; // print the barcode's digits under its bars
};

struct TicketPlugin {
    TicketHeader header;
    QString remarks;
    std::vector<Company> companies;
    std::vector<Element> elements;
};

} // namespace companion::ticket
