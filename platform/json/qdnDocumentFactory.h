#pragma once

#include <memory>

#include "files/pvByteArray.h"
#include "files/pvIFileOperations.h"
#include "files/pvPath.h"
#include "json/qdnDocument.h"

struct qdnParseOptions {};

// Where a document is written to.
struct qdnFileDestination {
  const pvIFileOperations* files;
  pvPath path;
};

// Makes, parses and writes JSON documents.
class qdnDocumentFactory {
 public:
  virtual std::shared_ptr<qdnDocument> create_document() const = 0;
  // A document whose one root is the value of the UTF-8 text. Throws a `qdnException` that names
  // the fault and its offset.
  virtual std::shared_ptr<qdnDocument> parse(const pvByteArray& text,
                                             const qdnParseOptions& options) const = 0;
  virtual bool to_bytes(const qdnDocument& document, pvByteArray& bytes) const;
  // Throws `qdnFileWriteException` when the file cannot be written.
  virtual bool write_file(const qdnDocument& document, const qdnFileDestination& destination) const;
  virtual ~qdnDocumentFactory() = default;
};
