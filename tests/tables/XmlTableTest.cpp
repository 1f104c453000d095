/*
 * Tests the reading of XML tables and the message table built on them. The tests write small files
 * into a scratch folder, make it the sole search path and then parse by relative name, so the
 * game's own files cannot interfere.
 */
#include "tables/XmlTable.h"

#include "engine/storage/Files.h"
#include "rig/Folders.h"
#include "tables/MessageTemplate.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

class XmlTableTest : public testing::Test {
protected:
    // A failed ASSERT leaves only this function; the calling test is marked as failed but runs on.
    static void provide(const std::string& path, const std::string& text) {
        Files& files = Files::instance();
        files.setSearchPaths({scratchFolder()});
        ASSERT_TRUE(files.createFolder(scratchFolder() + Files::folderOf(path)));
        ASSERT_TRUE(files.write(scratchFolder() + path, text));
    }
};

TEST_F(XmlTableTest, RowsAreKeyedByTheirFirstAttributeAndTheFirstOfAKeyWins) {
    // The table is found although another element stands before it, and that element's rows are
    // ignored. A row's key is the value of its first attribute, whatever that is called, so Id
    // serves as well as Key; a row without attributes is dropped.
    provide("table.xml", R"(<Other><r Key="x"/></Other>
        <XML_TABLE><r Key="b" Text="tea &amp; cake"/><keyless/><r Key="b" Text="later"/><s Id="a"/></XML_TABLE>)");
    XmlTable table;
    table.parse("table.xml");
    ASSERT_NE(table.queryAttribute("b"), nullptr);
    EXPECT_EQ(table.queryAttribute("b")->convertToString("Text"), "tea & cake");
    EXPECT_NE(table.queryAttribute("a"), nullptr);
    EXPECT_EQ(table.queryAttribute("x"), nullptr);
    EXPECT_EQ(table.queryAttributes().size(), 2u);
}

TEST_F(XmlTableTest, AFileThatIsNoTableGivesNoRows) {
    XmlTable table;
    table.parse("absent.xml");
    // One error spoils the whole file: the third text lacks its end tag and the fourth repeats an
    // attribute, so even their readable rows are not given.
    for (const char* text : {"", "<TABLE><r Key='a'/></TABLE>", "<XML_TABLE><r Key='a'/>",
                             "<XML_TABLE><r Key='a' Key='b'/></XML_TABLE>"}) {
        provide("table.xml", text);
        table.parse("table.xml");
        EXPECT_TRUE(table.queryAttributes().empty()) << text;
    }
}

TEST_F(XmlTableTest, ValuesAreReadLeniently) {
    struct Case {
        const char* value;
        int whole;
        float number;
        bool flag;
    };
    // A number is read as far as it goes, so " -4x" gives -4, and 3.7 loses its fraction as a
    // whole number. A flag is set by a number other than 0 or by "true" in small letters.
    const Case cases[] = {{"3.7", 3, 3.7f, true}, {" -4x", -4, -4, true}, {"true", 0, 0, true},
                          {"TRUE", 0, 0, false},  {"0", 0, 0, false},     {"", 0, 0, false}};
    for (const auto& [value, whole, number, flag] : cases) {
        const XmlTableAttributes row{{{"v", value}}};
        EXPECT_EQ(row.convertToInt("v"), whole) << value;
        EXPECT_FLOAT_EQ(row.convertToFloat("v"), number) << value;
        EXPECT_EQ(row.convertToBool("v"), flag) << value;
        EXPECT_FALSE(row.convertToBool("absent"));
    }
}

TEST_F(XmlTableTest, MessagesComeFromTheFileOfTheLanguage) {
    provide("configXml/MessageTemplate.xml", "<XML_TABLE><m Key='hi' Text='Hello'/></XML_TABLE>");
    // The row with No='1' wins although it comes second in the file, so the order of writing does
    // not decide between equal keys.
    provide("configXml/MessageTemplate_French.xml",
            "<XML_TABLE><m No='2' Key='hi' Text='Salut'/><m No='1' Key='hi' Text='Bonjour'/></XML_TABLE>");
    // Neither German nor Korean has a file here, yet German gets the text of the plain file and
    // Korean gets no row.
    const std::pair<LanguageType, const char*> cases[] = {
        {LanguageType::German, "Hello"}, {LanguageType::French, "Bonjour"}, {LanguageType::Korean, "no row"}};
    for (const auto& [language, text] : cases) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        const auto* message = findRow<MessageTemplate>("hi");
        EXPECT_EQ(message ? message->text : "no row", text);
    }
}

} // namespace
} // namespace vellora
