/*
 * Spells out the editor's types field by field when a GoogleTest comparison fails. The overloads
 * stand in the namespace of the types, where argument-dependent lookup finds them. A row prints
 * its record through the record's overload, and texts go through PrintText.
 */
#include "support/printers.h"

#include <iomanip>
#include <string_view>

namespace kolbenhub {

namespace {

// Control characters as escapes, so that a missing CR or LF shows.
void PrintText(std::string_view text, std::ostream* out) {
    *out << '"';
    // The cast to unsigned char keeps bytes from 0x80 on, negative where char is signed, from
    // passing as control characters. Byte 0x1F prints as \x1f, an umlaut unchanged.
    for (const char c : text) {
        if (c == '\r') {
            *out << "\\r";
        } else if (c == '\n') {
            *out << "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            *out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c)
                 << std::dec;
        } else {
            *out << c;
        }
    }
    *out << '"';
}

}  // namespace

void PrintTo(const CarRecord& record, std::ostream* out) {
    *out << "{car " << record.carIndex << ", offset " << record.offset << ", data set "
         << static_cast<int>(record.dataSet);
    if (record.block) {
        *out << ", block at " << record.block->blockOffset << ", levels";
        // Without the cast to int, the stream would write the byte as a character.
        for (const std::uint8_t level : record.block->levels) {
            *out << ' ' << static_cast<int>(level);
        }
        *out << ", Junkman " << static_cast<int>(record.block->junkman);
    }
    *out << "}";
}

void PrintTo(const CarRow& row, std::ostream* out) {
    *out << "{";
    PrintText(row.name, out);
    *out << ", ";
    PrintTo(row.record, out);
    *out << "}";
}

void PrintTo(const Message& message, std::ostream* out) {
    *out << "{title ";
    PrintText(message.title, out);
    *out << ", text ";
    PrintText(message.text, out);
    *out << "}";
}

void PrintTo(const CarTableEntry& entry, std::ostream* out) {
    *out << "{name ";
    PrintText(entry.name, out);
    *out << ", key ";
    // A missing key and an empty one differ: "none" against "[ ]". Bytes 2 and 0x11 print as "[ 02
    // 11 ]"; the width lasts for one output and is set again for each byte.
    if (!entry.key) {
        *out << "none";
    } else {
        *out << "[" << std::hex;
        for (const std::uint8_t byte : *entry.key) {
            *out << " " << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
        }
        *out << " ]" << std::dec;
    }
    *out << "}";
}

}  // namespace kolbenhub
