#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/TempFolder.h"
#include "zxaPlatform.h"

namespace {

const qdnDocumentFactory& Factory() { return *zxaPlatform::Instance().GetDocumentFactory(); }

// The node alone keeps its document alive.
qdnNode Parse(std::string_view text) {
  const auto roots = Factory().parse(pvByteArray(text), {})->roots();
  roots->next();
  return roots->current();
}

std::string Compact(const qdnNode& node) { return std::string(node.to_bytes().view()); }

std::string Pretty(const qdnDocument& document) {
  pvByteArray bytes;
  return Factory().to_bytes(document, bytes) ? std::string(bytes.view()) : "refused";
}

std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
    return "";
  } catch (const qdnException& error) {
    return error.message().data();
  }
}

std::string ParseFailure(std::string_view text) {
  return FailureOf([&] { Parse(text); });
}

TEST(JsonParser, NamesTheFaultAndItsOffset) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "The document is empty. Offset: 0"},
      {"   ", "The document is empty. Offset: 3"},
      {"{} x", "The document root must not follow by other values. Offset: 3"},
      {"\xEF\xBB\xBF{} x", "The document root must not follow by other values. Offset: 6"},
      {"[1,]", "Invalid value. Offset: 3"},
      {"/**/1", "Invalid value. Offset: 0"},
      {"NaN", "Invalid value. Offset: 0"},
      {R"({"a":1,})", "Missing a name for object member. Offset: 7"},
      {R"({"a"1})", "Missing a colon after a name of object member. Offset: 4"},
      {R"({"a":1)", "Missing a comma or '}' after an object member. Offset: 6"},
      {"[1", "Missing a comma or ']' after an array element. Offset: 2"},
      {R"("\u12g4")", "Incorrect hex digit after \\u escape in string. Offset: 1"},
      {R"("\uD800")", "The surrogate pair in string is invalid. Offset: 1"},
      {R"("\uDC00")", "The surrogate pair in string is invalid. Offset: 8"},
      {R"("\q")", "Invalid escape character in string. Offset: 1"},
      {"\"a", "Missing a closing quotation mark in string. Offset: 2"},
      {"\"a\xFF\"", "Invalid encoding in string. Offset: 2"},
      {"1e309", "Number too big to be stored in double. Offset: 0"},
      {"[-2e308]", "Number too big to be stored in double. Offset: 1"},
      {"1.", "Missing fraction part in number. Offset: 2"},
      {"1e", "Missing exponent in number. Offset: 2"},
      {"\xBB{}", ""},
      {"\xEF{}", ""},
  };
  for (auto [text, failure] : cases) EXPECT_EQ(ParseFailure(text), failure) << text;
}

TEST(JsonParser, LimitsTheNesting) {
  const std::string deepest = std::string(256, '[') + std::string(255, ']') + ",[]]";
  EXPECT_EQ(Compact(Parse(deepest)), deepest);
  EXPECT_EQ(ParseFailure(std::string(1'000'000, '[')), "Parsing was terminated. Offset: 257");

  std::string objects;
  for (int i = 0; i < 257; ++i) objects += R"({"a":)";
  EXPECT_EQ(ParseFailure(objects), "Parsing was terminated. Offset: 1281");
}

TEST(JsonParser, SurvivesEveryCutAndEveryChangedByte) {
  const std::string text = R"({"é😀":[-1.5e-3,18446744073709551615,true,null,"\uD83D\uDE00\n"]})";
  for (std::size_t at = 0; at < text.size(); ++at) {
    EXPECT_NE(ParseFailure(text.substr(0, at)), "") << at;
    std::string changed = text;
    for (int byte = 0; byte < 256; ++byte) {
      changed[at] = static_cast<char>(byte);
      if (!ParseFailure(changed).empty()) continue;
      EXPECT_EQ(ParseFailure(Compact(Parse(changed))), "") << changed;
    }
  }
}

