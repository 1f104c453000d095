/*
 * Checks the JSON and property list readers on well-formed and broken text. Good documents are
 * read back value by value, including conversions and the defaults given for what is absent.
 * Broken ones must be refused as a whole, and so must extreme nesting, which would exhaust the
 * stack of a reader that recursed without a limit.
 */
#include "engine/storage/Json.h"
#include "engine/storage/PropertyList.h"

#include <gtest/gtest.h>

#include <climits>

namespace vellora {
namespace {

// Zero or fewer times gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

TEST(Json, KeepsOrderAndFindsTheFirstKeyInAnyCase) {
    const auto document =
        Json::parse(R"({"z": 1, "Name": "first", "name": "second", "list": [[], {"a": "\u516c\n"}]})");
    ASSERT_TRUE(document);
    std::string keys;
    for (const Json& member : *document)
        keys += member.key() + " ";
    EXPECT_EQ(keys, "z Name name list ");
    // Lookup ignores case and takes the first match, so "Name" hides "name", though the loop above
    // still visits both.
    EXPECT_EQ((*document)["NAME"].asString(), "first");
    EXPECT_EQ((*document)["list"].at(1)["a"].asString(), "公\n");
    EXPECT_EQ((*document)["list"].at(1).key(), "");
    EXPECT_EQ((*document)["z"].asCString(), nullptr);
    // Looking into something absent gives another absent value, so a chain of any depth ends in
    // the default.
    EXPECT_EQ((*document)["no"]["such"].at(3)["thing"].asInt(7), 7);
}

TEST(Json, ReadsNumbersAndBooleansStrictly) {
    const auto document = Json::parse("[-2.9, 1e30, 25e-2, 1, \"true\", true, null]");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->at(0).asInt(), -2);
    // A number too large for an int stops at the limit, and fractions are cut off towards zero.
    EXPECT_EQ(document->at(1).asInt(), INT_MAX);
    EXPECT_EQ(document->at(2).asFloat(), 0.25f);
    // The number 1, the string "true" and null are present but not booleans, so they read as false
    // even with a default of true. The default is for absent elements, such as index 99.
    for (const std::size_t notTrue : {3, 4, 6})
        EXPECT_FALSE(document->at(notTrue).asBool(true));
    EXPECT_TRUE(document->at(5).asBool());
    EXPECT_TRUE(document->at(99).asBool(true));
}

TEST(Json, RefusesWhatIsMalformedOrBottomless) {
    const std::string whole = R"({"a": [1.5, "text", {"b": null}]})";
    // The outermost brace closes only with the last character, so every shorter piece is
    // incomplete.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(Json::parse(whole.substr(0, length))) << length;
    for (const std::string& text : {std::string("{} x"), std::string("[1,]"), std::string("[1e99999999999]"),
                                    std::string("[1e-99999999999x]"), repeated("[", 100000) + repeated("]", 100000)})
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
}

TEST(PropertyList, ReadsEveryKindAndConvertsScalars) {
    const Value root = PropertyList::parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>points</key><array><string>{1,2}&amp;</string><string/></array>
        <key>count</key><integer> 12 </integer>  <key>life</key><real>-0.5</real>
        <key>loose</key><string>2.5</string>     <key>on</key><true/>
    </dict></plist>)");
    // The self-closed string counts as an element, an empty one.
    ASSERT_EQ(root["points"].asArray().size(), 2u);
    EXPECT_EQ(root["points"].asArray()[0].asString(), "{1,2}&");
    // The blanks around the number are dropped, and it can be read as text.
    EXPECT_EQ(root["count"].asString(), "12");
    EXPECT_EQ(root["life"].asFloat(), -0.5f);
    EXPECT_EQ(root["loose"].asFloat(), 2.5f);
    EXPECT_TRUE(root["on"].asBool());
    // Case matters here, unlike in Json: "Count" is absent, and so is anything below it.
    EXPECT_EQ(root["Count"]["below"].asInt(3), 3);
}

TEST(PropertyList, RefusesWhatIsMalformedOrBottomless) {
    // In turn: no value at all, a key without a value, a value without a key, a number that is
    // none, an unclosed array and extreme nesting.
    for (const std::string& body :
         {std::string(), std::string("<dict><key>a</key></dict>"), std::string("<dict><real>1</real><true/></dict>"),
          std::string("<array><real>x</real></array>"), std::string("<array><string>"),
          repeated("<array>", 100000) + repeated("</array>", 100000)})
        EXPECT_TRUE(PropertyList::parse("<plist>" + body + "</plist>").isNull()) << body.substr(0, 40);
    EXPECT_TRUE(PropertyList::parse({}).isNull());
}

} // namespace
} // namespace vellora
