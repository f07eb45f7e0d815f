/*
 * Bridges MSXML's COM callbacks to the program's own SAX handler, error record and input stream.
 * Pointer-and-length strings become `std::wstring`s on the way in, and the handler's yes or no
 * goes back as an HRESULT, where a failure code makes MSXML stop. An exception from the handler is
 * parked in an `exception_ptr` shared with the caller, who has to look at it once the parse has
 * returned. The stream adapter works the other way and hands the parser bytes when it asks.
 */
#include "utility/xml/MsxmlAdapters.h"

#include "utility/Assert.h"

namespace Vexal::msxml {
namespace {

// A negative length means that the text runs to its terminator.
std::wstring toText(const wchar_t* text, int length) {
  // A null pointer gives an empty string whatever the length, since building a `std::wstring` from
  // null is undefined.
  if (!text) return {};
  return length < 0 ? std::wstring(text) : std::wstring(text, length);
}

// Wraps the attribute list for the length of one `startElement` call. A null list counts as having
// no attributes, so the index loops never reach `get`, which needs a list.
class SAXAttributes_Msxml final : public sax::SAXAttributes {
 public:
  explicit SAXAttributes_Msxml(ISAXAttributes* attributes) : attributes_(hold(attributes)) {}

  int getLength() const override {
    int length = 0;
    if (attributes_) check(attributes_->getLength(&length));
    return length;
  }

  std::vector<std::wstring> getLocalNames() const override {
    std::vector<std::wstring> names;
    for (int index = 0, length = getLength(); index < length; ++index)
      names.push_back(get(&ISAXAttributes::getLocalName, index));
    return names;
  }

  bool hasAttribute(const std::wstring& localName) const override {
    return find(localName).has_value();
  }

  Validified<std::wstring> getValue(const std::wstring&, const std::wstring&) const override {
    return {};
  }

  Validified<std::wstring> getValue(const std::wstring& localName) const override {
    const std::optional<int> index = find(localName);
    if (!index) return {};
    return get(&ISAXAttributes::getValue, *index);
  }

 private:
  using Getter = decltype(&ISAXAttributes::getValue);

  // Scans in document order and compares exactly, so of two attributes `a:id` and `b:id` the one
  // listed first is found for `id`.
  std::optional<int> find(const std::wstring& localName) const {
    for (int index = 0, length = getLength(); index < length; ++index) {
      if (get(&ISAXAttributes::getLocalName, index) == localName) return index;
    }
    return std::nullopt;
  }

  // Serves local names and values alike, since both `ISAXAttributes` getters have the same
  // signature. A failure code throws `_com_error`; a success other than S_OK gives an empty
  // string.
  std::wstring get(Getter getter, int index) const {
    const wchar_t* text = nullptr;
    int length = 0;
    const HRESULT status = check((*attributes_.*getter)(index, &text, &length));
    VEXAL_CHECK(status == S_OK, "status == ((HRESULT)0L)");
    return status == S_OK ? toText(text, length) : std::wstring();
  }

  COMInterface::Pointer<ISAXAttributes> attributes_;
};

// Starts with no references, so it belongs in a `hold` at once; its last release deletes it. The
// handler and the failure slot are not owned and must outlive it.
class XSAXContentHandler : public CountedObject<ISAXContentHandler, kContentHandlerId> {
 public:
  XSAXContentHandler(SAXContentHandler& handler, std::exception_ptr& failure)
      : handler_(handler), failure_(failure) {}

  HRESULT WINAPI putDocumentLocator(ISAXLocator* locator) override {
    locator_ = hold(locator);
    return S_OK;
  }

  HRESULT WINAPI startDocument() override {
    return ask([&] { return handler_.startDocument(); });
  }

  HRESULT WINAPI endDocument() override {
    return ask([&] { return handler_.endDocument(); });
  }

  HRESULT WINAPI startPrefixMapping(const wchar_t* prefix, int prefixLength, const wchar_t* uri,
                                    int uriLength) override {
    return ask([&] {
      return handler_.startPrefixMapping(toText(prefix, prefixLength), toText(uri, uriLength));
    });
  }

