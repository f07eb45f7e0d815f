#pragma once

#include <zxUtil/zxstring.h>

namespace misc {

// A library of dialog resources. The stand-in's dialog has no window, so nothing is loaded: the
// object keeps its name and serves as its own module handle.
class zxResourceDll {
 public:
  using Handle = const void*;

  explicit zxResourceDll(const zxstring& fileName) : name_(fileName) {}

  Handle GetResourceDllHandler() const { return this; }
  const zxstring& GetName() const { return name_; }

 private:
  zxstring name_;
};

// The resources that are the same in every language.
class zxNeutralResourceDll : public zxResourceDll {
 public:
  using zxResourceDll::zxResourceDll;
};

}  // namespace misc
