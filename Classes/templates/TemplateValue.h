// The value under one key of a table row. It converts to the type of the field that it initialises; a value that is
// missing or of another type converts to zero, false or the empty string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class TemplateValue {
public:
    TemplateValue() = default;
    explicit TemplateValue(int integer) : m_integer(integer), m_number(integer) {}
    explicit TemplateValue(double number) : m_number(number) {}
    explicit TemplateValue(std::string_view text) : m_text(text) {}

    operator int() const { return m_integer; }
    operator bool() const { return m_integer != 0; }
    operator double() const { return m_number; }
    operator float() const { return static_cast<float>(m_number); }
    operator std::string() const { return std::string(m_text); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    operator Enum() const { return static_cast<Enum>(m_integer); }

    /// An integer that is kept as a float.
    float whole() const { return static_cast<float>(m_integer); }
    /// The low eight bits of an integer.
    std::uint8_t byte() const { return static_cast<std::uint8_t>(m_integer); }
    /// Any number, without its fraction.
    int truncated() const;
    /// Any number, rounded to one decimal and then without its fraction: 12.96 is 13, 12.94 is 12.
    int rate() const;
    /// A name for which the tables write "empty" when there is none.
    std::string optionalName() const { return m_text == "empty" ? std::string() : std::string(m_text); }

private:
    int m_integer = 0;
    double m_number = 0;
    std::string_view m_text;
};

/// Drops the fraction; a number beyond the range of int gives the nearest int.
int truncateToInt(double number);
