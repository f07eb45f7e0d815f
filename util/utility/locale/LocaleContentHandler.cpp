#include "utility/locale/LocaleContentHandler.h"

#include "utility/Encoding.h"

namespace Vexal {
namespace {

template <class Text>
Text unescape(Text text) {
  replaceAll(text, Text{'\\', 'n'}, Text{'\n'});
  replaceAll(text, Text{'\\', '"'}, Text{'"'});
  return text;
}

}  // namespace

bool LocaleContentHandler::startElement(const std::wstring& namespaceURI,
                                        const std::wstring& localName, const std::wstring&,
                                        const sax::SAXAttributes& attributes) {
  text_.clear();
  if (!namespaceFilter_.empty() && namespaceURI != namespaceFilter_) return true;
  if (localName == L"message" && attributes.hasAttribute(L"name")) {
    const Validified<std::wstring> name = attributes.getValue(L"name");
    messageName_.clear();
    if (name.isValid()) messageName_ = toUTF8(name.getValue().data(), name.getValue().size());
  }
  return true;
}

bool LocaleContentHandler::endElement(const std::wstring&, const std::wstring& localName,
                                      const std::wstring&) {
  if (localName == L"message") {
    if (!messageName_.empty()) messages_.emplace_back(unescape(messageName_), unescape(text_));
  } else if (localName == L"description") {
    description_ = text_;
  } else if (localName == L"country") {
    country_ = text_;
  } else if (localName == L"meta") {
    meta_ = text_;
  }
  return true;
}

bool LocaleContentHandler::characters(const std::wstring& text) {
  text_ += text;
  return true;
}

}  // namespace Vexal
