#pragma once

#include "files/pvPathText.h"
#include "text/pvMBString.h"
#include "text/pvString.h"

class pvIFileOperations;
class pvIStringEncoding;

// A path: its '/'-separated text, its multibyte form and the process-wide services that answer
// for it. A null service stands for the default one.
class pvPath {
 public:
  pvPath();
  // Takes the text as it stands.
  explicit pvPath(const pvPathText& text, const pvIFileOperations* files = nullptr,
                  const pvIStringEncoding* encoding = nullptr);
  // Normalises the text.
  explicit pvPath(const pvString& text, const pvIFileOperations* files = nullptr,
                  const pvIStringEncoding* encoding = nullptr);

  const pvString& str() const { return text_.str(); }
  const pvPathText& text() const { return text_; }
  // Holds the encoding's error text when the path cannot be narrowed.
  pvMBString native() const { return native_; }
  bool is_native_valid() const { return nativeValid_; }

  pvPath join(const pvPathText& name) const;
  pvPath join_path(const pvPathText& relativePath) const { return join(relativePath); }
  pvPath parent() const;
  // The file name up to its last '.'.
  pvString stem() const;

  bool exists() const;
  bool is_directory() const;

 private:
  pvPathText text_;
  bool nativeValid_ = false;
  pvMBString native_;
  const pvIStringEncoding* encoding_;
  const pvIFileOperations* files_;
};