TEST(JsonParser, ReadsNumbersAtTheEdgesOfTheRange) {
  const std::string zeros(400, '0');
  const std::pair<std::string, double> cases[] = {
      {"1.7e308", 1.7e308},
      {"1e-320", 1e-320},
      {"1e-400", 0},
      {"1E-00000000000002", 0.01},
      {"1e-99999999999999999999", 0},
      {"0.00000000000000000001e-2147483639", 0},
      {"0." + zeros + "1", 0},
      {"0." + zeros + "1e401", 1},
      {"100000000000000000000", 1e20},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Parse(text).get_double(), value) << text;
  EXPECT_EQ(Parse(R"("\"1e-2147483639")").get_string(), "\"1e-2147483639");
}

TEST(JsonNode, TruncatesDoublesAndSaturates) {
  struct Case {
    const char* text;
    int32_t narrow;
    int64_t wide;
  };
  for (auto [text, narrow, wide] : {Case{"2.9", 2, 2},
                                    {"-2.9", -2, -2},
                                    {"4294967296", 0, 4294967296},
                                    {"9223372036854775807", -1, INT64_MAX},
                                    {"3e9", INT32_MAX, 3000000000},
                                    {"9223372036854775808.0", INT32_MAX, INT64_MAX},
                                    {"-1e300", INT32_MIN, INT64_MIN}}) {
    EXPECT_EQ(Parse(text).rep()->get_int(), narrow) << text;
    EXPECT_EQ(Parse(text).get_int64(), wide) << text;
  }
  EXPECT_EQ(Parse("-3").get_double(), -3.0);
  EXPECT_TRUE(Parse("18446744073709551615").rep()->is_integer());
  EXPECT_TRUE(Parse("2.0").rep()->is_double() && !Parse("2.0").rep()->is_integer());
}

TEST(JsonNode, RefusesWhatAValueIsNotAndStaysUnchanged) {
  struct Case {
    const char* text;
    void (*action)(qdnNodeRep&);
    const char* failure;
  };
  constexpr const char* kHuge = "18446744073709551615";
  const Case cases[] = {
      {"1", [](auto& v) { v.get_bool(); }, "Should be a bool"},
      {"1", [](auto& v) { v.get_string(); }, "Should be a string."},
      {"\"3\"", [](auto& v) { v.get_int(); }, "Should be a number."},
      {"true", [](auto& v) { v.get_int64(); }, "Should be an int."},
      {"null", [](auto& v) { v.get_double(); }, "Should be a double."},
      {kHuge, [](auto& v) { v.get_int(); }, "Value should be a number."},
      {kHuge, [](auto& v) { v.get_int64(); }, "Value should be a number."},
      {kHuge, [](auto& v) { v.get_double(); }, "Value should be a number."},
      {"[]", [](auto& v) { v.has_field("a"); }, "Should be an object"},
      {"[]", [](auto& v) { v.get_field("a"); }, "Should be an object"},
      {"[]", [](auto& v) { v.fields(); }, "Should be an object"},
      {"[]", [](auto& v) { v.set_field("a", Parse("1")); }, "Should be an object."},
      {R"({"ab":1})", [](auto& v) { v.field("a"); }, "Should have field"},
      {R"({"ab":1})", [](auto& v) { v.remove_field("a"); }, "Should have field"},
      {"{}", [](auto& v) { v.get_at(0); }, "Should be an array."},
      {"[1]", [](auto& v) { v.at(1); }, "Index should be within bounds."},
      {"[1]", [](auto& v) { v.set_at(1, Parse("2")); }, "Index should be within bounds."},
      {"[1]", [](auto& v) { v.remove_at(uint64_t{1} << 32); }, "Index should be within bounds."},
  };
  for (const Case& test : cases) {
    const qdnNode node = Parse(test.text);
    EXPECT_EQ(FailureOf([&] { test.action(*node.rep()); }), test.failure) << test.text;
    EXPECT_EQ(Compact(node), test.text);
  }
}

TEST(JsonNode, ReadsUnicodeButFindsOnlyPlainNarrowKeys) {
  const qdnNode node = Parse(R"({"é":"\uD83D\uDE00€\u0000cut","":1})");
  EXPECT_EQ(node.rep()->get_field("é").get_string(), "😀€");
  EXPECT_FALSE(node.has_field("é"));
  EXPECT_TRUE(node.rep()->has_field(pvString()));
}

