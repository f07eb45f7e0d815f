/*
 * Forwards a reader's set-up calls to its MSXML parser, turning whatever creating it throws into a
 * false result from `initialize`.
 */
#include "utility/xml/SAXReader.h"

#include "utility/xml/SAXReaderImpl_Msxml.h"

namespace Vexal {

SAXReader::SAXReader() : impl_(std::make_unique<SAXReaderImpl_Msxml>()) {}

bool SAXReader::initialize() {
  try {
    impl_->create();
    return true;
  } catch (...) {
    return false;
  }
}

void SAXReader::setContentHandler(SAXContentHandler* handler) {
  contentHandler_ = handler;
  impl_->setContentHandler(handler);
}

}  // namespace Vexal
