#include "files/pvPath.h"

#include "files/pvWinFileOperations.h"
#include "text/pvStringCRTEncoding.h"

pvPath::pvPath()
    : encoding_(&pvStringCRTEncoding::instance()), files_(&pvWinFileOperations::instance()) {}

pvPath::pvPath(const pvPathText& text, const pvIFileOperations* files,
               const pvIStringEncoding* encoding)
    : text_(text),
      encoding_(encoding ? encoding : &pvStringCRTEncoding::instance()),
      files_(files ? files : &pvWinFileOperations::instance()) {
  auto status = pvTextStatus::Valid;
  native_ = encoding_->to_multibyte(str(), status);
  nativeValid_ = status == pvTextStatus::Valid;
}

pvPath::pvPath(const pvString& text, const pvIFileOperations* files,
               const pvIStringEncoding* encoding)
    : pvPath(pvPathText::normalise(text), files, encoding) {}

pvPath pvPath::join(const pvPathText& name) const {
  return pvPath(text_.join(name), files_, encoding_);
}

pvPath pvPath::parent() const { return pvPath(text_.parent(), files_, encoding_); }

pvString pvPath::stem() const {
  const pvString name = text_.file_name().to_string();
  return name.substr_to(name.rfind("."));
}

bool pvPath::exists() const { return files_->kind(*this) != pvFileKind::Missing; }

bool pvPath::is_directory() const { return files_->kind(*this) == pvFileKind::Directory; }
