// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/xml.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using engine::XmlDocument;
using engine::XmlError;

std::vector<std::string> itemTexts(const XmlDocument& document) {
    std::vector<std::string> texts;
    for (const auto& item : document.elementsByName("item")) texts.push_back(item.innerText());
    return texts;
}

TEST(Xml, ItemsAtAnyDepthComeInDocumentOrder) {
    const XmlDocument document = XmlDocument::parse(
        "<resources>"
        "  <item>Aardvark</item>"
        "  <group><item>Bear</item><deeper><x><item>Camel</item></x></deeper></group>"
        "  <items>not an item</items>"
        "  <item>Dog<item>Eagle</item></item>"
        "</resources>");
    EXPECT_EQ(itemTexts(document),
              (std::vector<std::string>{"Aardvark", "Bear", "Camel", "DogEagle", "Eagle"}));
    EXPECT_TRUE(document.elementsByName("missing").empty());
    EXPECT_EQ(document.elementsByName("group").at(0).name(), "group");
}

TEST(Xml, InnerTextKeepsNestedTextBlanksAndLineBreaksInOrder) {
    const struct {
        const char* xml;
        const char* expected;
    } cases[] = {
        {"<item>Polar <b>bear</b></item>", "Polar bear"},
        {"<item><b>Polar</b> <i>bear</i></item>", "Polar bear"},
        {"<item>  two\n  lines  </item>", "  two\n  lines  "},
        {"<item>a<![CDATA[<raw> & ]]>b</item>", "a<raw> & b"},
        {"<item>Fuchs {{rot}} &amp; &lt;Dachs&gt;</item>", "Fuchs {{rot}} & <Dachs>"},
        {"<item>a<!-- not text -->b<?pi also not?>c</item>", "abc"},
        {"<item>Eisbär 北極熊</item>", "Eisbär 北極熊"},
        {"<item/>", ""},
    };
    for (const auto& c : cases) {
        const XmlDocument document = XmlDocument::parse(c.xml);
        EXPECT_EQ(itemTexts(document), std::vector<std::string>{c.expected}) << c.xml;
    }
}

TEST(Xml, MalformedTextThrowsWithTheFaultsPlace) {
    const char* cases[] = {
        "",
        "   ",
        "just text",
        "<list><item>open</list>",
        "<list><item>never closed</item>",
        "<list/><list/>",
        "<list/>trailing text",
        "<list attr=unquoted/>",
    };
    for (const char* text : cases) {
        EXPECT_THROW(XmlDocument::parse(text), XmlError) << "text: \"" << text << "\"";
    }
    try {
        XmlDocument::parse("<list><item>open</list>");
        FAIL() << "expected an XmlError";
    } catch (const XmlError& error) {
        EXPECT_GT(error.offset(), 0);
        EXPECT_NE(std::string(error.what()).find("offset"), std::string::npos) << error.what();
    }
}

TEST(Xml, LoadsAFileAndReportsAMissingOne) {
    const testutil::TempDir temp;
    const auto path = (temp.path() / "animals_list.xml").string();
    testutil::writeFile(path,
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<list>\n<item>Eisbär</item>\n</list>\n");
    EXPECT_EQ(itemTexts(XmlDocument::loadFile(path)), std::vector<std::string>{"Eisbär"});

    const auto missing = (temp.path() / "missing.xml").string();
    try {
        XmlDocument::loadFile(missing);
        FAIL() << "expected an XmlError";
    } catch (const XmlError& error) {
        EXPECT_EQ(error.offset(), -1);
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
}

TEST(Xml, ElementsStayValidWhenTheDocumentIsMoved) {
    XmlDocument first = XmlDocument::parse("<list><item>kept</item></list>");
    const auto items = first.elementsByName("item");
    const XmlDocument second = std::move(first);
    EXPECT_EQ(items.at(0).innerText(), "kept");
}

}  // namespace
