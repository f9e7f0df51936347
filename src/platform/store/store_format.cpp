/*
 * Turns a map of entries into the text of the progress file and back, refusing text that breaks
 * the format. serialise hashes the canonical form of the entries and dumps them as JSON beside the
 * checksum. parse goes the other way: size, JSON shape, header fields, then readEntries for types
 * and bounds, and last the checksum, recomputed from what was read. Both directions share
 * canonicalBytes, so changing its output makes files already written fail to load.
 */
#include "platform/store/store_format.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace kr::store_format {
namespace {

using json = nlohmann::json;
using namespace store_limits;

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// Bytes the JSON writer produces for this text between its quotes (ensure_ascii off).
size_t escapedBytes(std::string_view s) {
    size_t n = 0;
    // Unsigned, because a signed char would make bytes from 0x80 up negative and count each one as
    // a 6-byte escape.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t')
            n += 2;
        else if (c < 0x20)
            n += 6;
        else
            n += 1;
    }
    return n;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 if the byte there starts none.
size_t utf8SequenceAt(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;  // overlong
        if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;  // overlong
        if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // Has to come before the later bytes are read, so that a sequence cut off by the end of the
    // text is not read past it. E2 82 AC gives 3, E2 82 alone gives 0.
    if (i + len > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return len;
}

// Leaves ok false and entries empty. newerVersion stays false too; parse raises it afterwards in
// the one case that needs it.
ParseResult failure(std::string why) {
    ParseResult r;
    r.error = std::move(why);
    return r;
}

const char* typeName(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a true/false value";
        case json::value_t::number_float:
            // JSON has one kind of number: the parser keeps integers beyond 64 bits as
            // floating point, so a whole value there was written as a (huge) integer.
            if (double d = v.get<double>(); std::isfinite(d) && d == std::floor(d))
                return "an int outside the 32-bit range";
            return "a non-integer number";
        case json::value_t::object:
            return "a nested object";
        case json::value_t::array:
            return "an array";
        case json::value_t::binary:
            return "binary data";
        default:
            return "an unexpected value";
    }
}

// Builds the entries from the parsed "entries" object, checking every bound.
ParseResult readEntries(const json& obj) {
    if (!obj.is_object()) return failure(std::string("\"entries\" is ") + typeName(obj) + ", not an object");
    if (obj.size() > kMaxKeys)
        return failure("too many keys (" + std::to_string(obj.size()) + ", at most " + std::to_string(kMaxKeys) + ")");
    // ok stays false until the loop has finished. Each refusal below returns a fresh failure()
    // instead of r, so entries gathered so far are dropped.
    ParseResult r;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        if (key.empty()) return failure("an entry has an empty key");
        if (key.size() > kMaxKeyBytes)
            return failure("key " + quoteForLog(key) + " is " + std::to_string(key.size()) + " bytes long (at most " +
                           std::to_string(kMaxKeyBytes) + ")");
        if (v.is_number_integer()) {
            // Unsigned and signed 64-bit forms both land here; only 32-bit signed fits.
            bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                               : (v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                                  v.get<int64_t>() <= std::numeric_limits<int32_t>::max());
            if (!fits) return failure("key " + quoteForLog(key) + " holds an int outside the 32-bit range");
            // The range check makes the narrowing lossless: 2147483647 and -2147483648 get here,
            // 2147483648 does not.
            r.entries.emplace(key, static_cast<int32_t>(v.get<int64_t>()));
        } else if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            if (s.size() > kMaxValueBytes)
                return failure("key " + quoteForLog(key) + " holds " + std::to_string(s.size()) +
                               " bytes of text (at most " + std::to_string(kMaxValueBytes) + ")");
            r.entries.emplace(key, s);
        } else {
            if (v.is_number_float() && std::string_view(typeName(v)).find("32-bit") != std::string_view::npos)
                return failure("key " + quoteForLog(key) + " holds " + typeName(v));
            return failure("key " + quoteForLog(key) + " holds " + typeName(v) + ", not an int or a string");
        }
    }
    r.ok = true;
    return r;
}

}  // namespace

