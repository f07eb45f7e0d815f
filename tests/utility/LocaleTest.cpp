#include "utility/locale/Locale.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "text/pvString.h"
#include "utility/locale/LocaleContentHandler.h"
#include "utility/xml/SAXReader.h"

namespace Vexal {
namespace {

using Messages = std::vector<LocaleContentHandler::Message>;

class Catalogue : public testing::Test {
 protected:
  std::wstring Write(const std::string& content) {
    return pvString(folder.Write("grüße.xml", "<any>" + content + "</any>").c_str()).to_utf16();
  }

  LocaleContentHandler Collect(const std::string& content, const std::wstring& filter = L"") {
    LocaleContentHandler handler(filter);
    SAXReader reader;
    EXPECT_TRUE(reader.initialize());
    reader.setContentHandler(&handler);
    EXPECT_TRUE(reader.parseFile(Write(content)));
    return handler;
  }

  support::TempFolder folder;
};

TEST_F(Catalogue, CollectsMessagesInOrder) {
  const std::pair<std::string, Messages> cases[] = {
      {R"(<message name='a\nb'>Say \"hi\"\n\t\</message>)", {{"a\nb", L"Say \"hi\"\n\\t\\"}}},
      {"<message name='é'>&lt;&#x1F600;</message>", {{"é", L"<\xD83D\xDE00"}}},
      {"<message name='a'>x<b>y</b>z</message>", {{"a", L"yz"}}},
      {"<message name='a'>1</message><message>2</message>", {{"a", L"1"}, {"a", L"2"}}},
      {"<message name='a'/><message name=''>2</message>", {{"a", L""}}},
      {"<message Name='a'>1</message><Message name='b'>2</Message>", {}},
      {"<p:message xmlns:p='u' p:name='a'>1</p:message>", {{"a", L"1"}}},
  };
  for (const auto& [content, messages] : cases)
    EXPECT_EQ(Collect(content).getMessages(), messages) << content;
}

TEST_F(Catalogue, TakesNamesOnlyFromTheFilteredNamespace) {
  const char* content = "<message name='a'>1</message><message xmlns='u' name='b'>2</message>";
  EXPECT_EQ(Collect(content, L"u").getMessages(), (Messages{{"b", L"2"}}));
}

TEST_F(Catalogue, KeepsTheLastOfEachHeadingUnescaped) {
  const LocaleContentHandler handler = Collect(
      R"(<meta>old</meta><description>d\n</description><country>c</country><meta>m</meta>)");
  EXPECT_EQ(handler.getDescription(), L"d\\n");
  EXPECT_EQ(handler.getCountry(), L"c");
  EXPECT_EQ(handler.getMeta(), L"m");
}

TEST_F(Catalogue, FillsALocaleWithTheFirstTextOfEachKnownMessage) {
  const LocaleManager manager({"absent", "greeting", "beyond"});
  const Locale locale(manager, L"de", Write(R"(<message name='unknown'>?</message>
                               <message name='greeting'>Hello\nWorld</message>
                               <message name='greeting'>again</message>)"));
  const std::wstring* greeting = locale.findText(manager.findMessage("greeting"));
  ASSERT_TRUE(greeting);
  EXPECT_EQ(*greeting, L"Hello\nWorld");
  for (const char* name : {"absent", "beyond", "unknown"})
    EXPECT_FALSE(locale.findText(manager.findMessage(name))) << name;
}

TEST_F(Catalogue, FailsTheLocaleWhenItCannotBeRead) {
  for (const std::wstring& path : {Write("<open>"), Write("<open>") + L".missing"})
    EXPECT_THROW(Locale(LocaleManager::instance(), L"de", path), DOM::SAXParseException);
}

TEST(LocaleManager, StartsInEnglishWithoutMessages) {
  EXPECT_EQ(LocaleManager::instance().getCurrentLanguage(), L"en");
  EXPECT_FALSE(LocaleManager::instance().findMessage("greeting").isValid());
}

}  // namespace
}  // namespace Vexal
