/*
 * Turns JSON text into a tree of items and answers look-ups in it. RapidJSON's reader sends events
 * to Builder, which appends each value to the innermost open array or object; a handler that
 * returns false stops the parse, and parse then gives null. Numbers arrive as text and go through
 * parseNumber. load adds the reading of the file and a log line on failure. Failed look-ups share
 * one absent item, recognised by its address.
 */
#include "engine/storage/Json.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Numbers.h"

#include <rapidjson/reader.h>

#include <algorithm>

namespace vellora {

namespace {

// Whoever walks a document recurses, so its depth must be bounded here.
constexpr std::size_t kDeepestNesting = 256;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Changes only A to Z, whatever the locale; the bytes of other UTF-8 letters compare as they are.
char lowerAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

/// Grows the tree from the reader's events; the names of its operations are the reader's.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(Json& root) : m_root(root) {}

    bool Null() { return add(Type::Null); }
    bool Bool(bool value) { return add(value ? Type::True : Type::False); }
    bool StartObject() { return open(Type::Object); }
    bool StartArray() { return open(Type::Array); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const std::optional<double> number = parseNumber({text, length});
        add(Type::Number)->m_number = number.value_or(0);
        // A number beyond the range of double, such as 1e999, makes the whole document malformed.
        return number.has_value();
    }

    bool String(const char* text, rapidjson::SizeType length, bool) {
        add(Type::String)->m_text.assign(text, length);
        return true;
    }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // Waits here for the value that follows, which add then labels with it.
        m_nextKey.assign(text, length);
        return true;
    }

private:
    Json* add(Type type) {
        Json* item = m_open.empty() ? &m_root : &m_open.back()->m_children.emplace_back();
        item->m_type = type;
        // A new item's key is empty, so the swap also clears m_nextKey. In {"a":[1]} the array
        // takes "a" and the 1 inside it gets no key.
        item->m_key.swap(m_nextKey);
        return item;
    }

    bool open(Type type) {
        m_open.push_back(add(type));
        // The 256th nested level is accepted; the 257th stops the parse.
        return m_open.size() <= kDeepestNesting;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    Json& m_root;
    // Points into the children of the items before it. The pointers stay valid because only the
    // innermost item gains children, so no list grows while one of its own items is open.
    std::vector<Json*> m_open;
    std::string m_nextKey;
};

std::unique_ptr<Json> Json::parse(std::string_view text) {
    // The reader would take the mark for a malformed value.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    auto root = std::make_unique<Json>();
    Builder builder(*root);
    // The in-situ reader writes decoded strings over its input, so it needs a copy of its own,
    // ending in a null. The items copy their text out, so the buffer may go afterwards.
    std::string scratch(text);
    rapidjson::InsituStringStream stream(scratch.data());
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    const bool failed = rapidjson::Reader().Parse<kFlags>(stream, builder).IsError();
    return failed ? nullptr : std::move(root);
}

std::unique_ptr<Json> Json::load(const std::string& file) {
    const std::optional<std::string> bytes = Files::instance().read(file);
    std::unique_ptr<Json> document = bytes ? parse(*bytes) : nullptr;
    if (!document)
        Log::error("Json", formatText("%s: %s", file.c_str(), bytes ? "malformed JSON" : "cannot be read"));
    return document;
}

const Json& Json::absent() {
    // Must be handed out by reference: a copy has another address, and exists() would be true for
    // it.
    static const Json s_absent;
    return s_absent;
}

const Json* Json::find(std::string_view key) const {
    if (!isObject())
        return nullptr;
    for (const Json& member : m_children) {
        // Members are compared in document order, so of "Width" and "width" the earlier one is
        // found.
        if (std::ranges::equal(member.m_key, key, {}, lowerAscii, lowerAscii))
            return &member;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = find(key);
    return member ? *member : absent();
}

const Json& Json::at(std::size_t index) const {
    return index < size() ? m_children[index] : absent();
}

bool Json::asBool(bool fallback) const {
    // Any present value other than true, even 1 or "true", gives false and not the fallback.
    return exists() ? m_type == Type::True : fallback;
}

int Json::asInt(int fallback) const {
    return isNumber() ? saturatedInt(m_number) : fallback;
}

float Json::asFloat(float fallback) const {
    return isNumber() ? saturatedFloat(m_number) : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? m_text : std::string(fallback);
}

} // namespace vellora
