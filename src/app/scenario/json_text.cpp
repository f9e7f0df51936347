#include "app/scenario/json_text.h"

#include <charconv>
#include <cmath>

namespace kr::app {

std::string formatFixed(double v, int decimals) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return "null";  // beyond 1e60: no game value gets there
    std::string s(buf, res.ptr);
    // A value that rounds to zero prints without a sign, so that -0.00001 and 0 agree.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

namespace {

void write(const OrderedJson& j, int decimals, std::string& out) {
    switch (j.type()) {
        case OrderedJson::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!first) out += ", ";
                first = false;
                out += OrderedJson(it.key()).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
                out += ": ";
                write(it.value(), decimals, out);
            }
            out += '}';
            break;
        }
        case OrderedJson::value_t::array: {
            out += '[';
            bool first = true;
            for (auto& e : j) {
                if (!first) out += ", ";
                first = false;
                write(e, decimals, out);
            }
            out += ']';
            break;
        }
        case OrderedJson::value_t::number_float:
            out += formatFixed(j.get<double>(), decimals);
            break;
        default:
            // Strings, ints, bools, null: nlohmann's text is already exact; invalid UTF-8
            // in a game text becomes U+FFFD instead of an exception.
            out += j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
            break;
    }
}

}  // namespace

std::string toJsonText(const OrderedJson& j, int decimals) {
    std::string out;
    write(j, decimals, out);
    return out;
}

}  // namespace kr::app
