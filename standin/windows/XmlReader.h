#pragma once

#include <ole2.h>

namespace posix {

// Makes an `ISAXXMLReader` and asks it for the interface `id`.
HRESULT CreateXmlReader(REFIID id, void** object);

}  // namespace posix
