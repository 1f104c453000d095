#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

/// One item of a parsed JSON document, with its children in document order.
///
/// A look-up that finds nothing gives an absent item, which reads as null and has no children, so look-ups chain:
/// `(*document)["options"]["width"].asFloat(1)`.
class Json {
public:
    enum class Type { False, True, Null, Number, String, Array, Object };

    /// Parses a document; null, without a log line, when it is malformed or nested absurdly deep.
    static std::unique_ptr<Json> parse(std::string_view text);
    /// Reads and parses a file through the search paths; null, with a log line naming it, on failure.
    static std::unique_ptr<Json> load(const std::string& file);
    /// The item that a failed look-up gives.
    static const Json& absent();

    /// False only for the result of a failed look-up.
    bool exists() const { return this != &absent(); }
    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }
    /// The key under which this item stands in its object; empty elsewhere.
    const std::string& key() const { return m_key; }

    /// The first member whose key equals this one, ignoring ASCII case; null when there is none.
    const Json* find(std::string_view key) const;
    /// As `find`, but gives the absent item instead of null.
    const Json& operator[](std::string_view key) const;
    /// The child at an index, or the absent item.
    const Json& at(std::size_t index) const;
    /// The number of elements or members.
    std::size_t size() const { return m_children.size(); }
    const Json* begin() const { return m_children.data(); }
    const Json* end() const { return m_children.data() + m_children.size(); }

    /// The fallback for an absent item; otherwise true only for the literal `true`.
    bool asBool(bool fallback = false) const;
    /// The number truncated toward zero and held within the range of int; the fallback for anything else.
    int asInt(int fallback = 0) const;
    /// The number; the fallback for anything else.
    float asFloat(float fallback = 0) const;
    /// The number; the fallback for anything else.
    double asDouble(double fallback = 0) const { return isNumber() ? m_number : fallback; }
    /// The text of a string; the fallback for anything else.
    std::string asString(std::string_view fallback = {}) const;
    /// The text of a string, valid while the document lives; null for anything else.
    const char* asCString() const { return isString() ? m_text.c_str() : nullptr; }

private:
    class Builder;

    Type m_type = Type::Null;
    double m_number = 0;
    std::string m_key;
    std::string m_text;
    std::vector<Json> m_children;
};

} // namespace vellora