  HRESULT WINAPI endPrefixMapping(const wchar_t* prefix, int length) override {
    return ask([&] { return handler_.endPrefixMapping(toText(prefix, length)); });
  }

  HRESULT WINAPI startElement(const wchar_t* uri, int uriLength, const wchar_t* localName,
                              int localLength, const wchar_t* qualifiedName, int qualifiedLength,
                              ISAXAttributes* attributes) override {
    return ask([&] {
      return handler_.startElement(toText(uri, uriLength), toText(localName, localLength),
                                   toText(qualifiedName, qualifiedLength),
                                   SAXAttributes_Msxml(attributes));
    });
  }

  HRESULT WINAPI endElement(const wchar_t* uri, int uriLength, const wchar_t* localName,
                            int localLength, const wchar_t* qualifiedName,
                            int qualifiedLength) override {
    return ask([&] {
      return handler_.endElement(toText(uri, uriLength), toText(localName, localLength),
                                 toText(qualifiedName, qualifiedLength));
    });
  }

  HRESULT WINAPI characters(const wchar_t* text, int length) override {
    return ask([&] { return handler_.characters(toText(text, length)); });
  }

  HRESULT WINAPI ignorableWhitespace(const wchar_t* text, int length) override {
    return ask([&] { return handler_.ignorableWhitespace(toText(text, length)); });
  }

  HRESULT WINAPI processingInstruction(const wchar_t* target, int targetLength, const wchar_t* data,
                                       int dataLength) override {
    return ask([&] {
      return handler_.processingInstruction(toText(target, targetLength), toText(data, dataLength));
    });
  }

  HRESULT WINAPI skippedEntity(const wchar_t* name, int length) override {
    return ask([&] { return handler_.skippedEntity(toText(name, length)); });
  }

 private:
  // True lets the parse go on; false or an exception returns E_FAIL, which ends it. The strings
  // are built inside the callables passed in, so running out of memory there is caught too and
  // does not unwind through COM.
  HRESULT ask(const auto& shouldGoOn) {
    try {
      return shouldGoOn() ? S_OK : E_FAIL;
    } catch (...) {
      failure_ = std::current_exception();
      return E_FAIL;
    }
  }

  SAXContentHandler& handler_;
  std::exception_ptr& failure_;
  COMInterface::Pointer<ISAXLocator> locator_;
};

}  // namespace

COMInterface::Pointer<ISAXContentHandler> adapt(SAXContentHandler& handler,
                                                std::exception_ptr& failure) {
  return hold<ISAXContentHandler>(new XSAXContentHandler(handler, failure));
}

HRESULT SAXErrorHandlerImpl::error(ISAXLocator* locator, const wchar_t* message, HRESULT code) {
  // Emplacing drops an earlier record whole, so no position or text of it can linger when this
  // call has no locator or message.
  DOM::SAXParseException& record = recorded_.emplace();
  record.errorCode = code;
  if (locator) {
    locator->getLineNumber(&record.lineNumber);
    locator->getColumnNumber(&record.columnNumber);
  }
  try {
    if (message) record.errorMessage = message;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  if (record.errorMessage.ends_with(L'\n')) record.errorMessage.pop_back();
  return E_FAIL;
}

// Any exception but the end of the stream becomes E_FAIL, and then `bytesRead` is left unwritten.
// The count is optional, as `ISequentialStream` allows a null pointer there.
HRESULT InputStreamImpl::Read(void* buffer, ULONG count, ULONG* bytesRead) {
  VEXAL_CHECK(stream_, "inputStream");
  if (!stream_) return E_FAIL;
  ULONG delivered = 0;
  try {
    delivered = static_cast<ULONG>(stream_->read(buffer, count));
  } catch (const EndOfStreamException&) {
    // No bytes are how the parser learns of the end.
  } catch (...) {
    return E_FAIL;
  }
  if (bytesRead) *bytesRead = delivered;
  return S_OK;
}

}  // namespace Vexal::msxml
