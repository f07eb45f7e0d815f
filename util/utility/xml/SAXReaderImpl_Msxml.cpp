/*
 * Drives MSXML's `ISAXXMLReader` and translates its results into the program's exceptions.
 * `create` has to succeed before a handler is set or anything is parsed, because these go through
 * `reader()`, which throws without one. Stream and URL parses run with a temporary error handler
 * that supplies the position and message of a failure, while the parse of a text reports just
 * success or not. An exception from the content handler travels through `handlerFailure_` and
 * comes out again in `run`.
 */
#include "utility/xml/SAXReaderImpl_Msxml.h"

#include <utility>

#include "utility/System.h"
#include "utility/xml/MsxmlAdapters.h"

namespace Vexal {
namespace {

using COMInterface::Pointer;
using msxml::check;

using OwnedBSTR = std::unique_ptr<wchar_t, decltype(&SysFreeString)>;

Pointer<ISAXXMLReader> createReader(const wchar_t* progId) {
  CLSID classId{};
  check(CLSIDFromProgID(progId, &classId));
  void* object = nullptr;
  check(CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, &object));
  const Pointer<IUnknown> unknown(static_cast<IUnknown*>(object));
  check(OleRun(unknown.get()));
  check(unknown->QueryInterface(msxml::kReaderId, &object));
  // `QueryInterface` has already added a reference, so the pointer takes it over directly; `hold`
  // would add a second and leak the reader.
  return Pointer<ISAXXMLReader>(static_cast<ISAXXMLReader*>(object));
}

// Prefers the thread's COM error object and falls back on the system's text for the code. An error
// object without a description gives an empty string, with no second try.
std::wstring errorDescription(HRESULT result) {
  IErrorInfo* object = nullptr;
  GetErrorInfo(0, &object);
  if (const Pointer<IErrorInfo> info{object}) {
    BSTR text = nullptr;
    if (FAILED(info->GetDescription(&text)) || !text) return {};
    return OwnedBSTR(text, SysFreeString).get();
  }
  const Validified<std::wstring> text = System::getMessageText(static_cast<uint32_t>(result));
  return text.isValid() ? text.getValue() : std::wstring();
}

// 0x80070005 has the Win32 facility and gives 5; E_FAIL, 0x80004005, has another and gives 0.
uint32_t win32Code(HRESULT result) {
  return HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result) : 0;
}

class ScopedErrorHandler {
 public:
  ScopedErrorHandler(ISAXXMLReader& reader, ISAXErrorHandler* handler) : reader_(reader) {
    check(reader_.putErrorHandler(handler));
  }
  ~ScopedErrorHandler() { reader_.putErrorHandler(nullptr); }
  ScopedErrorHandler(const ScopedErrorHandler&) = delete;
  ScopedErrorHandler& operator=(const ScopedErrorHandler&) = delete;

 private:
  ISAXXMLReader& reader_;
};

}  // namespace

SAXReaderImpl_Msxml::SAXReaderImpl_Msxml() = default;

SAXReaderImpl_Msxml::~SAXReaderImpl_Msxml() {
  // The adapter refers to `handlerFailure_`, so the reader drops it before this object's fields
  // go.
  if (reader_) reader_->putContentHandler(nullptr);
}

void SAXReaderImpl_Msxml::create() {
  createFirstOf(
      {L"Msxml2.SAXXMLReader.6.0", L"Msxml2.SAXXMLReader.4.0", L"Msxml2.SAXXMLReader.3.0"});
}

void SAXReaderImpl_Msxml::createFirstOf(std::initializer_list<const wchar_t*> progIds) {
  const COMInterface::Guard com(COMInterface::initialize(/*multithreaded=*/false));
  if (!com.isUsable()) throw DOM::SAXFactoryException();

  HRESULT failure = E_FAIL;
  for (const wchar_t* progId : progIds) {
    try {
      reader_ = createReader(progId);
      return;
    } catch (const _com_error& error) {
      failure = error.Error();
    }
  }
  throw DOM::SAXFactoryException(errorDescription(failure), win32Code(failure));
}

void SAXReaderImpl_Msxml::setContentHandler(SAXContentHandler* handler) {
  const auto adapter = handler ? msxml::adapt(*handler, handlerFailure_) : nullptr;
  check(reader().putContentHandler(adapter.get()));
}

bool SAXReaderImpl_Msxml::parse(InputStream* stream) {
  msxml::InputStreamImpl source(stream);
  VARIANT input{};
  input.vt = VT_UNKNOWN;
  input.punkVal = &source;
  return runReportingErrors([&](ISAXXMLReader& parser) { return parser.parse(input); }, {});
}

bool SAXReaderImpl_Msxml::parse(const std::wstring& text) {
  // The variant just borrows the string, which `document` frees, so it must not be cleared as
  // well.
  const OwnedBSTR document(SysAllocString(text.c_str()), SysFreeString);
  if (!document) return false;
  VARIANT input{};
  input.vt = VT_BSTR;
  input.bstrVal = document.get();
  try {
    return run([&](ISAXXMLReader& parser) { return parser.parse(input); });
  } catch (...) {
    return false;
  }
}

bool SAXReaderImpl_Msxml::parseURL(const std::wstring& url) {
  return runReportingErrors([&](ISAXXMLReader& parser) { return parser.parseURL(url.c_str()); },
                            url);
}

ISAXXMLReader& SAXReaderImpl_Msxml::reader() const {
  if (!reader_) throw _com_error(E_POINTER);
  return *reader_;
}

bool SAXReaderImpl_Msxml::run(const Parse& parse) {
  const HRESULT result = parse(reader());
  // Comes before `check`, as the parser knows just the adapter's E_FAIL, which would hide the real
  // cause. The exchange empties the slot, or the next parse would throw the old exception again.
  if (handlerFailure_) std::rethrow_exception(std::exchange(handlerFailure_, nullptr));
  return check(result) == S_OK;
}

bool SAXReaderImpl_Msxml::runReportingErrors(const Parse& parse, const std::wstring& systemId) {
  const auto errors = msxml::hold(new msxml::SAXErrorHandlerImpl);
  bool complete = false;
  try {
    const ScopedErrorHandler attached(reader(), errors.get());
    complete = run(parse);
  } catch (const _com_error& error) {
    DOM::SAXParseException exception;
    exception.errorCode = error.Error();
    // A recorded error has the position and text, so it replaces the bare code. Without one, as
    // when the handler answers false, the code and `systemId` are all there is.
    if (errors->getRecorded()) exception = *errors->getRecorded();
    exception.systemId = systemId;
    raise(exception);
  } catch (...) {
    raise(DOM::SAXException());
  }
  if (errors->getRecorded()) raise(*errors->getRecorded());
  return complete;
}

}  // namespace Vexal
