// table.cpp: splits an announcement file into lines and each line into its three fields.
#include "tape/table.h"

#include "common/cp932.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace tarvelo {
namespace {

// Every byte tested here is below 0x40, so it can never be the second byte of a
// double-byte CP932 character: splitting on bytes is safe.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && !isLineEnd(bytes[end]))
            ++end;
        lines.push_back(bytes.substr(start, end - start));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// The fields of one line. A quoted field may hold commas and doubled quotes ("" for ");
// what follows its closing quote up to the next comma is ignored. Blanks around an
// unquoted field are dropped. An unclosed quote runs to the end of the line.
std::vector<std::string> splitFields(std::string_view line)
{
    std::vector<std::string> fields;
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return fields;
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            while (pos < line.size()) {
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            while (pos < line.size() && line[pos] != ',')
                ++pos;
        } else {
            const size_t comma = std::min(line.find(',', pos), line.size());
            size_t end = comma;
            while (end > pos && isBlank(line[end - 1]))
                --end;
            field.assign(line.substr(pos, end - pos));
            pos = comma;
        }
        fields.push_back(std::move(field));
        if (pos >= line.size())
            return fields;
        ++pos; // past the comma
    }
}

// A whole number in the 16-bit range; an empty field reads as 0.
std::optional<int16_t> readNumber(std::string_view field)
{
    while (!field.empty() && isBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back()))
        field.remove_suffix(1);
    if (field.empty())
        return int16_t(0);
    if (field.front() == '+') {
        field.remove_prefix(1);
        if (field.empty() || field.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()
        || value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(value);
}

// Stores the fields of one line into entry; false when the record cannot be read.
// The fields read before a bad one stay stored.
bool readRecord(std::string_view line, TapeEntry& entry)
{
    const std::vector<std::string> fields = splitFields(line);
    if (fields.size() > 3)
        return false;
    if (!fields.empty())
        entry.Text = fromCp932(fields[0]);
    for (size_t i = 1; i < fields.size(); ++i) {
        const std::optional<int16_t> number = readNumber(fields[i]);
        if (!number)
            return false;
        (i == 1 ? entry.Link : entry.Flag) = *number;
    }
    return true;
}

} // namespace

TapeRead ReadTapeFile(std::string_view bytes)
{
    const std::vector<std::string_view> lines = splitLines(bytes);
    TapeRead read;
    read.lineCount = int(lines.size());
    read.entries.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!readRecord(lines[i], read.entries[i])) {
            read.failedRecord = int(i) + 1;
            break;
        }
    }
    return read;
}

} // namespace tarvelo
