#pragma once

#include <string>
#include <utility>
#include <vector>

#include "utility/xml/SAXContentHandler.h"

namespace Vexal {

// Collects a message catalogue: the elements <message name="...">, <description>, <country> and
// <meta>, at any depth below any root. In the name and the text of a message, \n stands for a line
// feed and \" for a quote.
class LocaleContentHandler : public SAXContentHandler {
 public:
  using Message = std::pair<std::string, std::wstring>;  // the name, in UTF-8, and the text

  // With a filter, only start tags of that namespace can name a message.
  explicit LocaleContentHandler(std::wstring namespaceFilter)
      : namespaceFilter_(std::move(namespaceFilter)) {}

  bool startElement(const std::wstring& namespaceURI, const std::wstring& localName,
                    const std::wstring&, const sax::SAXAttributes& attributes) override;
  bool endElement(const std::wstring&, const std::wstring& localName, const std::wstring&) override;
  bool characters(const std::wstring& text) override;

  const std::wstring& getDescription() const { return description_; }
  const std::wstring& getCountry() const { return country_; }
  const std::wstring& getMeta() const { return meta_; }
  // In the document's order.
  const std::vector<Message>& getMessages() const { return messages_; }

 private:
  std::wstring description_;
  std::wstring country_;
  std::wstring meta_;
  std::vector<Message> messages_;
  std::string messageName_;  // carries over to a message that has no name of its own
  std::wstring text_;        // since the last start tag
  std::wstring namespaceFilter_;
};

}  // namespace Vexal
