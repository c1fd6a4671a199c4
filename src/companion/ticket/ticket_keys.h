// ticket_keys.h: the keys each section of a ticket plug-in takes, one table row per key.
#pragma once

#include "companion/ticket/ticket_plugin.h"

#include <QString>
#include <optional>
#include <span>

namespace companion::ticket {

// Why a value was refused; nullopt when it was taken.
using Fault = std::optional<QString>;

// The kinds of section a key row applies to, as bits: the four element kinds, and the two
// sections that are records of their own.
enum KindBit : unsigned {
    kText = 1u << unsigned(ElementKind::Text),
    kLine = 1u << unsigned(ElementKind::Line),
    kRect = 1u << unsigned(ElementKind::Rect),
    kBarcode = 1u << unsigned(ElementKind::Barcode),
    kRecord = 1u << 4, // the [ticket] and [company] sections
};

constexpr unsigned kindBit(ElementKind kind)
{
    return 1u << unsigned(kind);
}

template <typename Record>
struct Key {
    const char* name;
    unsigned kinds;    // the sections that take the key
    unsigned required; // the sections that must give it
    Fault (*set)(Record&, const QString& value);
};

std::span<const Key<TicketHeader>> headerKeys();
std::span<const Key<Company>> companyKeys();
std::span<const Key<Element>> elementKeys();

// The readers the tables are made of, for the keys the parser reads itself.
Fault readTemplate(const QString& value, Template& out);

} // namespace companion::ticket
