/*
 * Turns an XML property list into a tree of Value objects. `load` fetches the bytes and hands them
 * to `parse`, which checks the document and enters `readValue`; that method and the two container
 * readers call each other down the tree. A malformed element makes its container null, and so on
 * up, so a caller gets the whole tree or a null value.
 */
#include "engine/storage/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Numbers.h"

#include <tinyxml2.h>

namespace vellora {

namespace {

using Element = tinyxml2::XMLElement;

// The XML parser refuses deep nesting, which bounds this recursion. A null result means "malformed".
Value readValue(const Element& element);

std::string textOf(const Element& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

// No valid element reads as null, so a null entry means that something below was malformed; an
// empty array is a valid value.
Value readArray(const Element& array) {
    Value::Array elements;
    for (const Element* child = array.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (elements.emplace_back(readValue(*child)).isNull())
            return {};
    }
    return Value(std::move(elements));
}

Value readDictionary(const Element& dictionary) {
    Value::Dictionary members;
    // Keys and values are siblings in turn, so each round moves on by two; a key without a value,
    // or another element in its place, spoils the dictionary.
    for (const Element* key = dictionary.FirstChildElement(); key;) {
        const Element* content = key->NextSiblingElement();
        const Value value = content && std::string_view(key->Name()) == "key" ? readValue(*content) : Value();
        if (value.isNull())
            return {};
        // A repeated key keeps its last value.
        members[textOf(*key)] = value;
        key = content->NextSiblingElement();
    }
    return Value(std::move(members));
}

Value readValue(const Element& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict")
        return readDictionary(element);
    if (kind == "array")
        return readArray(element);
    if (kind == "string")
        return Value(textOf(element));
    if (kind == "true" || kind == "false")
        return Value(kind == "true");

    const std::optional<double> number = parseNumber(textOf(element));
    // An `integer` that spells 3.7 gives 3. Text that is no number, and elements of other kinds,
    // end in the null value below.
    if (number && kind == "integer")
        return Value(saturatedInt(*number));
    if (number && kind == "real")
        return Value(*number);
    return {};
}

} // namespace

Value PropertyList::parse(std::string_view text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return {};
    const Element* list = document.FirstChildElement("plist");
    const Element* root = list ? list->FirstChildElement() : nullptr;
    return root ? readValue(*root) : Value();
}

Value PropertyList::load(const std::string& file) {
    const std::optional<std::string> bytes = Files::instance().read(file);
    Value root = bytes ? parse(*bytes) : Value();
    if (root.isNull())
        Log::error("PropertyList",
                   formatText("%s: %s", file.c_str(), bytes ? "malformed property list" : "cannot be read"));
    return root;
}

} // namespace vellora
