/*
 * Answers questions about the running build from constants: fixed date parts and labels, the
 * constants of the header, and what the compiler defines when this source is compiled.
 */
#include <zxUtil/zxVersionInfoHelper.h>

#include <string>

namespace misc {

unsigned zxVersionInfoHelper::GetYear() { return 2026; }
unsigned zxVersionInfoHelper::GetMonth() { return 12; }
unsigned zxVersionInfoHelper::GetDay() { return 26; }

zxstring zxVersionInfoHelper::GetVersionString() {
  return std::string(kHeaderVersion) + " (stand-in)";
}

zxstring zxVersionInfoHelper::GetCommit() { return kHeaderCommit; }
zxstring zxVersionInfoHelper::GetCommitString() { return std::string("commit ") + kHeaderCommit; }
zxstring zxVersionInfoHelper::GetReleaseString() { return "stand-in 2026-12"; }
zxstring zxVersionInfoHelper::GetReleaseDotsString() { return kHeaderProductVersion; }
zxstring zxVersionInfoHelper::GetConfiguration() { return GetIsDebug() ? "Debug" : "Release"; }
zxstring zxVersionInfoHelper::GetCompiler() { return __VERSION__; }

zxstring zxVersionInfoHelper::GetPlatform() {
#ifdef _WIN32
  return "Windows";
#else
  return "Linux";
#endif
}

// Follows NDEBUG as set for this source, so it also tells whether a standard assert would be
// active here. GetConfiguration puts the answer into words.
bool zxVersionInfoHelper::GetIsDebug() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

}  // namespace misc
