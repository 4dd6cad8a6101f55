#pragma once

#include <cstdint>
#include <string>

// A number read from the weather service's answer, together with the form the
// answer wrote it in. Whole numbers (digits only) keep their digits; fractional
// ones show as the shortest decimal that reads back to the same double, always
// with at least one digit after the point. Comparisons use value(); anything
// shown or traced uses text().
class ServiceNumber {
public:
    static ServiceNumber from_integer(std::int64_t value);
    static ServiceNumber from_unsigned(std::uint64_t value);
    static ServiceNumber from_fraction(double value);

    double value() const { return value_; }
    const std::string& text() const { return text_; }

private:
    ServiceNumber(double value, std::string text) : value_(value), text_(std::move(text)) {}

    double value_;
    std::string text_;
};