// The int 120 under cash gives 4:cashi120 and a newline; the text 120 gives 4:cashs3:120, so the i
// or s keeps the two kinds apart. Lengths count bytes, not characters.
std::string canonicalBytes(const StoreEntries& entries) {
    std::string out;
    for (auto& [key, value] : entries) {
        out += std::to_string(key.size());
        out += ':';
        out += key;
        if (auto* i = std::get_if<int32_t>(&value)) {
            out += 'i';
            out += std::to_string(*i);
        } else {
            const auto& s = std::get<std::string>(value);
            out += 's';
            out += std::to_string(s.size());
            out += ':';
            out += s;
        }
        out += '\n';
    }
    return out;
}

uint64_t checksum(const StoreEntries& entries) {
    uint64_t h = kFnvOffset;
    for (unsigned char c : canonicalBytes(entries)) {
        // XOR before multiply is what makes this FNV-1a; the other order is FNV-1 and gives
        // different sums. The product wraps modulo 2^64.
        h ^= c;
        h *= kFnvPrime;
    }
    return h;
}

std::string checksumText(uint64_t sum) {
    char buf[32];
    // 8 characters of prefix, 16 of hex and the terminator take 25 of the 32 bytes. parse compares
    // this text exactly, so the zero padding and lower case matter.
    std::snprintf(buf, sizeof buf, "fnv1a64:%016llx", static_cast<unsigned long long>(sum));
    return buf;
}

std::string serialise(const StoreEntries& entries) {
    json doc = json::object();
    // Made an object explicitly: a default json value is null, so an empty store would be written
    // as null, which readEntries refuses.
    json list = json::object();
    for (auto& [key, value] : entries) {
        if (auto* i = std::get_if<int32_t>(&value))
            list[key] = *i;
        else
            list[key] = std::get<std::string>(value);
    }
    // The order of these assignments does not reach the file, because json keeps object keys
    // sorted.
    doc["format"] = kFormatName;
    doc["version"] = kVersion;
    doc["checksum"] = checksumText(checksum(entries));
    doc["entries"] = std::move(list);
    try {
        // strict makes dump throw on invalid UTF-8, which becomes the empty result below. The
        // indent of 2 puts each entry 4 spaces in, as entryFileBytes assumes.
        return doc.dump(2, ' ', false, json::error_handler_t::strict) + "\n";
    } catch (const json::exception&) {
        return {};
    }
}

size_t entryFileBytes(const std::string& key, const StoreValue& value) {
    // Indent, quotes, ": ", ",\n" and the value; an int is at most 11 characters.
    size_t valueBytes = std::holds_alternative<int32_t>(value) ? 11 : escapedBytes(std::get<std::string>(value)) + 2;
    // For cash = 120 this gives 4 + 4 + 2 + 2 + 11 + 2 = 25, while the line written takes 17 bytes
    // with its comma and newline. A change to the layout in serialise has to be matched here.
    return 4 + escapedBytes(key) + 2 + 2 + valueBytes + 2;
}

