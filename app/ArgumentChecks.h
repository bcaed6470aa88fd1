#pragma once

#include <CLI/CLI.hpp>

namespace app {

// Command-line checks whose messages name the option's range in plain numbers.
//
// A whole number from `lowest` to `highest` (digits only: no sign, point or exponent).
CLI::Validator wholeNumberFrom(long long lowest, long long highest);
// A finite number above `above` (excluded) up to `highest` (included).
CLI::Validator numberAbove(double above, double highest);
// A finite number from `lowest` to `highest`, both included.
CLI::Validator numberFrom(double lowest, double highest);

} // namespace app
