/*
 * Parses XML with Expat and passes what it finds to COM-style handlers as UTF-16 text. A Reader
 * keeps the handlers and turns a string, a stream or a file into a Source, a function that
 * delivers chunks of bytes. Each document gets its own Parse, which feeds those chunks to Expat;
 * Expat calls back through Forward and Tell into the methods of Parse, and these call the content
 * handler. The first failure, whether from a handler, the source or Expat, ends the pass and
 * becomes its result.
 */
#include "XmlReader.h"

#include <expat.h>
#include <msxml2.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "Posix.h"

namespace {

constexpr IID kReaderId{
    0xA4F96ED0, 0xF829, 0x476E, {0x81, 0xC0, 0xCD, 0xC7, 0xBD, 0x2A, 0x08, 0x02}};
constexpr ULONG kChunkSize = 16384;
// Stands between the parts of a name; no XML document can hold it.
constexpr char kSeparator = '\x01';

// Lets unique_ptr drop a COM reference instead of deleting an object that others may still hold.
struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};

template <typename T>
using Held = std::unique_ptr<T, Releaser>;

// Adds a reference and returns its owner; null stays null. A pointer that already carries a
// reference for us must go into Held directly, or one count would be left over.
template <typename T>
Held<T> Hold(T* object) {
  if (object) object->AddRef();
  return Held<T>(object);
}

// On success the added reference passes to the caller, who must release it; for an unknown id the
// caller gets null and E_NOINTERFACE.
HRESULT Offer(IUnknown* self, bool known, void** object) {
  *object = known ? Hold(self).release() : nullptr;
  return known ? S_OK : E_NOINTERFACE;
}

// Handlers may keep whatever they are given, so every object here is counted.
template <typename Interface>
class Counted : public Interface {
 public:
  // Release deletes through this class, so the destructor must be virtual for the derived members
  // to be destroyed.
  virtual ~Counted() = default;

  HRESULT QueryInterface(REFIID id, void** object) override {
    return Offer(this, id == IID_IUnknown, object);
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    if (--references_ > 0) return references_;
    delete this;
    return 0;
  }

 private:
  // A new object starts at 0 and belongs to nobody until Hold raises the count to 1; dropping that
  // last reference deletes it. The count is not atomic, so two threads must not change it at once.
  ULONG references_ = 0;
};

// Null becomes an empty text: Expat passes null for the prefix of a default namespace.
std::wstring Wide(const char* text) { return posix::ToUtf16(text ? text : ""); }

int Length(const std::wstring& text) { return static_cast<int>(text.size()); }

// With '|' for the separator, "urn:a|item|p" gives the uri "urn:a", the local name "item" and the
// qualified name "p:item". "urn:a|item" has no prefix, so its qualified name is "item"; a plain
// "item" also leaves the uri empty.
struct Name {
  // Expat joins the namespace, the local name and the prefix, and leaves out what is missing.
  explicit Name(const char* joined) : local(Wide(joined)) {
    if (const size_t end = local.find(kSeparator); end != local.npos) {
      uri = local.substr(0, end);
      local.erase(0, end + 1);
    }
    // The uri is gone by now, so a separator still found here stands before the prefix.
    if (const size_t end = local.find(kSeparator); end != local.npos) {
      qualified = local.substr(end + 1) + L':';
      local.erase(end);
    }
    qualified += local;
  }

  std::wstring uri;
  std::wstring local;
  std::wstring qualified;
};

// Copies the texts, because a handler may keep this object after Expat has reused its own arrays.
class Attributes : public Counted<ISAXAttributes> {
 public:
  explicit Attributes(const char** pairs) {
    // Expat's array alternates names and values and ends with a null name.
    for (; *pairs; pairs += 2) {
      names_.push_back(Name(pairs[0]).local);
      values_.push_back(Wide(pairs[1]));
    }
  }

  HRESULT getLength(int* count) override {
    *count = static_cast<int>(names_.size());
    return S_OK;
  }
  HRESULT getLocalName(int index, const wchar_t** name, int* length) override {
    return Get(names_, index, name, length);
  }
  HRESULT getValue(int index, const wchar_t** value, int* length) override {
    return Get(values_, index, value, length);
  }

 private:
  // The pointer handed out leads into this object's own strings and stays good as long as the
  // object lives.
  static HRESULT Get(const std::vector<std::wstring>& texts, int index, const wchar_t** text,
                     int* length) {
    if (index < 0 || index >= std::ssize(texts)) return E_INVALIDARG;
    *text = texts[index].c_str();
    *length = Length(texts[index]);
    return S_OK;
  }

  std::vector<std::wstring> names_;
  std::vector<std::wstring> values_;
};

// Fills a buffer of `kChunkSize` bytes or a part of it; no bytes mean the end.
using Source = std::function<HRESULT(char* buffer, ULONG* count)>;

