#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"
#include "system/pvWindows.h"
#include "text/pvString.h"

// The same claims run against the real calls in the Windows build.
namespace {

class Files : public testing::Test {
 protected:
  HANDLE Open(const char* name, DWORD access, DWORD disposition, DWORD flags = 0) const {
    const pvString path = folder.Path(name).c_str();
    return CreateFileW(path.utf16(), access, 0, nullptr, disposition, flags, nullptr);
  }

  static std::string Read(HANDLE file, DWORD count) {
    std::string bytes(count, '\0');
    EXPECT_TRUE(ReadFile(file, bytes.data(), count, &count, nullptr));
    return bytes.substr(0, count);
  }

  const support::TempFolder folder;
};

TEST_F(Files, OpeningFailsWithTheCodesOfWindows) {
  folder.MakeFolder("folder");
  folder.Write("file", "");
  struct Case {
    const char* name;
    DWORD disposition, error;
  };
  for (auto [name, disposition, error] : {Case{"missing", OPEN_EXISTING, 2},
                                          {"missing/file", OPEN_ALWAYS, 3},
                                          {"folder", OPEN_EXISTING, 5},
                                          {"file", CREATE_NEW, 80}}) {
    const HANDLE file = Open(name, GENERIC_READ, disposition);
    EXPECT_EQ(GetLastError(), error) << name;
    EXPECT_EQ(file, INVALID_HANDLE_VALUE) << name;
  }
}

TEST_F(Files, OnlyCreateAlwaysTruncates) {
  folder.MakeFolder("a");
  for (auto [disposition, expected] : {std::pair<DWORD, const char*>{OPEN_EXISTING, "Xld"},
                                       {OPEN_ALWAYS, "Xld"},
                                       {CREATE_ALWAYS, "X"}}) {
    folder.Write("a/é😀", "old");
    const HANDLE file = Open("a\\é😀", GENERIC_WRITE, disposition);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, "X", 1, &written, nullptr) && FlushFileBuffers(file));
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(folder.Read("a/é😀"), expected);
  }
}

TEST_F(Files, ReadsToTheEndAndSeeksWithSixtyFourBits) {
  folder.Write("file", "abcdef");
  const HANDLE file = Open("file", GENERIC_READ, OPEN_EXISTING);
  EXPECT_EQ(GetFileSize(file, nullptr), 6u);
  LONG high = -1;
  EXPECT_EQ(SetFilePointer(file, -2, &high, FILE_END), 4u);
  EXPECT_EQ(Read(file, 10), "ef");
  EXPECT_EQ(Read(file, 10), "");

  high = 1;
  EXPECT_EQ(SetFilePointer(file, INT32_MIN, &high, FILE_CURRENT), 0x80000006u);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(SetFilePointer(file, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);

  DWORD written = 0;
  EXPECT_FALSE(WriteFile(file, "X", 1, &written, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  CloseHandle(file);
}

TEST_F(Files, AFileLivesUntilItsLastHandleIsClosed) {
  folder.Write("file", "ab");
  const HANDLE first = Open("file", GENERIC_READ, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE);
  HANDLE second = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), first, GetCurrentProcess(), &second, 0, FALSE,
                              DUPLICATE_SAME_ACCESS));
  EXPECT_EQ(Read(first, 1), "a");
  EXPECT_TRUE(CloseHandle(first));
  EXPECT_FALSE(CloseHandle(first));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
  EXPECT_EQ(Read(second, 1), "b");
  EXPECT_TRUE(CloseHandle(second));
  EXPECT_FALSE(folder.Has("file"));
}

}  // namespace
