#include <gtest/gtest.h>

#include <string>

#include "system/pvWindows.h"

namespace {

std::wstring Widened(UINT codePage, const char* text) {
  std::wstring wide(MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0), L'#');
  MultiByteToWideChar(codePage, 0, text, -1, wide.data(), static_cast<int>(wide.size()));
  return wide.c_str();
}

std::string Narrowed(UINT codePage, const wchar_t* text, const char* substitute = nullptr) {
  char narrow[32] = {};
  WideCharToMultiByte(codePage, 0, text, -1, narrow, sizeof narrow, substitute, nullptr);
  return narrow;
}

TEST(Text, WideTextsHoldUtf16) {
  EXPECT_EQ(Widened(CP_UTF8, "aé€😀"), L"a\xE9\x20AC\xD83D\xDE00");
  EXPECT_EQ(Narrowed(CP_UTF8, L"a\xE9\x20AC\xD83D\xDE00"), "aé€😀");
}

TEST(Text, WhatCannotBeConvertedIsReplaced) {
  EXPECT_EQ(Widened(CP_UTF8, "\xFFx\xC3"), L"\xFFFDx\xFFFD");
  EXPECT_EQ(Narrowed(CP_UTF8, L"\xD83Dx"), "\uFFFDx");
  EXPECT_EQ(Narrowed(CP_ACP, L"x\x5DE5", "_"), "x_");
}

TEST(Text, ATooSmallBufferIsAnError) {
  char narrow[2] = {};
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\x20AC", 1, narrow, 2, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
}

}  // namespace
