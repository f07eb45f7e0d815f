/*
 * Declares the COM types, result codes and calls that the XML reader and its users share. Objects
 * are reached through interfaces derived from IUnknown, which finds further interfaces by id and
 * counts references. Calls answer with an HRESULT, whose sign tells failure from success.
 */
#pragma once

// As much of COM as it takes to create and call the XML reader of <msxml2.h>.

#include <windows.h>

#include <array>

using HRESULT = int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
// The same value as HRESULT_FROM_WIN32(ERROR_INVALID_PARAMETER), since 87 is 0x57.
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
inline constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3);

inline constexpr int FACILITY_WIN32 = 7;

// S_FALSE also counts as success, so comparing with S_OK is a stricter test.
constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }
constexpr int HRESULT_FACILITY(HRESULT result) { return result >> 16 & 0x1FFF; }
constexpr int HRESULT_CODE(HRESULT result) { return result & 0xFFFF; }
// Puts the code into the low 16 bits under facility 7: 5 becomes 0x80070005, from which
// HRESULT_CODE gets 5 back. Zero must stay S_OK, or success would turn into a failure.
constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
  return error == 0 ? S_OK : static_cast<HRESULT>(0x80070000 | (error & 0xFFFF));
}

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  std::array<uint8_t, 8> Data4;

  bool operator==(const GUID&) const = default;
};

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;

inline constexpr IID IID_IUnknown{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_ISequentialStream{
    0x0C733A30, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};

// A terminated text that `SysFreeString` frees.
using BSTR = wchar_t*;

BSTR SysAllocString(LPCWSTR text);
void SysFreeString(BSTR text);

// Each successful QueryInterface and each AddRef must be matched by one Release. There is no
// virtual destructor here, so an object must not be deleted through this type.
struct IUnknown {
  virtual HRESULT QueryInterface(REFIID id, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};

struct ISequentialStream : IUnknown {
  // May deliver fewer bytes than asked for; the XML reader takes a count of 0 as the end.
  virtual HRESULT Read(void* buffer, ULONG count, ULONG* bytesRead) = 0;
  virtual HRESULT Write(const void* buffer, ULONG count, ULONG* bytesWritten) = 0;
};

struct IErrorInfo : IUnknown {
  virtual HRESULT GetDescription(BSTR* description) = 0;
};

enum VARENUM : WORD { VT_EMPTY = 0, VT_BSTR = 8, VT_UNKNOWN = 13 };

// `vt` tells which member of the union is valid and must be checked before either is read.
struct VARIANT {
  WORD vt;
  union {
    BSTR bstrVal;
    IUnknown* punkVal;
  };
};

// The nonzero values are separate bits and can be combined: 2 | 8 is 10.
enum COINIT : DWORD {
  COINIT_MULTITHREADED = 0,
  COINIT_APARTMENTTHREADED = 2,
  COINIT_SPEED_OVER_MEMORY = 8,
};

inline constexpr DWORD CLSCTX_ALL = 23;

// These two are also what `GetProcAddress` finds in "ole32.dll".
HRESULT CoInitializeEx(LPVOID, DWORD flags);
void CoUninitialize();

HRESULT CLSIDFromProgID(LPCWSTR progId, CLSID* id);
HRESULT CoCreateInstance(const CLSID& classId, IUnknown*, DWORD, REFIID id, void** object);
HRESULT OleRun(IUnknown*);
// No call here leaves an error object.
HRESULT GetErrorInfo(ULONG, IErrorInfo** info);
