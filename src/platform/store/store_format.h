#pragma once
// The progress file: JSON text with a format name, a version, a checksum and the entries.
//
//   {
//     "checksum": "fnv1a64:<16 lowercase hex digits>",
//     "entries": { "cash": 120, "bikeMesh": "some_texture" },
//     "format": "knuckleroad-progress",
//     "version": 1
//   }
//
// A JSON integer is an int entry, a JSON string a string entry; nothing else is allowed.
// The checksum is FNV-1a (64-bit) over canonicalBytes(entries), so it does not depend on
// how the JSON happens to be spaced or escaped. The loader accepts a file only as a whole:
// one bad entry rejects the file, because a half-loaded save would silently lose the rest.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/store_value.h"

namespace kr::store_format {

inline constexpr std::string_view kFormatName = "knuckleroad-progress";
inline constexpr int kVersion = 1;
// Upper bound of the file's bytes outside the entries (braces, fields, checksum).
inline constexpr size_t kEnvelopeBytes = 160;

// Per entry, in key order: "<key length>:<key>" then "i<decimal>" or "s<length>:<text>",
// then '\n'. Length prefixes keep it unambiguous whatever bytes the text holds.
std::string canonicalBytes(const StoreEntries& entries);
uint64_t checksum(const StoreEntries& entries);
std::string checksumText(uint64_t sum);  // "fnv1a64:..." as written in the file

// The file's text. Empty if the entries cannot be written (a key or text that is not
// valid UTF-8); the store never lets such an entry in.
std::string serialise(const StoreEntries& entries);

// Upper bound of the bytes one entry adds to serialise()'s output; the store keeps the
// sum under the file cap so that everything it writes can be loaded again.
size_t entryFileBytes(const std::string& key, const StoreValue& value);

struct ParseResult {
    bool ok = false;
    StoreEntries entries;
    std::string error;  // what was wrong, for the log; empty when ok
    // The file is a progress file of a later format than this game reads: not damaged,
    // and never to be saved over.
    bool newerVersion = false;
};
// Never throws, whatever the bytes.
ParseResult parse(std::string_view text);

bool validUtf8(std::string_view text);
// Each byte that is not part of a valid UTF-8 sequence becomes U+FFFD.
std::string sanitiseUtf8(std::string_view text);
// A key or field name made fit for a log line (quoted, shortened, control bytes escaped).
std::string quoteForLog(std::string_view text);

}  // namespace kr::store_format
