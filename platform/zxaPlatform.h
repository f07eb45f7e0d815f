#pragma once

#include <memory>
#include <string>

#include "files/pvIFileOperations.h"
#include "files/pvPath.h"
#include "json/qdnDocumentFactory.h"
#include "system/pvILibraryLoaderOperations.h"
#include "system/pvIProcessEnvironmentOperations.h"
#include "system/pvIProcessThreadOperations.h"
#include "system/pvISynchOperations.h"
#include "system/pvISysInfoOperations.h"
#include "system/pvServiceHandle.h"
#include "text/pvIStringEncoding.h"
#include "text/pvMBString.h"
#include "text/pvString.h"

// The kernel's way to the platform services, and its conversions of outside texts.
//
// Unlike the services, the conversions throw: a text that cannot be converted raises the binding
// exception with `GENERICEXCEPTION`.
class zxaPlatform {
 public:
  static zxaPlatform& Instance();

  zxaPlatform(const zxaPlatform&) = delete;
  zxaPlatform& operator=(const zxaPlatform&) = delete;

  virtual const pvIStringEncoding* GetStringEncoding() const;
  virtual const pvIStringEncoding* GetSecondaryStringEncoding() const;
  virtual const pvIFileOperations* GetFileOperations() const;
  virtual const pvISysInfoOperations* GetSysInfoOperations() const;
  virtual const pvIProcessThreadOperations* GetProcessThreadOperations() const;
  virtual pvServiceHandle<pvILibraryLoaderOperations> GetLibraryLoaderOperations() const;
  virtual pvServiceHandle<pvIProcessEnvironmentOperations> GetProcessEnvironmentOperations() const;
  virtual const pvISynchOperations* GetSynchOperations() const;
  virtual std::shared_ptr<qdnDocumentFactory> GetDocumentFactory() const;

  pvMBString ToMBString(const pvString& text) const;
  std::string ToUTF8(const pvString& text) const;
  pvString FromMBString(const pvMBString& text) const;
  std::string MBStringToUTF8(const pvMBString& text) const;
  pvString FromUTF8(const std::string& text) const;
  pvString FromWide(const std::wstring& text) const;

  // Normalises the text; a string without buffer gives the empty path.
  pvPath MakePath(const pvString& text) const;
  pvPath MakePathFromUTF8(const std::string& text) const;
  // Puts the current directory in front of a path that has no root.
  pvPath MakeAbsolutePath(const pvPath& path) const;

 protected:
  zxaPlatform();
  ~zxaPlatform() = default;

 private:
  const pvIStringEncoding* secondaryEncoding_;
  const pvIStringEncoding* encoding_;
  const pvIFileOperations* files_;
  const pvISysInfoOperations* sysInfo_;
  const pvIProcessThreadOperations* processThread_;
  pvServiceHandle<pvILibraryLoaderOperations> libraryLoader_;
  pvServiceHandle<pvIProcessEnvironmentOperations> environment_;
  const pvISynchOperations* synch_;
  std::shared_ptr<qdnDocumentFactory> documentFactory_;
};
