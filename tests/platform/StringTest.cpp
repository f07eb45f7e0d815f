/*
 * Checks the Unicode string class, its conversions to and from UTF-8, UTF-16 and the C runtime's
 * encoding, and the converter that works on raw buffers. The two report bad input differently: a
 * string takes an error text as its content and sets a status, while the converter puts a question
 * mark for the fault and goes on. Lengths and positions in a string count code points, not bytes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "text/pvString.h"
#include "text/pvStringCRTEncoding.h"
#include "text/pvUTFConverter.h"

namespace {

// Where the C runtime has it, a code page in which a lone lead byte is no character. Elsewhere the
// "C" locale stays, which takes no byte above 0x7F.
class MultibyteCodePage {
 public:
  // Copies the locale name at once, because a later setlocale call may overwrite the text it
  // points to. The destructor needs it to restore the locale for the tests that follow.
  MultibyteCodePage() : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    std::setlocale(LC_CTYPE, ".932");
  }
  ~MultibyteCodePage() { std::setlocale(LC_CTYPE, previous_.c_str()); }

 private:
  std::string previous_;
};

TEST(String, TellsNoValueFromTheEmptyText) {
  const pvString none(static_cast<const wchar_t*>(nullptr));
  EXPECT_TRUE(none.is_null() && none.empty());
  EXPECT_EQ(none.utf8(), nullptr);
  EXPECT_EQ(none.utf16(), nullptr);
  EXPECT_EQ(none, pvString());
  EXPECT_NE(none, "");
  // Operations on no value yield the empty text, which the checks above tell apart from no value.
  for (const pvString& made :
       {none + none, none.substr_from(none.begin()), none.replace_all("a", "b")})
    EXPECT_EQ(made, "");
}

TEST(String, EncodesTheBoundariesOfEachLength) {
  // Holds the first and last code points around each change of length. They take 1, 2, 2, 3, 3, 4
  // and 4 bytes in UTF-8; in UTF-16 the last two need a surrogate pair each, which makes 9 units.
  const pvString text(U"\x7F\x80\u07FF\u0800\uFFFF\U00010000\U0010FFFF");
  const std::string utf8 =
      "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
  const std::wstring utf16 = L"\x7F\x80\x7FF\x800\xFFFF\xD800\xDC00\xDBFF\xDFFF";
  EXPECT_EQ(text.length(), 7u);
  EXPECT_EQ(text.utf8(), utf8);
  EXPECT_EQ(text.utf16(), utf16);
  EXPECT_EQ(pvString(utf8.c_str()), text);
  EXPECT_EQ(pvString(utf16.c_str()), text);
}

TEST(String, HoldsAnErrorTextForIllFormedInput) {
  auto status = pvTextStatus::Valid;
  // Resets the status after each check, so the next conversion has to set Failed itself. A copy
  // reports Valid: it holds the error text as ordinary text.
  const auto expectFailure = [&](const pvString& text, const char* error) {
    EXPECT_EQ(text, error);
    EXPECT_EQ(text.status(), pvTextStatus::Failed);
    EXPECT_EQ(std::exchange(status, pvTextStatus::Valid), pvTextStatus::Failed);
    EXPECT_EQ(pvString(text).status(), pvTextStatus::Valid);
  };
  // In order: a cut sequence, a stray continuation byte, overlong forms of U+0000, U+07FF and
  // U+FFFF, an encoded surrogate, a value above U+10FFFF, a five-byte form, and a lead byte
  // followed by a plain character.
  for (const char* bytes : {"a\xC3", "\x80", "\xC0\x80", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF",
                            "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xC3("})
    expectFailure({pvString::Utf8{}, bytes, status},
                  "Failed to construct string from UTF8 string.");
  for (const wchar_t* units : {L"a\xD83D", L"\xDE00", L"\xD83Dz", L"\xD83D\xD83D"})
    expectFailure({pvString::Utf16{}, units, status},
                  "Failed to construct string from UTF16 string.");
  // The brace and the tilde are ASCII but still refused, so this constructor takes a narrower set
  // than its name says.
  for (const char* bytes : {"a{b", "~", "é", "\xFF"})
    expectFailure({pvString::Ascii{}, bytes, status},
                  "Error: this string contains unsafe/non-ASCII characters.");
  {
    const MultibyteCodePage codePage;
    expectFailure(pvStringCRTEncoding::instance().from_multibyte("a\x81", status),
                  "Failed to construct string from MB string.");
  }
  EXPECT_EQ(pvString(pvString::Ascii{}, "a_b-1.z", status), "a_b-1.z");
  EXPECT_EQ(status, pvTextStatus::Valid);
}

TEST(String, EndsAtTheFirstNul) {
  // Starts as Failed, so the Valid expected below must have been written by the conversion.
  auto status = pvTextStatus::Failed;
  EXPECT_EQ(pvString(std::u32string_view(U"ab\0c", 4)), "ab");
  EXPECT_EQ(pvString(pvString::Utf32{}, U"ab\0c", status), "ab");
  EXPECT_EQ(status, pvTextStatus::Valid);
}

TEST(String, CopiesShareTheTextAndAssignmentDropsTheCachedForms) {
  pvString text = "one";
  const pvString copy = text;
  EXPECT_EQ(copy.data(), text.data());
  // Compares addresses, not contents: the second call has to return the cached form.
  EXPECT_EQ(text.utf8(), text.utf8());
  // Source and destination are the same object here, and the UTF-8 form cached above must not
  // survive the change.
  text += text;
  EXPECT_STREQ(text.utf8(), "oneone");
  EXPECT_EQ(copy, "one");
}

TEST(String, SearchesFromBothEnds) {
  struct Case {
    const char* needle;
    int64_t first, last;
  };
  const pvString text = "aébaé";
  // Positions are code points: the text has 5, though 7 bytes in UTF-8. A needle that is not found
  // gives the end, 5, and the empty needle gives 0 from either side.
  for (auto [needle, first, last] :
       {Case{"aé", 0, 3}, {"b", 2, 2}, {"", 0, 0}, {"x", 5, 5}, {"aébaéb", 5, 5}}) {
    EXPECT_EQ(text.find(needle) - text.begin(), first) << needle;
    EXPECT_EQ(text.rfind(needle) - text.begin(), last) << needle;
  }
  EXPECT_TRUE(text.starts_with("aéb") && !text.ends_with("aéb") && text.ends_with("baé"));
  // The empty needle matches even at 9, beyond the end, where a non-empty one must fail without
  // reading there.
  EXPECT_TRUE(text.matches_at("ba", 2) && text.matches_at("", 9));
  EXPECT_FALSE(text.matches_at("ba", 1) || text.matches_at("éb", 4) || text.matches_at("a", 9));
  EXPECT_EQ(text.substr(text.begin() + 1, text.end() + -1), "éba");
}

TEST(String, ReplacesFromTheLeftWithoutOverlap) {
  EXPECT_EQ(pvString("a//b//").replace_all("//", "/"), "a/b/");
  // The match at 0 uses up two letters and the third stands alone. Inserted text is not searched
  // again, or the next case would never end.
  EXPECT_EQ(pvString("aaa").replace_all("aa", "b"), "ba");
  EXPECT_EQ(pvString("aa").replace_all("a", "aa"), "aaaa");
  EXPECT_EQ(pvString("aa").replace_all("", "b"), "aa");
}

TEST(UTFConverter, MarksEachFaultOnceAndGoesOn) {
  pvUTFConverter converter;
  char32_t out[8] = {};
  // The two stray bytes share one mark and the cut sequence gets another, giving four characters;
  // the terminator makes 5.
  EXPECT_EQ(converter.utf8_to_utf32("\x80\x80x\xE2\x82y", 6, out, 8), 5u);
  EXPECT_EQ(std::u32string(out), U"?x?y");
  EXPECT_EQ(converter.utf16_to_utf32(L"\xDC00\xDC00\xD800z", 4, out, 8), 4u);
  EXPECT_EQ(std::u32string(out), U"??z");
  EXPECT_FALSE(converter.ok());
}

TEST(UTFConverter, CountsTheTerminatorOnceAndStaysInsideTheDestination) {
  pvUTFConverter converter;
  std::string out = "####";
  // After "a" two bytes are left and the euro sign needs three, so a mark takes its place. "b"
  // fills the buffer, no terminator is written, and the last "#" shows that nothing went past the
  // end.
  EXPECT_EQ(converter.utf32_to_utf8(U"a€bc", 4, out.data(), 3), 3u);
  EXPECT_EQ(out, "a?b#");
  EXPECT_FALSE(converter.ok());

  // A null destination only measures. The euro sign needs 3 bytes plus a terminator; a source
  // length of 2 already includes the terminator, so the result stays 4.
  EXPECT_EQ(converter.utf32_to_utf8(U"", 0, nullptr, 0), 1u);
  EXPECT_EQ(converter.utf32_to_utf8(U"€", 1, nullptr, 0), 4u);
  EXPECT_EQ(converter.utf32_to_utf8(U"€", 2, nullptr, 0), 4u);
  EXPECT_TRUE(converter.ok());
}

}  // namespace
