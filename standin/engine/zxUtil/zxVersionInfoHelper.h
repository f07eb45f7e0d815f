#pragma once

#include <zxUtil/zxstring.h>

namespace misc {

// The build that these headers belong to.
inline constexpr const char* kHeaderCommit = "5a4d1c0ffee1";
inline constexpr const char* kHeaderVersion = "1.0.0.0";
inline constexpr const char* kHeaderProductVersion = "2026.12.s1.1798243200.5a4d1c0ffee1";

// The build that is running. The stand-in is compiled with its headers, so the two always agree.
class zxVersionInfoHelper {
 public:
  static unsigned GetYear();
  static unsigned GetMonth();
  static unsigned GetDay();
  static zxstring GetVersionString();
  static zxstring GetCommit();
  static zxstring GetCommitString();
  static zxstring GetReleaseString();
  static zxstring GetReleaseDotsString();
  static zxstring GetConfiguration();
  static zxstring GetPlatform();
  static zxstring GetCompiler();
  static bool GetIsDebug();
};

}  // namespace misc
