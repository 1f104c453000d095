#pragma once

#include <map>
#include <string>

namespace vellora {

/// One row of an XML table: its attributes by name.
struct XmlTableAttributes {
    std::map<std::string, std::string> values;

    /// The value, or "" when the row has no such attribute.
    std::string convertToString(const std::string& name) const;
    /// The whole number that the value starts with, or 0.
    int convertToInt(const std::string& name) const;
    /// The number that the value starts with, or 0.
    float convertToFloat(const std::string& name) const;
    /// True for "true" and for a whole number other than 0.
    bool convertToBool(const std::string& name) const;
};

/// The children of a file's XML_TABLE element, each keyed by the value of its first attribute.
class XmlTable {
public:
    virtual ~XmlTable() = default;

    /// Adds the file's rows, the first of each key winning; a missing or malformed file adds none and is logged.
    void parse(const std::string& path);
    /// Every row, in key order.
    const std::map<std::string, XmlTableAttributes>& queryAttributes() const { return m_rows; }
    /// The row with that key, or null.
    const XmlTableAttributes* queryAttribute(const std::string& key) const;

private:
    std::map<std::string, XmlTableAttributes> m_rows;
};

} // namespace vellora
