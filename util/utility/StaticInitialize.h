#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "utility/Assert.h"
#include "utility/DateFormatter.h"
#include "utility/DynamicLibrary.h"
#include "utility/Format.h"
#include "utility/HandleManager.h"
#include "utility/Reference.h"
#include "utility/concurrency/Mutex.h"
#include "utility/concurrency/SpinLock.h"
#include "utility/io/FileOutputStream.h"

// The library's process-wide objects, made when the kernel is loaded and destroyed in the reverse
// order when it is unloaded. Outside that time their accessors answer null, so the library may be
// called from any other initialiser or destructor.
//
// Every check in the library asks for them, which keeps a linker from leaving them out.
namespace Vexal {

using Registry = std::map<std::wstring, Reference<ReferenceCountable>>;

// Keeps a module loaded.
class LoadedModule {
 public:
  explicit LoadedModule(const std::wstring& name) : module_(DynamicLibrary::load(name)) {}
  ~LoadedModule() {
    if (module_) DynamicLibrary::unload(module_);
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  DynamicLibrary::Module get() const { return module_; }

 private:
  DynamicLibrary::Module module_;
};

// Made before every other static object of the kernel.
struct EarlyGlobals {
  EarlyGlobals();
  ~EarlyGlobals();
  static EarlyGlobals* get();

  Registry firstRegistry;
  LoadedModule ntdll{L"ntdll.dll"};
  LoadedModule kernel32{L"kernel32.dll"};
  Registry secondRegistry;
  Reference<ReferenceCountable> secondRegistrySlot;
  HandleManager handleManager;
  Mutex processMutex{false};
  std::map<std::wstring, FormatArgument> settings;  // under `processMutex`
  SpinLock spinLock{false};
};

// Made among the kernel's other static objects.
struct LateGlobals {
  template <class T>
  struct Tolerance {
    T linear = std::sqrt(std::numeric_limits<T>::epsilon());
    T squared = linear * linear;
  };

  struct AssertSettingNames {
    std::wstring collate = L"RUNTIME/utility/assert/collate";
    std::wstring debug = L"RUNTIME/utility/assert/debug";
    std::wstring dialog = L"RUNTIME/utility/assert/dialog";
    std::wstring log = L"RUNTIME/utility/assert/log";
    std::wstring safeMode = L"RUNTIME/utility/assert/safe-mode";
    std::wstring stackTrace = L"RUNTIME/utility/assert/stack-trace";
    std::wstring failTest = L"RUNTIME/utility/assert/fail-test";
    std::wstring print = L"RUNTIME/utility/assert/print";
  };

  LateGlobals();
  ~LateGlobals();
  static LateGlobals* get();

  Tolerance<double> doubleTolerance;
  Tolerance<float> floatTolerance;
  AssertSettingNames assertSettings;
  std::function<void()> assertCallback;
  FileOutputStream logFile;
  std::locale classicLocale = std::locale::classic();
  std::shared_ptr<DateFormatter> dateFormatter = std::make_shared<DefaultDateFormatter>();
  uint32_t loadingThread;
  Registry thirdRegistry;
  std::vector<AssertionHandler*> assertionHandlers;  // the last is the active one
  int64_t counterFrequency;
  std::ostream nullStream{nullptr};
};

}  // namespace Vexal
