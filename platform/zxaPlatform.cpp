/*
 * Gives access to the platform's services and turns outside texts into kernel strings and paths,
 * and back. The constructor collects the service objects, and the getters hand them out.
 * Conversions that can fail run through Checked(), which turns a failed status into an exception.
 * Conversions and paths use encoding_ and files_ directly, so overriding those getters does not
 * change them; the current directory is asked for through a virtual getter.
 */
#include "zxaPlatform.h"

#include "files/pvWinFileOperations.h"
#include "json/rjnDocumentFactory.h"
#include "system/pvWinLibraryLoaderOperations.h"
#include "system/pvWinProcessEnvironmentOperations.h"
#include "system/pvWinProcessThreadOperations.h"
#include "system/pvWinSynchOperations.h"
#include "system/pvWinSysInfoOperations.h"
#include "talvec/ETalvecException.h"
#include "text/pvStringCRTEncoding.h"

namespace {

// Runs a conversion that reports through a status, and throws when it fails.
template <typename Conversion>
auto Checked(Conversion conversion) {
  auto status = pvTextStatus::Valid;
  // On failure this holds the conversion's error message, which must not reach the caller as if it
  // were the result.
  auto text = conversion(status);
  if (status != pvTextStatus::Valid)
    throw Talvec::Binding::ETalvecException(Talvec::Binding::GENERICEXCEPTION,
                                            "String encoding error.");
  return text;
}

}  // namespace

zxaPlatform& zxaPlatform::Instance() {
  // Built on the first call, which also fetches the services.
  static zxaPlatform platform;
  return platform;
}

zxaPlatform::zxaPlatform()
    : secondaryEncoding_(&pvStringCRTEncoding::secondary_instance()),
      encoding_(&pvStringCRTEncoding::instance()),
      files_(&pvWinFileOperations::instance()),
      sysInfo_(&pvWinSysInfoOperations::instance()),
      processThread_(&pvWinProcessThreadOperations::instance()),
      libraryLoader_(&pvWinLibraryLoaderOperations::instance()),
      environment_(&pvWinProcessEnvironmentOperations::instance()),
      synch_(&pvWinSynchOperations::instance()),
      documentFactory_(std::make_shared<rjnDocumentFactory>()) {}

const pvIStringEncoding* zxaPlatform::GetStringEncoding() const { return encoding_; }

const pvIStringEncoding* zxaPlatform::GetSecondaryStringEncoding() const {
  return secondaryEncoding_;
}

const pvIFileOperations* zxaPlatform::GetFileOperations() const { return files_; }

const pvISysInfoOperations* zxaPlatform::GetSysInfoOperations() const { return sysInfo_; }

const pvIProcessThreadOperations* zxaPlatform::GetProcessThreadOperations() const {
  return processThread_;
}

pvServiceHandle<pvILibraryLoaderOperations> zxaPlatform::GetLibraryLoaderOperations() const {
  return libraryLoader_;
}

pvServiceHandle<pvIProcessEnvironmentOperations> zxaPlatform::GetProcessEnvironmentOperations()
    const {
  return environment_;
}

const pvISynchOperations* zxaPlatform::GetSynchOperations() const { return synch_; }

std::shared_ptr<qdnDocumentFactory> zxaPlatform::GetDocumentFactory() const {
  // The caller's copy shares ownership, so the factory stays alive as long as anyone holds it.
  return documentFactory_;
}

pvMBString zxaPlatform::ToMBString(const pvString& text) const {
  // Tested here because the encoding would turn a missing text into an empty one.
  if (text.is_null()) return {};
  return Checked([&](pvTextStatus& status) { return encoding_->to_multibyte(text, status); });
}

std::string zxaPlatform::ToUTF8(const pvString& text) const { return text.to_utf8(); }

pvString zxaPlatform::FromMBString(const pvMBString& text) const {
  if (!text.data()) return {};
  return Checked(
      [&](pvTextStatus& status) { return encoding_->from_multibyte(text.data(), status); });
}

std::string zxaPlatform::MBStringToUTF8(const pvMBString& text) const {
  // Text that the encoding rejects throws in the inner call; a string without data gives an empty
  // result.
  return ToUTF8(FromMBString(text));
}

pvString zxaPlatform::FromUTF8(const std::string& text) const {
  // c_str() is never null, so the result has a buffer even for an empty text. Anything after an
  // embedded zero is dropped.
  return Checked(
      [&](pvTextStatus& status) { return pvString(pvString::Utf8{}, text.c_str(), status); });
}

pvString zxaPlatform::FromWide(const std::wstring& text) const {
  return Checked([&](pvTextStatus& status) { return pvString(text.c_str(), status); });
}

pvPath zxaPlatform::MakePath(const pvString& text) const {
  return text.is_null() ? pvPath() : pvPath(text, files_, encoding_);
}

pvPath zxaPlatform::MakePathFromUTF8(const std::string& text) const {
  // An empty text still has a buffer here, so MakePath does not fall back to the default path.
  return MakePath(FromUTF8(text));
}

pvPath zxaPlatform::MakeAbsolutePath(const pvPath& path) const {
  const pvPathText text = pvPathText::normalise(path.str());
  const pvPathText directory = GetProcessEnvironmentOperations()->current_directory();
  // Joined to an unknown directory, the path would land under the root.
  if (!text.is_relative() || directory.str().is_null()) return pvPath(text, files_);
  // Reached only for a relative path with a known directory.
  return pvPath(directory.join(path.text()), files_);
}
