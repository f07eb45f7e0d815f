#pragma once

#include <memory>
#include <string>

#include "utility/xml/SAXException.h"
#include "utility/xml/SAXReaderImpl.h"

namespace Vexal {

// Reads XML files as events: initialise it, set a handler, then parse as often as wanted. It
// belongs to the thread that uses it.
class SAXReader {
 public:
  SAXReader();

  // False when the system has no XML reader.
  bool initialize();
  void setContentHandler(SAXContentHandler* handler);
  SAXContentHandler* getContentHandler() const { return contentHandler_; }
  // Throws `DOM::SAXParseException` for a missing or malformed file, or a handler that stops.
  bool parseFile(const std::wstring& path) { return impl_->parseURL(path); }

 private:
  SAXContentHandler* contentHandler_ = nullptr;
  std::unique_ptr<SAXReaderImpl> impl_;
};

}  // namespace Vexal