ParseResult parse(std::string_view text) {
    if (text.empty()) return failure("the file is empty");
    if (text.size() > kMaxFileBytes)
        return failure("the file is " + std::to_string(text.size()) + " bytes (at most " +
                       std::to_string(kMaxFileBytes) + ")");

    // The callback refuses anything nested deeper than the entries' values, so a file of
    // brackets cannot build a huge tree, and catches duplicate keys, which JSON would
    // otherwise resolve silently by keeping the last one.
    bool tooDeep = false;
    std::string nestedWhat;  // an entry's value that is an array or object: named, not "too deep"
    std::string duplicate;
    std::string lastKey[2];
    std::set<std::string> seen[2];
    // The top-level object opens at depth 0. Its keys, and the opening of the entries object, come
    // at depth 1; the keys and values inside entries come at depth 2. So a key's set is at depth -
    // 1.
    auto callback = [&](int depth, json::parse_event_t event, json& parsed) {
        bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (depth >= 3 || (depth >= 2 && opens)) {
            if (depth == 2 && nestedWhat.empty())
                nestedWhat = "key " + quoteForLog(lastKey[1]) + " holds " +
                             (event == json::parse_event_t::array_start ? "an array" : "a nested object") +
                             ", not an int or a string";
            // Returning false only discards the value and parsing goes on, so the flag is what
            // makes the file fail afterwards.
            tooDeep = true;
            return false;
        }
        // A key must be unique only within its own object, so each object starts with an empty
        // set. Two sibling objects may both hold the same key.
        if (event == json::parse_event_t::object_start && depth < 2) seen[depth].clear();
        if (event == json::parse_event_t::key && depth >= 1 && depth <= 2 && parsed.is_string()) {
            lastKey[depth - 1] = parsed.get<std::string>();
            if (!seen[depth - 1].insert(parsed.get<std::string>()).second && duplicate.empty())
                duplicate = parsed.get<std::string>();
        }
        return true;
    };
    json doc;
    try {
        doc = json::parse(text.begin(), text.end(), callback, /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const json::parse_error& e) {
        if (e.byte >= text.size())
            return failure("the file ends early (cut off after " + std::to_string(text.size()) + " bytes)");
        return failure("not valid JSON (error near byte " + std::to_string(e.byte) + ")");
    } catch (const json::exception&) {
        // Reached by errors that are not parse errors, such as the out_of_range raised for 1e999,
        // which overflows a double.
        return failure("not valid JSON");
    }
    if (tooDeep) {
        // Only an array or object inside "entries" gets a name; anything else that deep is
        // not the shape of a progress file at all.
        if (!nestedWhat.empty() && lastKey[0] == "entries") return failure(nestedWhat);
        return failure("values are nested deeper than a progress file allows");
    }
    if (!duplicate.empty()) return failure("key " + quoteForLog(duplicate) + " appears twice");
    // Has to precede the loop below: key() on an iterator over an array or a plain value throws,
    // and parse promises not to.
    if (!doc.is_object()) return failure("the top level is not a JSON object");

    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k != "format" && k != "version" && k != "checksum" && k != "entries")
            return failure("unexpected field " + quoteForLog(k));
    }
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormatName)
        return failure("not a Knuckle Road progress file (\"format\" missing or wrong)");
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        return failure("\"version\" is missing or not an integer");
    // Compared as unsigned when stored that way, because 18446744073709551615 read as int64_t
    // would turn into -1 and look like an old version. The conversions below run only when newer
    // is false, so the value fits.
    bool newer = version->is_number_unsigned() ? version->get<uint64_t>() > uint64_t(kVersion)
                                               : version->get<int64_t>() > kVersion;
    if (newer || version->get<int64_t>() != kVersion) {
        if (newer) {
            ParseResult r = failure("written by a newer version of the game (format version " + version->dump() +
                                    "; this one reads version " + std::to_string(kVersion) + ")");
            r.newerVersion = true;
            return r;
        }
        return failure("unknown format version " + std::to_string(version->get<int64_t>()));
    }
    auto sum = doc.find("checksum");
    if (sum == doc.end() || !sum->is_string()) return failure("\"checksum\" is missing");
    auto entries = doc.find("entries");
    if (entries == doc.end()) return failure("\"entries\" is missing");

    ParseResult r = readEntries(*entries);
    if (!r.ok) return r;
    // Computed from the entries as read, after their bounds were checked, so a bad entry is
    // reported by its key instead of as a mismatch.
    std::string expected = checksumText(checksum(r.entries));
    if (sum->get<std::string>() != expected)
        return failure("checksum mismatch (the file says " + quoteForLog(sum->get<std::string>()) +
                       ", its entries give \"" + expected + "\")");
    return r;
}

bool validUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8SequenceAt(text, i);
        // Stopping is also what ends the loop, since i would not move on with n at 0.
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string sanitiseUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8SequenceAt(text, i);
        if (n == 0) {
            // U+FFFD takes three bytes, so the result can outgrow the reserved size: a, FF, b
            // becomes 5 bytes. Moving on by one byte keeps a valid character that follows a broken
            // one.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string quoteForLog(std::string_view text) {
    constexpr size_t kShown = 48;
    // Cut first and sanitised after, because the cut at 48 bytes can fall inside a character. The
    // bytes left of it then become U+FFFD and the log line stays valid UTF-8.
    std::string shown = sanitiseUtf8(text.substr(0, kShown));
    std::string out = "\"";
    for (unsigned char c : shown) {
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kShown) out += "...";
    return out + "\"";
}

}  // namespace kr::store_format
