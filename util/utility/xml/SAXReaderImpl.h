#pragma once

#include <string>

#include "utility/io/InputStream.h"
#include "utility/xml/SAXContentHandler.h"

namespace Vexal {

// An XML parser behind `SAXReader`.
class SAXReaderImpl {
 public:
  virtual ~SAXReaderImpl() = default;

  // Throws `DOM::SAXFactoryException`.
  virtual void create() = 0;
  // The handler is not owned and must outlive every parse.
  virtual void setContentHandler(SAXContentHandler* handler) = 0;
  // Throws `DOM::SAXParseException` for a bad document or a handler that stops, and
  // `DOM::SAXException` for anything else.
  virtual bool parse(InputStream* stream) = 0;
  // The text is the document itself. Every failure gives false.
  virtual bool parse(const std::wstring& text) = 0;
  // Takes a file path too, and throws like the parse of a stream.
  virtual bool parseURL(const std::wstring& url) = 0;
};

}  // namespace Vexal
