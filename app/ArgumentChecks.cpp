/*
 * Builds the CLI11 validators that refuse bad numbers while the command line is parsed. Each
 * builder writes its range once, as text used both for the option's help and for the refusal
 * message. The validators check the raw text and return an empty string to accept it or a message
 * to refuse it.
 */
#include "app/ArgumentChecks.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {

namespace {

// 0.02, 1000, 100000: no exponents or trailing zeros in what a user reads.
std::string plain(double value) {
    std::ostringstream out;
    // The default six digits would print 1000000 as 1e+06.
    out.precision(15);
    out << std::noshowpoint << value;
    return out.str();
}

bool readNumber(const std::string& text, double& value) {
    // strtod skips leading spaces, so they are refused beforehand.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value must be
    // wiped first.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be consumed: "5s" stops after the 5 and fails. "1e999" fails by ERANGE,
    // and "inf" and "nan" by isfinite.
    return end == text.c_str() + text.size() && errno != ERANGE && std::isfinite(value);
}

} // namespace

CLI::Validator wholeNumberFrom(long long lowest, long long highest) {
    const std::string range =
        "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            // Eighteen digits always fit in a long long, so stoll below cannot throw.
            bool digits = !text.empty() && text.size() <= 18;
            for (char c : text)
                digits = digits && c >= '0' && c <= '9';
            const long long value = digits ? std::stoll(text) : 0;
            if (!digits || value < lowest || value > highest)
                return "must be " + range + ", not '" + text + "'";
            return {};
        },
        range);
}

CLI::Validator numberAbove(double above, double highest) {
    const std::string range = "a number above " + plain(above) + " and up to " + plain(highest);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double value = 0;
            // With `above` 0, "0" is refused and "0.001" is accepted.
            if (!readNumber(text, value) || value <= above || value > highest)
                return "must be " + range + ", not '" + text + "'";
            return {};
        },
        range);
}

CLI::Validator numberFrom(double lowest, double highest) {
    const std::string range = "a number from " + plain(lowest) + " to " + plain(highest);
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double value = 0;
            if (!readNumber(text, value) || value < lowest || value > highest)
                return "must be " + range + ", not '" + text + "'";
            return {};
        },
        range);
}

} // namespace app
