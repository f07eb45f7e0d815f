#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "files/pvWinFileOperations.h"
#include "support/TempFolder.h"

namespace {

class FileOperations : public testing::Test {
 protected:
  pvPath At(std::string_view name) const { return pvPath(folder.Path(name).c_str()); }

  const support::TempFolder folder{"fräse-😀"};
  const pvWinFileOperations& files = pvWinFileOperations::instance();
};

TEST_F(FileOperations, ReplacesAndReadsWholeFiles) {
  using namespace std::string_literals;
  for (const std::string& content : {std::string(100'000, 'x'), "\r\n\x1A\0\n"s, ""s}) {
    ASSERT_TRUE(files.write_file(At("工具😀"), pvByteArray(content)).ok());
    EXPECT_EQ(folder.Read("工具😀"), content);
    EXPECT_EQ(files.file_size(At("工具😀")), content.size());
    EXPECT_EQ(files.pvIFileOperations::file_size(At("工具😀")), content.size());

    pvByteArray bytes("old");
    ASSERT_TRUE(files.read_file(At("工具😀"), bytes).ok());
    EXPECT_EQ(bytes.view(), content);
  }
}

TEST_F(FileOperations, WhatIsNoFileIsNeitherReadNorWritten) {
  folder.MakeFolder("folder");
  for (const pvPath& path : {At("missing/file"), At("folder"), pvPath()}) {
    SCOPED_TRACE(path.str());
    pvByteArray bytes("old");
    EXPECT_FALSE(files.read_file(path, bytes).ok());
    EXPECT_EQ(bytes.view(), "old");
    EXPECT_EQ(files.file_size(path), 0u);
    EXPECT_FALSE(files.write_file(path, bytes).ok());
    EXPECT_FALSE(files.remove_file(path));

    std::unique_ptr<std::istream> in;
    EXPECT_FALSE(files.pvIFileOperations::open_input_stream(path, in).ok());
    EXPECT_EQ(in, nullptr);
    EXPECT_FALSE(files.open_input_stream(path, in).ok());
    EXPECT_TRUE(in && in->fail());
  }
}

TEST_F(FileOperations, BytesLostOnClosingAreAFailure) {
  const pvPath fullDisk("/dev/full");
  if (!fullDisk.exists()) GTEST_SKIP() << "This system has no device that is always full.";
  EXPECT_FALSE(files.write_file(fullDisk, pvByteArray("fits into the buffer")).ok());
}

TEST_F(FileOperations, BothKindsOfStreamAreBinary) {
  const std::string content = "a\n\xFF\x1A";
  for (const bool overCStreams : {false, true}) {
    const pvPath path = At(overCStreams ? "c😀" : "standard😀");
    std::unique_ptr<std::ostream> out;
    ASSERT_TRUE((overCStreams ? files.pvIFileOperations::open_output_stream(path, out)
                              : files.open_output_stream(path, out))
                    .ok());
    *out << content;
    out.reset();
    EXPECT_EQ(files.file_size(path), content.size());

    std::unique_ptr<std::istream> in;
    ASSERT_TRUE((overCStreams ? files.pvIFileOperations::open_input_stream(path, in)
                              : files.open_input_stream(path, in))
                    .ok());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*in), {}), content);
  }
}

TEST_F(FileOperations, CreatesAndRemovesOneLevel) {
  EXPECT_FALSE(files.create_directory(At("a/b")));
  ASSERT_TRUE(files.create_directory(At("a")));
  EXPECT_FALSE(files.create_directory(At("a")));
  folder.Write("a/file", "");
  EXPECT_TRUE(At("a").is_directory() && pvPath(".").is_directory());
  EXPECT_EQ(files.kind(At("a/file")), pvFileKind::File);

  EXPECT_FALSE(files.remove_directory(At("a")));
  EXPECT_FALSE(files.remove_directory(At("a/file")));
  EXPECT_TRUE(files.remove_file(At("a/file")));
  EXPECT_TRUE(files.remove_directory(At("a")));
  EXPECT_FALSE(At("a").exists());
}

TEST_F(FileOperations, RenamesButNeverReplaces) {
  folder.MakeFolder("a");
  folder.MakeFolder("b");
  folder.Write("one", "1");
  folder.Write("two", "2");

  EXPECT_FALSE(files.move_file(At("one"), At("two")).ok());
  EXPECT_FALSE(files.move_file(At("a"), At("c")).ok());
  EXPECT_FALSE(files.rename_in_place(At("one"), pvPathText("two")).ok());
  EXPECT_FALSE(files.rename_directory(At("a"), pvPathText("b")).ok());
  EXPECT_FALSE(files.rename_directory(At("one"), pvPathText("c")).ok());
  EXPECT_EQ(folder.Read("two"), "2");

  EXPECT_TRUE(files.move_file(At("one"), At("a/moved")).ok());
  EXPECT_TRUE(files.rename_in_place(At("a/moved"), pvPathText("renamed")).ok());
  EXPECT_TRUE(files.rename_directory(At("a"), pvPathText("c")).ok());
  EXPECT_EQ(folder.Read("c/renamed"), "1");
}

TEST_F(FileOperations, ListsADirectoryOverAndOver) {
  folder.Write("é😀", "");
  const auto entries = files.directory_iterator(At(""));
  EXPECT_FALSE(entries->is_invalid());
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(entries->at_end());
    std::vector<std::string> names;
    while (entries->next()) names.push_back(entries->current().str().to_utf8());
    EXPECT_THAT(names, testing::UnorderedElementsAre(".", "..", "é😀"));
  }
  for (const pvPath& path : {At("é😀"), At("missing"), pvPath()}) {
    const auto none = files.directory_iterator(path);
    EXPECT_TRUE(none->is_invalid() && !none->next() && none->at_end()) << path.str();
  }
}

TEST_F(FileOperations, ResolvesPaths) {
  folder.MakeFolder("a");
  folder.Write("file", "");
  const pvPath detour = At("a/../file");
  EXPECT_EQ(files.full_path(detour).str(), At("file").str());
  EXPECT_EQ(files.universal_path(detour).str(), At("file").str());
  EXPECT_EQ(files.full_path(pvPath("x")), files.full_path(pvPath(".")).join("x"));

  const pvPathText canonical = files.canonical_path(At(""));
  EXPECT_EQ(files.canonical_path(detour).str(), canonical.join("file").str());
  EXPECT_EQ(files.weakly_canonical_path(At("a/../new")).str(), canonical.join("new").str());

  for (const pvPathText& failed :
       {files.canonical_path(At("new")), files.full_path(At(std::string(250, 'x'))),
        files.universal_path(pvPath()), files.canonical_path(pvPath(pvString(U"\xDC00")))})
    EXPECT_TRUE(failed.str().is_null()) << failed.str();
}

TEST_F(FileOperations, KnowsNetworkPathsByTheirNativeForm) {
  EXPECT_EQ(files.native_path(pvPath("C:/x/y")), "C:\\x\\y");
  EXPECT_TRUE(files.is_network_path(pvPath("//server/share")));
  EXPECT_FALSE(files.is_network_path(pvPath("a/b")) || files.is_network_path(pvPath()));
}

}  // namespace
