#include <ole2.h>

#include <cstdlib>
#include <cwchar>
#include <string_view>

#include "XmlReader.h"

namespace {

// Only this layer ever reads a class id, so any value serves.
constexpr CLSID kXmlReaderClass{1, 0, 0, {}};

struct Apartment {
  DWORD model = COINIT_MULTITHREADED;
  unsigned entries = 0;
};

thread_local Apartment apartment;

}  // namespace

HRESULT CoInitializeEx(LPVOID, DWORD flags) {
  const DWORD model = flags & COINIT_APARTMENTTHREADED;
  if (apartment.entries > 0 && apartment.model != model) return RPC_E_CHANGED_MODE;
  apartment.model = model;
  return apartment.entries++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  if (apartment.entries > 0) --apartment.entries;
}

HRESULT CLSIDFromProgID(LPCWSTR progId, CLSID* id) {
  if (std::wstring_view(progId) != L"Msxml2.SAXXMLReader.6.0") return CO_E_CLASSSTRING;
  *id = kXmlReaderClass;
  return S_OK;
}

HRESULT CoCreateInstance(const CLSID& classId, IUnknown*, DWORD, REFIID id, void** object) {
  *object = nullptr;
  if (apartment.entries == 0) return CO_E_NOTINITIALIZED;
  return classId == kXmlReaderClass ? posix::CreateXmlReader(id, object) : REGDB_E_CLASSNOTREG;
}

HRESULT OleRun(IUnknown*) { return S_OK; }

HRESULT GetErrorInfo(ULONG, IErrorInfo** info) {
  *info = nullptr;
  return S_FALSE;
}

BSTR SysAllocString(LPCWSTR text) { return text ? wcsdup(text) : nullptr; }

void SysFreeString(BSTR text) { std::free(text); }
