/*
 * Checks how path texts are normalised, split, joined and turned into the native encoding. Cases
 * built through pvPath start from the normal form, while those that join a pvPathText directly
 * work on the text as given. Tables pair an input with its expected text, and the input goes into
 * the failure message.
 */
#include <gtest/gtest.h>

#include "files/pvPath.h"

namespace {

struct Case {
  const char* text;
  const char* expected;
};

// Two leading separators mark a server root and survive while later runs shrink to one, so "////a"
// becomes "///a". Dot segments stay unresolved.
TEST(Path, NormalisesSeparatorsAndKeepsTheRoot) {
  for (auto [text, expected] : {Case{"", "."},
                                {"C:\\dir\\sub\\", "C:/dir/sub"},
                                {"a//b///c/", "a/b/c"},
                                {"\\\\server//share/", "//server/share"},
                                {"/", "/"},
                                {"C:///", "C:/"},
                                {"C:", "C:"},
                                {"////a", "///a"},
                                {"././x/../y", "././x/../y"}})
    EXPECT_EQ(pvPath(text).str(), expected) << text;
}

TEST(Path, TheParentStopsAtTheRoot) {
  for (auto [text, expected] : {Case{"", "."},
                                {".", "."},
                                {"name", "."},
                                {"a/b", "a"},
                                {"/", "/"},
                                {"/a", "/"},
                                {"/a/b", "/a"},
                                {"C:/a", "C:/"},
                                {"C:/a/b", "C:/a"},
                                {"//server", "//"},
                                {"//server/share", "//server"}})
    EXPECT_EQ(pvPath(pvPathText(text)).parent().str(), expected) << text;
}

TEST(Path, NamesTheFileAndItsStem) {
  for (auto [text, expected] : {Case{"C:/", "C:/"}, {"a/b.txt", "b.txt"}, {"b.txt", "b.txt"}})
    EXPECT_EQ(pvPathText(text).file_name().str(), expected) << text;
  // Only the last dot of the last segment ends the stem: "b.tar.gz" gives "b.tar", ".hidden" gives
  // nothing, and the dot in folder "a.b" does not count.
  for (auto [text, expected] : {Case{"a/b.tar.gz", "b.tar"}, {"a/.hidden", ""}, {"a.b/c", "c"}})
    EXPECT_EQ(pvPath(text).stem(), expected) << text;
}

TEST(Path, JoinsWithOneSeparatorAndIgnoresTheRootOfTheName) {
  // An empty left side still gets its separator, which makes the result rooted.
  for (auto [text, expected] : {Case{"a", "a/x"}, {"a/", "a/x"}, {"C:/", "C:/x"}, {"", "/x"}})
    EXPECT_EQ(pvPathText(text).join("x").str(), expected) << text;
  EXPECT_EQ(pvPath("a").join_path(pvPathText("/x\\y")).str(), "a/x/y");
}

TEST(Path, KnowsASingleName) {
  EXPECT_TRUE(pvPathText("name").is_single_name());
  for (const pvPathText& text : {pvPathText("a/b"), pvPathText(""), pvPathText::normalise("name")})
    EXPECT_FALSE(text.is_single_name()) << text.str();
}

TEST(Path, RecordsThatItCannotBeNarrowed) {
  const pvPath plain("a\\b");
  EXPECT_TRUE(plain.is_native_valid());
  EXPECT_EQ(plain.native().view(), "a/b");

  // The Unicode text stays intact when narrowing fails. The native form then holds an error text
  // instead of a path, so is_native_valid has to be asked first.
  const pvPath foreign = plain.join(pvPathText("工具"));
  EXPECT_EQ(foreign.str(), "a/b/工具");
  EXPECT_FALSE(foreign.is_native_valid());
  EXPECT_EQ(foreign.native().view(), "Failed to convert string to MB");
  EXPECT_FALSE(pvPath().is_native_valid());
}

}  // namespace
