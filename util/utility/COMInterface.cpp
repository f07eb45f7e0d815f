#include "utility/COMInterface.h"

#include <ole2.h>

#include <atomic>

#include "utility/Assert.h"
#include "utility/DynamicLibrary.h"

namespace Vexal::COMInterface {
namespace {

using Initialize = decltype(&CoInitializeEx);
using Uninitialize = decltype(&CoUninitialize);

// Threads that race to fill these write the same values.
std::atomic<Initialize> initializeEntry;
std::atomic<Uninitialize> uninitializeEntry;

void loadEntries() {
  const DynamicLibrary::Module module = DynamicLibrary::load(L"ole32.dll");
  if (!module) return;
  uninitializeEntry =
      reinterpret_cast<Uninitialize>(DynamicLibrary::getSymbol(module, "CoUninitialize"));
  initializeEntry =
      reinterpret_cast<Initialize>(DynamicLibrary::getSymbol(module, "CoInitializeEx"));
}

}  // namespace

Initialization initialize(bool multithreaded) {
  if (!initializeEntry) loadEntries();
  const Initialize entry = initializeEntry;
  if (!entry) return {};

  const DWORD model = multithreaded ? COINIT_MULTITHREADED : COINIT_APARTMENTTHREADED;
  const HRESULT result = entry(nullptr, COINIT_SPEED_OVER_MEMORY | model);
  VEXAL_CHECK(result != RPC_E_CHANGED_MODE, "result != ((HRESULT)0x80010106L)");
  const bool entered = result == S_OK || result == S_FALSE;
  return {.usable = entered || result == RPC_E_CHANGED_MODE, .mustUninitialize = entered};
}

void uninitialize() {
  if (const Uninitialize entry = uninitializeEntry) entry();
}

}  // namespace Vexal::COMInterface
