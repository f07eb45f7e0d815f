#pragma once

#include <cstdint>
#include <string>

#include "utility/Exception.h"

namespace Vexal::DOM {

class SAXException : public Exception {
 public:
  using Exception::Exception;
};

// No XML reader could be made.
class SAXFactoryException : public SAXException {
 public:
  using SAXException::SAXException;
};

// A document that could not be read to its end. What went wrong is in the fields; the exception's
// own message is empty.
class SAXParseException : public SAXException {
 public:
  int32_t errorCode = 0;  // an HRESULT
  std::wstring publicId;
  int32_t lineNumber = 0;
  int32_t columnNumber = 0;
  std::wstring errorMessage;
  std::wstring systemId;
};

}  // namespace Vexal::DOM
