#include <gmock/gmock.h>

#include <random>

#include "support/MemoryStreams.h"
#include "support/TempFolder.h"
#include "utility/Exception.h"
#include "utility/io/BufferedInputStream.h"
#include "utility/io/FileInputStream.h"
#include "utility/io/FileOutputStream.h"

namespace {

using namespace Vexal;
using testing::AllOf;
using testing::Property;
using testing::StrEq;
using testing::Throws;

std::string Read(InputStream& stream, size_t count) {
  std::string bytes(count, '\0');
  bytes.resize(stream.read(bytes.data(), count));
  return bytes;
}

auto FailsWith(const std::string& text, uint32_t code = 0) {
  return Throws<IOException>(AllOf(Property(&Exception::what, StrEq(text)),
                                   Property(&Exception::getCode, code),
                                   Property(&Exception::getTypeName, StrEq("Vexal::IOException"))));
}

struct Files : testing::Test {
  std::wstring Path(const char* name) { return support::PathFromUtf8(folder.Path(name)).wstring(); }
  std::wstring Digits() {
    folder.Write("digits", "0123456789");
    return Path("digits");
  }

  support::TempFolder folder;
};

TEST_F(Files, InputDeliversWhatThereIsAndThenThrows) {
  FileInputStream file(Digits(), 0x50);
  EXPECT_EQ(file.getSize(), 10u);
  file.skip(5);
  EXPECT_EQ(Read(file, 100), "56789");
  EXPECT_THROW(Read(file, 1), EndOfStreamException);

  EXPECT_EQ(file.seek(-3, SeekOrigin::End), 7u);
  EXPECT_EQ(file.seek(-5, SeekOrigin::Current), 2u);
  EXPECT_EQ(file.seek(1, SeekOrigin{3}), 0u);
  EXPECT_EQ(Read(file, 2), "23");
  EXPECT_EQ(file.seek(0x180000000, SeekOrigin::Begin), 0x180000000u);

  file.close();
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(file.getSize(), 0u);
  EXPECT_THROW(Read(file, 1), EndOfStreamException);
}

TEST_F(Files, OpenFlagsDecideWhatBecomesOfAnExistingFile) {
  for (const auto& [flags, expected] :
       {std::pair{0x41, "ab"}, {0x03, "ab"}, {0x02, "ab23456789"}, {0, "ab23456789"}}) {
    EXPECT_EQ(FileOutputStream(Digits(), flags).write("ab", 2), 2u);
    EXPECT_EQ(folder.Read("digits"), expected) << flags;
  }
  FileOutputStream(Digits(), File::kDeleteOnClose).close();
  EXPECT_FALSE(folder.Has("digits"));
}

TEST_F(Files, FailuresCarryTheSystemStatus) {
  EXPECT_THAT([&] { FileInputStream(Path("none"), 0x50); }, FailsWith("", 2));
  EXPECT_THAT([&] { FileOutputStream(Path("no/%1"), 0x41); },
              FailsWith("Unable to open the file '" + folder.Path("no/%1") + "'.", 3));
  File file;
  ASSERT_TRUE(file.open(Digits(), File::Access::Read, 0).isOk());
  EXPECT_THAT([&] { HandleOutputStream(file.getHandle()).write("x", 1); }, FailsWith("", 5));
}

TEST_F(Files, AHandleIsSharedUntilAnyHolderClosesIt) {
  File file;
  ASSERT_TRUE(file.open(Digits(), File::Access::Read, 0).isOk());
  Handle::HandleImpl(file.getHandle().getValue(), true).close();
  EXPECT_TRUE(HandleInputStream(file.getHandle()).isOpen());

  HandleInputStream stream(file.getHandle());
  EXPECT_EQ(Read(stream, 100), "0123456789");
  EXPECT_EQ(Read(stream, 100), "");
  stream.close();
  EXPECT_FALSE(file.getHandle().isValid());
  EXPECT_TRUE(file.close().isOk());
  EXPECT_TRUE(Handle(reinterpret_cast<void*>(-2)).close().isOk());
  EXPECT_EQ(Handle(reinterpret_cast<void*>(0xFFFF00)).close().getCode(), 6u);
}

TEST(Streams, SayWhatTheyCannotDo) {
  support::MemoryInput input("abc");
  OutputStream output;
  EXPECT_THAT([&] { input.seek(0, SeekOrigin::Begin); }, FailsWith("Seek not support for stream."));
  EXPECT_THAT([&] { input.skip(4); }, FailsWith("Stream cannot be skipped."));
  EXPECT_THAT([&] { output.close(); }, FailsWith("Stream cannot be closed."));
  EXPECT_THAT([&] { output.seek(0, {}); }, FailsWith("Seek not supported by stream."));
  EXPECT_THAT([&] { output.write("", 0); }, FailsWith("Write to stream is not supported."));
  EXPECT_THROW(FilterInputStream(nullptr).close(), NullPointerException);
}

TEST(BufferedInput, DeliversTheSameBytesUnderAnyMixOfCalls) {
  std::mt19937 random(1);
  std::string bytes(4'000'000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  const size_t sizes[] = {0, 1, 7, 4000, 65535, 65536, 65537, 140000};
  for (const uint64_t mostPerRead : {UINT64_MAX, uint64_t{5000}}) {
    support::MemoryInput input(bytes);
    input.mostPerRead = mostPerRead;
    BufferedInputStream stream(&input);
    for (size_t at = 0; at + 150000 < bytes.size();) {
      const size_t skipped = sizes[random() % 8], wanted = sizes[random() % 8];
      stream.skip(skipped);
      at += skipped;
      ASSERT_EQ(static_cast<char>(stream.readByte()), bytes[at++]);
      const std::string got = Read(stream, std::min(wanted, bytes.size() - at));
      ASSERT_TRUE(got == bytes.substr(at, mostPerRead == UINT64_MAX ? wanted : got.size())) << at;
      at += got.size();
    }
  }
}

TEST(BufferedInput, BypassesTheRingForLargeReadsAndNeverReadsAheadOfAServedRequest) {
  support::MemoryInput input(std::string(2 * 65536 + 100, 'x'));
  BufferedInputStream stream(&input);
  EXPECT_EQ(Read(stream, 2 * 65536).size(), 2 * 65536u);
  EXPECT_TRUE(stream.isEmpty());
  stream.readByte();
  EXPECT_EQ(stream.getMaximumContinuousBytesToRead(), 99u);
  EXPECT_EQ(stream.getMaximumContinuousBytesToWrite(), 65536u - 100);
  stream.skip(99);
  EXPECT_THAT(input.requests, testing::ElementsAre(2 * 65536, 65536));
  EXPECT_THROW(stream.readByte(), EndOfStreamException);
  EXPECT_THROW(Read(stream, 65536), EndOfStreamException);
}

TEST_F(Files, ASeekThroughTheRingDeliversNoStaleBytes) {
  FileInputStream file(Digits(), 0);
  BufferedInputStream stream(&file);
  EXPECT_EQ(Read(stream, 2), "01");
  EXPECT_EQ(stream.seek(3, SeekOrigin::Current), 5u);
  EXPECT_EQ(Read(stream, 2), "56");
  stream.seek(1, SeekOrigin::Begin);
  EXPECT_EQ(Read(stream, 2), "12");
}

}  // namespace
