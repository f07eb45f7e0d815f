#include "json/qdnDocumentFactory.h"

bool qdnDocumentFactory::to_bytes(const qdnDocument& document, pvByteArray& bytes) const {
  pvByteArray text;
  for (const auto roots = document.roots(); roots->next();)
    text = text + roots->current().to_bytes();
  bytes = text;
  return true;
}

bool qdnDocumentFactory::write_file(const qdnDocument& document,
                                    const qdnFileDestination& destination) const {
  pvByteArray bytes;
  if (!to_bytes(document, bytes)) return false;
  if (!destination.files->write_file(destination.path, bytes).ok()) throw qdnFileWriteException();
  return true;
}
