#pragma once
// JSON text that is the same bytes on every run and machine: keys in insertion order,
// floats in fixed notation with a set number of decimals (no locale, no shortest-repr
// guessing), "-0" folded into "0", and non-finite numbers written as null.
#include <string>

#include <nlohmann/json.hpp>

namespace kr::app {

using OrderedJson = nlohmann::ordered_json;

inline constexpr int kOutputDecimals = 4;

// Fixed notation with `decimals` digits after the point.
std::string formatFixed(double v, int decimals);

// One line of output: `{"a": 1, "b": [1, 2]}` (", " and ": " separators, no newline).
std::string toJsonText(const OrderedJson& j, int decimals = kOutputDecimals);

}  // namespace kr::app