// One pass over one document. It knows the position, so it is the locator too.
class Parse : public Counted<ISAXLocator> {
 public:
  // Without an encoding the document names its own.
  Parse(ISAXContentHandler* content, ISAXErrorHandler* errors, const char* encoding)
      : parser_(XML_ParserCreateNS(encoding, kSeparator), XML_ParserFree),
        content_(content),
        errors_(errors) {}

  // Announces the locator first, so that handlers can ask for positions from startDocument on. A
  // failing read returns its status at once, without endDocument or a call to the error handler.
  HRESULT Run(const Source& read) {
    if (!parser_) return E_OUTOFMEMORY;
    Listen();
    Tell([&] { return content_->putDocumentLocator(this); });
    Tell([&] { return content_->startDocument(); });
    char chunk[kChunkSize];
    // The first count only lets the loop start. An empty read is still passed on, as the final
    // call, so that Expat can report a document that breaks off: 20000 bytes from a file arrive as
    // 16384, 3616 and 0.
    for (ULONG count = kChunkSize; count > 0 && SUCCEEDED(result_);) {
      if (const HRESULT status = read(chunk, &count); FAILED(status)) return status;
      const XML_Status status =
          XML_Parse(parser_.get(), chunk, static_cast<int>(count), count == 0);
      // Stopping the parser also makes XML_Parse report an error; if `result_` has already failed,
      // a handler was the cause and its code must stay.
      if (status == XML_STATUS_ERROR && SUCCEEDED(result_)) ReportError();
    }
    Tell([&] { return content_->endDocument(); });
    return result_;
  }

  // Expat counts columns from 0 but lines from 1, so only the column is shifted.
  HRESULT getColumnNumber(int* column) override {
    *column = static_cast<int>(XML_GetCurrentColumnNumber(parser_.get()) + 1);
    return S_OK;
  }
  HRESULT getLineNumber(int* line) override {
    *line = static_cast<int>(XML_GetCurrentLineNumber(parser_.get()));
    return S_OK;
  }

 private:
  // Expat may send a few more events after it was stopped, and no exception may pass through it.
  template <typename Event>
  void Tell(const Event& event) {
    // Without a content handler the document is still parsed, so errors in it are still found.
    if (!content_ || FAILED(result_)) return;
    try {
      // Just failures are kept; a success code such as S_FALSE lets the pass go on.
      if (const HRESULT answer = event(); FAILED(answer)) result_ = answer;
    } catch (const std::bad_alloc&) {
      result_ = E_OUTOFMEMORY;
    }
    if (FAILED(result_)) XML_StopParser(parser_.get(), XML_FALSE);
  }

  // Makes a plain function that Expat can call out of a method of Parse, one for each event.
  // `data` is the pointer given to XML_SetUserData, and the argument types are deduced from the
  // kind of handler being set.
  template <auto kEvent, typename... Arguments>
  static void Forward(void* data, Arguments... arguments) {
    auto* parse = static_cast<Parse*>(data);
    parse->Tell([&] { return (parse->*kEvent)(arguments...); });
  }

  void Listen() {
    XML_Parser parser = parser_.get();
    XML_SetUserData(parser, this);
    // Adds the prefix as the third part of a name; without it Name could not build the qualified
    // name.
    XML_SetReturnNSTriplet(parser, XML_TRUE);
    XML_SetNamespaceDeclHandler(parser, Forward<&Parse::StartPrefix>, Forward<&Parse::EndPrefix>);
    XML_SetElementHandler(parser, Forward<&Parse::StartElement>, Forward<&Parse::EndElement>);
    XML_SetCharacterDataHandler(parser, Forward<&Parse::Characters>);
    XML_SetProcessingInstructionHandler(parser, Forward<&Parse::Instruction>);
    XML_SetSkippedEntityHandler(parser, Forward<&Parse::SkippedEntity>);
  }

  // Sets the result before calling the handler, whose own answer is ignored. The handler gets this
  // object as locator, which still stands at the error.
  void ReportError() {
    result_ = E_FAIL;
    const std::wstring message = Wide(XML_ErrorString(XML_GetErrorCode(parser_.get()))) + L'\n';
    if (errors_) errors_->fatalError(this, message.c_str(), result_);
  }

  HRESULT StartPrefix(const char* prefixUtf8, const char* uriUtf8) {
    const std::wstring prefix = Wide(prefixUtf8);
    const std::wstring uri = Wide(uriUtf8);
    return content_->startPrefixMapping(prefix.c_str(), Length(prefix), uri.c_str(), Length(uri));
  }

  HRESULT EndPrefix(const char* prefixUtf8) {
    const std::wstring prefix = Wide(prefixUtf8);
    return content_->endPrefixMapping(prefix.c_str(), Length(prefix));
  }

  HRESULT StartElement(const char* name, const char** attributes) {
    const auto [uri, local, qualified] = Name(name);
    // The temporary holds the attributes until the call returns; a handler that wants them longer
    // adds its own reference.
    return content_->startElement(uri.c_str(), Length(uri), local.c_str(), Length(local),
                                  qualified.c_str(), Length(qualified),
                                  Hold(new Attributes(attributes)).get());
  }

