#pragma once

#include <string>
#include <vector>

#include "utility/Validified.h"

namespace Vexal {
namespace sax {

// The attributes of one start tag, valid while that tag is reported. They are known by their exact
// local names, whatever their namespace.
class SAXAttributes {
 public:
  virtual int getLength() const = 0;
  virtual std::vector<std::wstring> getLocalNames() const = 0;
  virtual bool hasAttribute(const std::wstring& localName) const = 0;
  // Namespaces are not told apart, so this form never finds a value.
  virtual Validified<std::wstring> getValue(const std::wstring& namespaceURI,
                                            const std::wstring& localName) const = 0;
  // The first of that name.
  virtual Validified<std::wstring> getValue(const std::wstring& localName) const = 0;

 protected:
  ~SAXAttributes() = default;
};

}  // namespace sax

// Hears of a document's content in order. To answer false is to stop the parse.
class SAXContentHandler {
 public:
  virtual ~SAXContentHandler() = default;

  // The reader keeps its locator to itself and never calls this.
  virtual bool setDocumentLocator() { return true; }
  virtual bool startDocument() { return true; }
  virtual bool endDocument() { return true; }
  virtual bool startPrefixMapping(const std::wstring& /*prefix*/,
                                  const std::wstring& /*namespaceURI*/) {
    return true;
  }
  virtual bool endPrefixMapping(const std::wstring& /*prefix*/) { return true; }
  virtual bool startElement(const std::wstring& namespaceURI, const std::wstring& localName,
                            const std::wstring& qualifiedName,
                            const sax::SAXAttributes& attributes) = 0;
  virtual bool endElement(const std::wstring& /*namespaceURI*/, const std::wstring& /*localName*/,
                          const std::wstring& /*qualifiedName*/) {
    return true;
  }
  // One run of text may arrive in several pieces.
  virtual bool characters(const std::wstring& /*text*/) { return true; }
  virtual bool ignorableWhitespace(const std::wstring& /*text*/) { return true; }
  virtual bool processingInstruction(const std::wstring& /*target*/, const std::wstring& /*data*/) {
    return true;
  }
  virtual bool skippedEntity(const std::wstring& /*name*/) { return true; }
};

}  // namespace Vexal
