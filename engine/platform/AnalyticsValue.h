/*
 * Holds one event parameter as a variant and converts implicitly from plain C++ types, so that a
 * parameter map can be filled with bare literals.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mm {

// One parameter value of an analytics event: a bool, an integer, a number or a text.
class AnalyticsValue {
public:
    using Variant = std::variant<bool, std::int64_t, double, std::string>;

    AnalyticsValue(bool value) : _value(value) {}
    // The variant has no int alternative, so the value is widened to 64 bits.
    AnalyticsValue(int value) : _value(std::int64_t{value}) {}
    AnalyticsValue(std::int64_t value) : _value(value) {}
    AnalyticsValue(float value) : _value(double{value}) {}
    AnalyticsValue(double value) : _value(value) {}
    // Without this overload a literal would become a bool, because the built-in pointer-to-bool
    // conversion wins over one to std::string. The text must not be null.
    AnalyticsValue(const char* value) : _value(std::string(value)) {}
    AnalyticsValue(std::string_view value) : _value(std::string(value)) {}
    AnalyticsValue(std::string value) : _value(std::move(value)) {}

    const Variant& Value() const { return _value; }
    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    Variant _value;
};

using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

}  // namespace mm
