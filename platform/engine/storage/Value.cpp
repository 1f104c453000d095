/*
 * Stores a tagged value and converts it on reading. m_type decides which member counts: m_number
 * holds booleans, integers and reals, while lists and dictionaries sit behind shared pointers, so
 * copying a value does not copy its elements. The numeric readers go through `asDouble`, and a
 * type that cannot convert gives the caller's fallback or an empty container.
 */
#include "engine/storage/Value.h"

#include "engine/storage/Numbers.h"

#include <charconv>

namespace vellora {

Value::Value(bool value) : m_type(Type::Bool), m_number(value ? 1 : 0) {}
Value::Value(int value) : m_type(Type::Integer), m_number(value) {}
Value::Value(double value) : m_type(Type::Real), m_number(value) {}
Value::Value(const char* text) : Value(std::string(text ? text : "")) {}
Value::Value(std::string text) : m_type(Type::String), m_text(std::move(text)) {}
Value::Value(Array elements) : m_type(Type::Array), m_array(std::make_shared<Array>(std::move(elements))) {}
Value::Value(Dictionary members)
    : m_type(Type::Dictionary), m_dictionary(std::make_shared<Dictionary>(std::move(members))) {}

bool Value::asBool(bool fallback) const {
    // A text ignores the fallback: `abc` is false even when the fallback is true, because
    // `asDouble` gives 0 for it.
    if (m_type == Type::String)
        return m_text == "true" || asDouble() != 0;
    return asDouble(fallback ? 1 : 0) != 0;
}

int Value::asInt(int fallback) const {
    return saturatedInt(asDouble(fallback));
}

float Value::asFloat(float fallback) const {
    return saturatedFloat(asDouble(fallback));
}

double Value::asDouble(double fallback) const {
    switch (m_type) {
    case Type::Bool:
    case Type::Integer:
    case Type::Real:
        return m_number;
    case Type::String:
        return parseNumber(m_text).value_or(fallback);
    default:
        return fallback;
    }
}

std::string Value::asString(std::string_view fallback) const {
    switch (m_type) {
    case Type::Bool:
        return asBool() ? "true" : "false";
    case Type::Integer:
        return std::to_string(asInt());
    case Type::Real: {
        char digits[32];
        // Gives the shortest digits that read back as the same number; `to_chars` adds no
        // terminating zero, so its end pointer sets the length.
        return {digits, std::to_chars(digits, std::end(digits), m_number).ptr};
    }
    case Type::String:
        return m_text;
    default:
        return std::string(fallback);
    }
}

const Value::Array& Value::asArray() const {
    static const Array s_none;
    return m_array ? *m_array : s_none;
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary s_none;
    return m_dictionary ? *m_dictionary : s_none;
}

const Value& Value::operator[](std::string_view key) const {
    // A shared null lets lookups be chained: with `a` missing, `root["a"]["b"].asInt(5)` gives 5.
    static const Value s_null;
    const auto member = asDictionary().find(key);
    return member == asDictionary().end() ? s_null : member->second;
}

} // namespace vellora
