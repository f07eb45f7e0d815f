#pragma once

#include <memory>
#include <string>

#include "talvec/CMessageOutputStream.h"
#include "talvec/CProgressOutputStream.h"
#include "talvec/CToolpathOutputStream.h"
#include "talvec/ClientImpl/CBase.h"

namespace Talvec::Binding::ClientImpl {

int32_t talvec_jobfileprocessing_symbollookup(const char* name, void** entry);

/// A job-file processor as the host sees it.
class CJobfileProcessing : public CBase {
 public:
  talvec_symbollookupmethod GetSymbolLookupMethod() override;

  virtual void SetProgressOutputStream(std::shared_ptr<Binding::CProgressOutputStream> stream) = 0;
  virtual void SetMessageOutputStream(std::shared_ptr<Binding::CMessageOutputStream> stream) = 0;
  virtual void SetToolpathOutputStream(std::shared_ptr<Binding::CToolpathOutputStream> stream) = 0;
  /// The path is UTF-8.
  virtual void ProcessJob(const std::string& jobFilePath) = 0;
};

}  // namespace Talvec::Binding::ClientImpl
