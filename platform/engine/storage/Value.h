#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

/// An immutable boolean, number, text, list or dictionary, or nothing; scalars convert into each other when read.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Dictionary };
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    explicit Value(bool value);
    explicit Value(int value);
    explicit Value(double value);
    explicit Value(const char* text);
    explicit Value(std::string text);
    explicit Value(Array elements);
    explicit Value(Dictionary members);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    /// A number other than 0 or the text "true" is true; the fallback for what is no scalar.
    bool asBool(bool fallback = false) const;
    /// As `asDouble`, truncated toward zero.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// The number, 0 or 1 for a boolean, or the number that a text spells; otherwise the fallback.
    double asDouble(double fallback = 0) const;
    /// The text, or a boolean or number written out; otherwise the fallback.
    std::string asString(std::string_view fallback = {}) const;
    /// The elements; none for what is no list.
    const Array& asArray() const;
    /// The members; none for what is no dictionary.
    const Dictionary& asDictionary() const;
    /// The member with exactly this key, or a null value.
    const Value& operator[](std::string_view key) const;

private:
    Type m_type = Type::Null;
    double m_number = 0;
    std::string m_text;
    std::shared_ptr<const Array> m_array;
    std::shared_ptr<const Dictionary> m_dictionary;
};

} // namespace vellora
