// ticket_template.h: texts with placeholders such as "{ticket}" or "{date:yy.mm.dd}", compiled once and filled at each drawing.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace companion::ticket {

enum class Field { Literal, Stop, Date, Time, Route, Ticket, Position, Company, Direction, Numbering };

struct TemplatePart {
    Field field = Field::Literal;
    QString text; // the literal text, or the layout of a date or time
    int pad = 0;  // digits a number is zero-padded to
};

struct Template {
    std::vector<TemplatePart> parts;
    bool uses(Field field) const;
    // True when it can only ever give digits: numbers and digit literals, as barcodes need.
    bool numeric() const;
};

// Compiles source; on a fault returns nullopt and says why in *error.
std::optional<Template> compileTemplate(const QString& source, QString* error);

// The values the placeholders stand for at one drawing.
struct FieldValues {
    QString stop;
    QString company;
    std::optional<QDate> date; // none: the date placeholders print nothing
    std::optional<QTime> time;
    int route = 0, ticket = 0, position = 0, direction = 0;
    QString numbering; // the digits of the plug-in's barcode numbering
};

QString expand(const Template& t, const FieldValues& values);

// A number in decimal, its digits zero-padded to pad; a minus sign stays in front.
QString paddedNumber(int value, int pad);

} // namespace companion::ticket