  HRESULT EndElement(const char* name) {
    const auto [uri, local, qualified] = Name(name);
    return content_->endElement(uri.c_str(), Length(uri), local.c_str(), Length(local),
                                qualified.c_str(), Length(qualified));
  }

  // Expat's text has no terminator, hence the length. One stretch of text may arrive in several
  // calls.
  HRESULT Characters(const char* utf8, int length) {
    const std::wstring text = posix::ToUtf16({utf8, static_cast<size_t>(length)});
    return content_->characters(text.c_str(), Length(text));
  }

  HRESULT Instruction(const char* targetUtf8, const char* dataUtf8) {
    const std::wstring target = Wide(targetUtf8);
    const std::wstring data = Wide(dataUtf8);
    return content_->processingInstruction(target.c_str(), Length(target), data.c_str(),
                                           Length(data));
  }

  HRESULT SkippedEntity(const char* nameUtf8, int isParameter) {
    // A '%' marks a parameter entity: "dtd" becomes "%dtd".
    const std::wstring name = (isParameter ? L"%" : L"") + Wide(nameUtf8);
    return content_->skippedEntity(name.c_str(), Length(name));
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
  // Not held, because a handler that keeps its locator would then keep itself.
  ISAXContentHandler* content_;
  // Borrowed as well: Reader::Run holds both handlers for the whole pass.
  ISAXErrorHandler* errors_;
  HRESULT result_ = S_OK;
};

// Keeps the handlers from one parse to the next; the state of a pass lives in Parse, so nothing of
// it carries over to the next document.
class Reader : public Counted<ISAXXMLReader> {
 public:
  HRESULT QueryInterface(REFIID id, void** object) override {
    return Offer(this, id == IID_IUnknown || id == kReaderId, object);
  }

  HRESULT putContentHandler(ISAXContentHandler* handler) override {
    // Drops the reference to the former handler; null leaves the reader without one.
    content_ = Hold(handler);
    return S_OK;
  }

  HRESULT putErrorHandler(ISAXErrorHandler* handler) override {
    errors_ = Hold(handler);
    return S_OK;
  }

  HRESULT parse(VARIANT input) override {
    if (input.vt == VT_BSTR && input.bstrVal) return ParseText(posix::ToUtf8(input.bstrVal));
    if (input.vt == VT_UNKNOWN && input.punkVal) return ParseStream(*input.punkVal);
    return E_INVALIDARG;
  }

  HRESULT parseURL(const wchar_t* path) override {
    const std::string name = posix::SystemPath(path);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(name.c_str(), "rbe"), std::fclose);
    // Turns errno into the last error and that into an HRESULT, so a last error of 2 becomes
    // 0x80070002.
    const auto failure = [&] {
      posix::FailWithErrno(name);
      return HRESULT_FROM_WIN32(GetLastError());
    };
    if (!file) return failure();
    return Run(nullptr, [&](char* buffer, ULONG* count) {
      *count = static_cast<ULONG>(std::fread(buffer, 1, kChunkSize, file.get()));
      // A short count can mean the end or a failure, and ferror tells them apart.
      return std::ferror(file.get()) ? failure() : S_OK;
    });
  }

 private:
  HRESULT ParseText(std::string_view utf8) {
    // The text has been converted to UTF-8, so this encoding must override whatever the document
    // declares about itself.
    return Run("UTF-8", [&](char* buffer, ULONG* count) {
      *count = static_cast<ULONG>(utf8.copy(buffer, kChunkSize));
      // Moves past the copied bytes; once nothing is left, the next count is 0 and ends the pass.
      utf8.remove_prefix(*count);
      return S_OK;
    });
  }

  HRESULT ParseStream(IUnknown& input) {
    void* object = nullptr;
    if (FAILED(input.QueryInterface(IID_ISequentialStream, &object))) return E_INVALIDARG;
    // QueryInterface has already added the reference, so it is adopted here without Hold.
    const Held<ISequentialStream> stream(static_cast<ISequentialStream*>(object));
    return Run(nullptr,
               [&](char* buffer, ULONG* count) { return stream->Read(buffer, kChunkSize, count); });
  }

  HRESULT Run(const char* encoding, const Source& read) {
    // A handler may be replaced while it is being called.
    const Held<ISAXContentHandler> content = Hold(content_.get());
    const Held<ISAXErrorHandler> errors = Hold(errors_.get());
    // Frees the Parse when the pass is over, unless a handler has kept it as its locator.
    return Hold(new Parse(content.get(), errors.get(), encoding))->Run(read);
  }

  Held<ISAXContentHandler> content_;
  Held<ISAXErrorHandler> errors_;
};

}  // namespace

HRESULT posix::CreateXmlReader(REFIID id, void** object) {
  // The temporary reference ends with this statement. On success the caller's reference keeps the
  // reader alive; for an unknown id the reader is deleted.
  return Hold(new Reader)->QueryInterface(id, object);
}
