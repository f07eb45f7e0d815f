/*
 * Exercises the platform singleton and the operation objects it hands out: text conversion, paths,
 * environment, threads and library loading. The checks run against the real system, apart from a
 * spy loader that records requests. Variables and the current directory belong to the whole
 * process, so a test that changes them has to undo it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "system/pvWinLibraryLoaderOperations.h"
#include "talvec/ETalvecException.h"
#include "zxaPlatform.h"

namespace {

const zxaPlatform& Platform() { return zxaPlatform::Instance(); }

TEST(Platform, ConvertsTextsAndKeepsNoValueApart) {
  // The surrogate pair D83D DE00 stands for 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, one
  // character in UTF-8.
  EXPECT_EQ(Platform().ToUTF8(Platform().FromWide(L"\xE9\xD83D\xDE00")), "é😀");
  EXPECT_EQ(Platform().MBStringToUTF8(Platform().ToMBString("a{b}")), "a{b}");
  EXPECT_EQ(Platform().FromMBString(""), "");
  // No value stays no value through the round trip, while the empty text stays empty. Paths
  // differ: the empty text becomes ".".
  EXPECT_TRUE(Platform().FromMBString(Platform().ToMBString(pvString())).is_null());
  EXPECT_EQ(Platform().MBStringToUTF8(pvMBString()), "");
  EXPECT_TRUE(Platform().MakePath(pvString()).str().is_null());
  EXPECT_EQ(Platform().MakePathFromUTF8("").str(), ".");
}

TEST(Platform, ATextThatCannotBeConvertedThrows) {
  // A byte that UTF-8 never uses, a lead byte without its continuation, a lone surrogate, and
  // characters the multibyte encoding cannot hold.
  const std::function<void()> conversions[] = {
      [] { Platform().FromUTF8("\xFF"); }, [] { Platform().MakePathFromUTF8("a/\xC3"); },
      [] { Platform().FromWide(L"\xD800"); }, [] { Platform().ToMBString("工具"); }};
  for (const auto& convert : conversions) {
    try {
      convert();
      ADD_FAILURE() << "Converted number " << &convert - conversions;
    } catch (const Talvec::Binding::ETalvecException& error) {
      EXPECT_STREQ(error.what(), "Error: GENERICEXCEPTION: String encoding error.");
    }
  }
}

TEST(Platform, MakesOnlyRelativePathsAbsolute) {
  const pvPathText here = Platform().GetProcessEnvironmentOperations()->current_directory();
  EXPECT_TRUE(pvPath(here).is_directory() && !here.is_relative());
  EXPECT_EQ(Platform().MakeAbsolutePath(pvPath("jobs\\a.json")).str(), here.str() + "/jobs/a.json");
  // A leading slash without a drive also counts as rooted, so no directory is put in front.
  for (const char* rooted : {"C:/a", "/a", "//server/a"})
    EXPECT_EQ(Platform().MakeAbsolutePath(pvPath(rooted)).str(), rooted);
}

TEST(Platform, SetsAndRemovesVariables) {
  const auto environment = Platform().GetProcessEnvironmentOperations();
  ASSERT_TRUE(environment->set_variable("ZX_TEST_VARIABLE", "é😀"));
  EXPECT_EQ(environment->get_variable("ZX_TEST_VARIABLE"), "é😀");
  // Setting the empty text removes the variable, which also cleans up for later tests.
  ASSERT_TRUE(environment->set_variable("ZX_TEST_VARIABLE", ""));
  EXPECT_TRUE(environment->get_variable("ZX_TEST_VARIABLE").is_null());
  EXPECT_FALSE(environment->set_variable(pvString(), "value"));
}

TEST(Platform, NamesTheMachineAndTheProgram) {
  const pvString name = Platform().GetSysInfoOperations()->computer_name();
  // A result that begins with the name of the system call would be an error text in place of a
  // machine name.
  EXPECT_FALSE(name.empty() || name.starts_with("GetComputerNameW")) << name;
  const pvPath program(Platform().GetLibraryLoaderOperations()->module_file_name());
  EXPECT_TRUE(program.exists());
  // Ties the test to the name of its executable; renaming the build target breaks it.
  EXPECT_EQ(program.stem(), "platform_tests");
}

TEST(Platform, ThreadsTakeTurnsInACriticalSection) {
  struct SlowIncrement : pvITask {
    void run() override {
      // Entering twice and leaving once requires a re-entrant section that this thread still holds
      // after the inner leave.
      section->enter();
      section->enter();
      section->leave();
      // The sleep between reading and writing back exposes a section that does not exclude: two
      // threads that both see 0 would both write 1, and the total would miss 4.
      const int seen = count;
      Platform().GetSynchOperations()->sleep(2);
      count = seen + 1;
      section->leave();
    }
    std::unique_ptr<pvICriticalSection> section =
        Platform().GetSynchOperations()->new_critical_section();
    int count = 0;
  };
  const auto task = std::make_shared<SlowIncrement>();
  std::vector<std::unique_ptr<pvINativeThread>> threads(4);
  for (auto& thread : threads)
    thread = Platform().GetProcessThreadOperations()->new_native_thread(task);
  // Joining comes before the count is read, so that read cannot race with a writer.
  for (auto& thread : threads) EXPECT_EQ(thread->join(), 0u);
  EXPECT_EQ(task->count, 4);
}

TEST(LibraryLoader, AddsTheSuffixAndRefusesUnsafeNames) {
  // Replaces only the step that loads by path, so the handling of names in load_library runs
  // without loading anything.
  struct Spy : pvWinLibraryLoaderOperations {
    pvStatus load_library_path(const pvPathText& path, Module&) const override {
      asked.push_back(path.str());
      return pvStatus(pvStatus::kSuccess);
    }
    mutable std::vector<pvString> asked;
  } loader;
  Spy::Module module = nullptr;
  EXPECT_TRUE(loader.load_library("bin\\engine", module).ok());
  EXPECT_FALSE(loader.load_library("a{b", module).ok() || loader.load_library("é", module).ok());
  // A single entry shows that the two refused names never reached the loading step.
  EXPECT_EQ(loader.asked, std::vector<pvString>{"bin/engine.dll"});
}

TEST(LibraryLoader, CallsIntoTheSystemsOwnRuntime) {
  const auto loader = Platform().GetLibraryLoaderOperations();
  // Starts as a non-null pointer, so the null seen below proves that a failed load clears it.
  pvILibraryLoaderOperations::Module module = &module;
  EXPECT_FALSE(loader->load_library("no_such_library", module).ok());
  EXPECT_EQ(module, nullptr);
  // The first name is for Windows. Where it fails, the second is loaded by path, without the
  // suffix that load_library adds.
  ASSERT_TRUE(loader->load_library("msvcrt", module).ok() ||
              loader->load_library_path(pvPathText("libc.so.6"), module).ok());

  pvILibraryLoaderOperations::Symbol symbol = nullptr;
  ASSERT_TRUE(loader->get_symbol(module, "abs", symbol).ok());
  EXPECT_EQ(reinterpret_cast<int (*)(int)>(symbol)(-3), 3);
  // The symbol still holds the address of abs here, so the null below shows that a failed lookup
  // clears it too.
  EXPECT_FALSE(loader->get_symbol(module, "no_such_function", symbol).ok());
  EXPECT_EQ(symbol, nullptr);
  EXPECT_TRUE(loader->free_library(module).ok());
}

}  // namespace
