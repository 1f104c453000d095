/*
 * Fills the message table from the XML file for the current language, taking each row's Key and
 * Text.
 */
#include "tables/MessageTemplate.h"

#include "tables/XmlTable.h"

namespace vellora {

void MessageTemplate::InitData() {
    using Table = ConfigDataTemplateXml<MessageTemplate>;
    if (!Table::beginBuild()) {
        return;
    }
    const std::string& language = Table::lastLoadLanguage();
    // French reads MessageTemplate_French.xml; a language outside these three, such as German,
    // reads the plain MessageTemplate.xml.
    const bool isTranslated = language == "Chinese" || language == "French" || language == "Korean";
    XmlTable file;
    file.parse("configXml/MessageTemplate" + (isTranslated ? "_" + language : "") + ".xml");
    for (const auto& [key, row] : file.queryAttributes()) {
        Table::add({row.convertToString("Key"), row.convertToString("Text")});
    }
}

} // namespace vellora
