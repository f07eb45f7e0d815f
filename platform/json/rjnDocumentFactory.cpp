#include "json/rjnDocumentFactory.h"

#include "json/rjnDocument.h"

std::shared_ptr<qdnDocument> rjnDocumentFactory::create_document() const {
  return std::make_shared<rjnDocument>();
}

std::shared_ptr<qdnDocument> rjnDocumentFactory::parse(const pvByteArray& text,
                                                       const qdnParseOptions&) const {
  auto document = std::make_shared<rjnDocument>();
  document->add_parsed_root(text);
  return document;
}

bool rjnDocumentFactory::to_bytes(const qdnDocument& document, pvByteArray& bytes) const {
  const auto* own = dynamic_cast<const rjnDocument*>(&document);
  if (!own) return qdnDocumentFactory::to_bytes(document, bytes);

  const rjnValue& roots = own->root_list();
  const auto text = rjnWritePretty(roots.Size() == 1 ? roots[0] : roots);
  if (text) bytes = *text;
  return text.has_value();
}
