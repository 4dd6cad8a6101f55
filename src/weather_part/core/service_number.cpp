/*
 * Builds ServiceNumber values from the three kinds of number the JSON parser gives. Integers keep
 * their exact digits; fractions are written by fraction_text, which picks fixed or scientific
 * notation and then makes sure a point is present.
 */
#include "service_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

template <typename T> std::string digits(T value)
{
    std::array<char, 24> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

// Shortest round-trip text without an exponent from 0.0001 up to 10^16; beyond
// that range the shortest scientific form, e.g. "1.0e-05". Never depends on the
// C locale.
std::string fraction_text(double value)
{
    const double magnitude = std::fabs(value);
    // Zero counts as plain, so it prints "0.0"; 123.0 prints fixed as "123" and then gets ".0".
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e16);
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer.data(), result.ptr);
    if (!std::isfinite(value))
        return text;
    const auto exponent = text.find('e');
    const auto mantissa_end = exponent == std::string::npos ? text.size() : exponent;
    // In scientific text such as "1e-05" the ".0" goes before the exponent, giving "1.0e-05".
    if (text.find('.') == std::string::npos)
        text.insert(mantissa_end, ".0");
    return text;
}

} // namespace

ServiceNumber ServiceNumber::from_integer(std::int64_t value)
{
    return ServiceNumber(double(value), digits(value));
}

ServiceNumber ServiceNumber::from_unsigned(std::uint64_t value)
{
    return ServiceNumber(double(value), digits(value));
}

ServiceNumber ServiceNumber::from_fraction(double value)
{
    return ServiceNumber(value, fraction_text(value));
}
