/*
 * Sends a fixed list of labelled build facts as debug lines, then compares the commit of the
 * running engine with that of the headers. Without a stream nothing is sent, but the values are
 * still fetched and converted, so the platform must not be null in either case.
 */
#include "processing/zxiVersionReport.h"

#include <zxUtil/zxVersionInfoHelper.h>

#include <string>

#include "zxaPlatform.h"

namespace {

using Version = misc::zxVersionInfoHelper;

void SendVersionLine(const zxiMessageStream& messages, const zxaPlatform& platform,
                     const char* label, const misc::zxstring& value) {
  // The value goes from wide to narrow text so that it can be joined to the narrow label; the
  // whole line is then converted to UTF-8.
  const pvMBString narrow = platform.ToMBString(platform.FromWide(value.ToWide()));
  if (messages) messages->OnDebug(platform.MBStringToUTF8(pvMBString(label) + " " + narrow));
}

// Month and day are not padded: 7 March 2021 gives "2021.3.7".
std::string BuildDate() {
  return std::to_string(Version::GetYear()) + "." + std::to_string(Version::GetMonth()) + "." +
         std::to_string(Version::GetDay());
}

}  // namespace

void ReportVersion(const zxiMessageStream& messages, const zxaPlatform* platform) {
  const auto send = [&](const char* label, const misc::zxstring& value) {
    SendVersionLine(messages, *platform, label, value);
  };
  send("Zentrix Date:", BuildDate());
  send("Zentrix Version:", Version::GetVersionString());
  send("Zentrix Commit:", Version::GetCommit());
  send("Zentrix Commit String:", Version::GetCommitString());
  send("Zentrix Release String:", Version::GetReleaseString());
  send("Zentrix Release Dots String:", Version::GetReleaseDotsString());
  send("Zentrix Configuration:", Version::GetConfiguration());
  send("Zentrix Platform:", Version::GetPlatform());
  send("Zentrix IsDebug:", Version::GetIsDebug() ? "Yes" : "No");
  send("Zentrix Compiler:", Version::GetCompiler());
  send("Zentrix Header Commit:", misc::kHeaderCommit);
  send("Zentrix Header Version String:", misc::kHeaderVersion);
  send("Zentrix Header Product Version String:", misc::kHeaderProductVersion);

  // Only the commits decide; differing version strings alone give no warning.
  if (messages && Version::GetCommit() != misc::kHeaderCommit) {
    messages->OnWarning(
        "Mismatch detected between Zentrix binary version and the version of the Zentrix headers "
        "which zxkernel was built against. This could result in strange behaviour and crashes.");
  }
}
