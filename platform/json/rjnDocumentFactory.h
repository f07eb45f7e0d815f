#pragma once

#include "json/qdnDocumentFactory.h"

// Makes documents over RapidJSON. It holds no state and may be shared between threads.
class rjnDocumentFactory : public qdnDocumentFactory {
 public:
  std::shared_ptr<qdnDocument> create_document() const override;
  std::shared_ptr<qdnDocument> parse(const pvByteArray& text,
                                     const qdnParseOptions& options) const override;
  // Indented: a single root alone, any other number as an array. False for a document that holds
  // an infinity or NaN.
  bool to_bytes(const qdnDocument& document, pvByteArray& bytes) const override;
};
