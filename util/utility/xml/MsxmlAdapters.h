#pragma once

#include <comdef.h>
#include <msxml2.h>

#include <exception>
#include <optional>

#include "utility/COMInterface.h"
#include "utility/io/InputStream.h"
#include "utility/xml/SAXContentHandler.h"
#include "utility/xml/SAXException.h"

// The COM objects through which MSXML calls back. Private to `SAXReaderImpl_Msxml`.
namespace Vexal::msxml {

// Not every toolchain's libraries define these.
inline constexpr IID kReaderId{
    0xA4F96ED0, 0xF829, 0x476E, {0x81, 0xC0, 0xCD, 0xC7, 0xBD, 0x2A, 0x08, 0x02}};
inline constexpr IID kContentHandlerId{
    0x1545CDFA, 0x9E4E, 0x4497, {0xA8, 0xA4, 0x2B, 0xF7, 0xD0, 0x11, 0x2C, 0x44}};
inline constexpr IID kErrorHandlerId{
    0xA60511C4, 0xCCF5, 0x479E, {0x98, 0xA3, 0xDC, 0x8D, 0xC5, 0x45, 0xB7, 0xD0}};

inline HRESULT check(HRESULT result) {
  if (FAILED(result)) throw _com_error(result);
  return result;
}

// Offers one interface beside `IUnknown`.
template <class Interface, const IID& kId>
class Object : public Interface {
 public:
  virtual ~Object() = default;

  HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
    *object = nullptr;
    if (id != IID_IUnknown && id != kId) return E_NOINTERFACE;
    this->AddRef();
    *object = static_cast<Interface*>(this);
    return S_OK;
  }
};

// Deletes itself with its last reference.
template <class Interface, const IID& kId>
class CountedObject : public Object<Interface, kId> {
 public:
  ULONG WINAPI AddRef() override { return ++references_; }
  ULONG WINAPI Release() override {
    if (--references_ > 0) return references_;
    delete this;
    return 0;
  }

 private:
  ULONG references_ = 0;
};

template <class T>
COMInterface::Pointer<T> hold(T* object) {
  if (object) object->AddRef();
  return COMInterface::Pointer<T>(object);
}

// No exception may pass through the parser: one that the handler throws is left in `failure` and
// stops the parse.
COMInterface::Pointer<ISAXContentHandler> adapt(SAXContentHandler& handler,
                                                std::exception_ptr& failure);

// Records the last error and stops the parse.
class SAXErrorHandlerImpl : public CountedObject<ISAXErrorHandler, kErrorHandlerId> {
 public:
  HRESULT WINAPI error(ISAXLocator* locator, const wchar_t* message, HRESULT code) override;
  HRESULT WINAPI fatalError(ISAXLocator* locator, const wchar_t* message, HRESULT code) override {
    return error(locator, message, code);
  }
  HRESULT WINAPI ignorableWarning(ISAXLocator*, const wchar_t*, HRESULT) override { return S_OK; }

  const std::optional<DOM::SAXParseException>& getRecorded() const { return recorded_; }

 private:
  std::optional<DOM::SAXParseException> recorded_;
};

// Lives on the stack of one parse, so its references are not counted.
class InputStreamImpl : public Object<ISequentialStream, IID_ISequentialStream> {
 public:
  explicit InputStreamImpl(InputStream* stream) : stream_(stream) {}

  ULONG WINAPI AddRef() override { return 1; }
  ULONG WINAPI Release() override { return 1; }
  HRESULT WINAPI Read(void* buffer, ULONG count, ULONG* bytesRead) override;
  HRESULT WINAPI Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }

 private:
  InputStream* stream_;
};

}  // namespace Vexal::msxml
