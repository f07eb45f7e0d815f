/*
 * Checks small value types: a shared multibyte string, a status that tracks whether it was looked
 * at, and a byte array that may hold any byte.
 */
#include <gtest/gtest.h>

#include <optional>

#include "files/pvByteArray.h"
#include "system/pvStatus.h"
#include "text/pvMBString.h"

namespace {

TEST(MBString, AWriteNeverReachesAnotherHolder) {
  const char* const literal = "text";
  // One original points at the literal itself, so a write has to copy first or it would change the
  // literal.
  for (const pvMBString& original : {pvMBString::from_literal(literal), pvMBString(literal)}) {
    pvMBString written = original;
    pvMBString grown = original;
    EXPECT_EQ(written.data(), original.data());
    written[0] = 'n';
    // Appending a string to itself must read the old text before its buffer is replaced.
    grown.append(grown);
    EXPECT_STREQ(written.data(), "next");
    EXPECT_STREQ(grown.data(), "texttext");
    EXPECT_STREQ(original.data(), "text");
  }
  EXPECT_EQ(pvMBString::from_literal(literal).data(), literal);
}

TEST(MBString, OutlivesItsFirstHolder) {
  std::optional<pvMBString> first("text");
  pvMBString second = "other";
  second = *first;
  first.reset();
  const pvMBString& same = second;
  // Self-assignment must not release the text, whose first holder is already gone.
  second = same;
  EXPECT_STREQ(second.data(), "text");
}

TEST(MBString, AppendsEmptyTextsAndSignedNumbers) {
  EXPECT_EQ((pvMBString() + pvMBString()).data(), nullptr);
  EXPECT_STREQ((pvMBString("") + pvMBString()).data(), "");
  EXPECT_STREQ((pvMBString() + "" + "a" + "" + "b").data(), "ab");
  // The number is written as signed 32-bit, so UINT32_MAX appears as -1.
  EXPECT_STREQ(pvMBString("x").append_unsigned(42).append_unsigned(UINT32_MAX).data(), "x42-1");
}

TEST(Status, CopyingOrReadingChecksIt) {
  const pvStatus source(pvStatus::kFailure);
  // Copying passes the duty to check on to the copy, and reading ok() then fulfils it.
  const pvStatus copy = source;
  EXPECT_TRUE(source.checked());
  EXPECT_FALSE(copy.checked());
  EXPECT_FALSE(copy.ok());
  EXPECT_TRUE(copy.checked());
}

TEST(ByteArray, JoinsBytesOfAnyValue) {
  // The explicit length keeps the NUL as a second byte.
  const pvByteArray head(std::string_view("a\0", 2));
  EXPECT_EQ((head + pvByteArray() + pvByteArray("\xFF")).view(), std::string_view("a\0\xFF", 3));
  EXPECT_TRUE((pvByteArray() + pvByteArray()).empty());
}

}  // namespace
