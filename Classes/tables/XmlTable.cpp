/*
 * Reads XML rows into maps of text and converts the values only when asked. The numeric and
 * boolean conversions all start from convertToString, so a missing attribute behaves like an empty
 * one. Several files can be parsed into one table; their rows add up.
 */
#include "tables/XmlTable.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <tinyxml2.h>

#include <cstdlib>

namespace vellora {

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
    return std::atoi(convertToString(name).c_str());
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    return static_cast<float>(std::atof(convertToString(name).c_str()));
}

bool XmlTableAttributes::convertToBool(const std::string& name) const {
    // "2" and "true" are true; "True" and "yes" are not, since they start with no number and
    // differ from the exact word.
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& path) {
    const auto bytes = Files::instance().read(path);
    if (!bytes) {
        Log::warning("XmlTable", path + ": cannot be read");
        return;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS) {
        Log::warning("XmlTable", path + ": " + document.ErrorStr());
        return;
    }
    const tinyxml2::XMLElement* table = document.FirstChildElement("XML_TABLE");
    // A well-formed document with another root adds no rows and logs nothing.
    if (!table) {
        return;
    }
    for (const auto* element = table->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* key = element->FirstAttribute();
        if (!key) {
            continue;
        }
        XmlTableAttributes row;
        // Starts at the key itself, so a row also holds its key as an ordinary attribute.
        for (const auto* attribute = key; attribute; attribute = attribute->Next()) {
            row.values.try_emplace(attribute->Name(), attribute->Value());
        }
        // Leaves an existing row as it is, so files parsed earlier win over later ones.
        m_rows.try_emplace(key->Value(), std::move(row));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
    const auto found = m_rows.find(key);
    // The pointer stays valid while further files are parsed, because a map does not move its
    // elements.
    return found == m_rows.end() ? nullptr : &found->second;
}

} // namespace vellora