TEST(JsonNode, EditsInPlaceKeepsTheOrderAndStoresCopies) {
  qdnNode node = Parse(R"({"a":1,"b":2,"c":[1,2,3],"d":4})");
  const qdnNode list = node.get_field("c");
  list.rep()->remove_at(0);
  list.rep()->set_at(1, list);
  node.set_field("a", list);
  list.rep()->set_at(0, Parse(R"("from another document")"));
  node.rep()->remove_field("b");
  node.set_field("e", Parse("null"));
  EXPECT_EQ(Compact(node), R"({"a":[2,[2,3]],"c":["from another document",[2,3]],"d":4,"e":null})");

  node = node.get_field("a");
  EXPECT_EQ(node.size(), 2u);
}

TEST(JsonIterator, StartsOverAfterTheEndAndClonesItsPosition) {
  auto fields = Parse(R"({"b":1,"a":2})").rep()->fields();
  EXPECT_TRUE(fields->at_end());
  ASSERT_TRUE(fields->next());
  const auto clone = fields->clone();
  std::string keys;
  for (int i = 0; i < 4; ++i) keys += fields->next() ? fields->current().first.utf8() : "|";
  EXPECT_EQ(keys, "a|ba");

  fields.reset();
  EXPECT_EQ(clone->current().second.get_int64(), 1);
  clone->reset();
  EXPECT_TRUE(clone->at_end());
  EXPECT_FALSE(Parse("{}").rep()->fields()->next());
}

TEST(JsonDocument, CreatesEveryKindOfValue) {
  const auto document = Factory().create_document();
  const std::pair<qdnNode, const char*> cases[] = {
      {document->create_null(), "null"},
      {document->create_uint(UINT32_MAX), "4294967295"},
      {document->create_int(-1), "-1"},
      {document->create_int64(INT64_MIN), "-9223372036854775808"},
      {document->create_double(0.1), "0.1"},
      {document->create_string("\"😀"), R"("\"😀")"},
      {document->create_string(pvString()), R"("")"},
      {document->create_bool(true), "true"},
      {document->create_object(), "{}"},
      {document->create_array(3), "[null,null,null]"},
      {document->import_node(Parse(R"({"a long key":["a long text"]})")),
       R"({"a long key":["a long text"]})"},
  };
  for (const auto& [node, text] : cases) EXPECT_EQ(Compact(node), text);
}

TEST(JsonDocument, WritesOneRootAloneAndOthersAsAnArray) {
  const auto document = Factory().create_document();
  EXPECT_EQ(Pretty(*document), "[]");
  document->add_root(Parse(R"({"a":1})"));
  EXPECT_EQ(Pretty(*document), "{\n    \"a\": 1\n}");
  document->add_root(Parse("2"));
  EXPECT_EQ(Pretty(*document), "[\n    {\n        \"a\": 1\n    },\n    2\n]");

  pvByteArray bytes;
  EXPECT_TRUE(Factory().qdnDocumentFactory::to_bytes(*document, bytes));
  EXPECT_EQ(bytes.view(), R"({"a":1}2)");
}

TEST(JsonDocument, WritesAFileOnlyWhenItHoldsJson) {
  const support::TempFolder folder;
  const auto to = [&](const char* name) {
    const zxaPlatform& platform = zxaPlatform::Instance();
    return qdnFileDestination{platform.GetFileOperations(),
                              platform.MakePathFromUTF8(folder.Path(name))};
  };
  const auto document = Factory().parse(pvByteArray("true"), {});
  EXPECT_TRUE(Factory().write_file(*document, to("a.json")));
  EXPECT_EQ(FailureOf([&] { Factory().write_file(*document, to("missing/a.json")); }),
            "Error writing file");

  const qdnNode notANumber = document->create_double(std::nan(""));
  document->add_root(notANumber);
  EXPECT_EQ(FailureOf([&] { notANumber.to_bytes(); }), "Value should be a number.");
  EXPECT_FALSE(Factory().write_file(*document, to("a.json")));
  EXPECT_EQ(folder.Read("a.json"), "true");
}

}  // namespace
