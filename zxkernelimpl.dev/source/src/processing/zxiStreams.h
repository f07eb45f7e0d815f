#pragma once

#include <memory>

#include "talvec/CMessageOutputStream.h"
#include "talvec/CProgressOutputStream.h"
#include "talvec/CToolpathOutputStream.h"

// The host's streams. Each is empty until the host sets it.
using zxiMessageStream = std::shared_ptr<Talvec::Binding::CMessageOutputStream>;
using zxiProgressStream = std::shared_ptr<Talvec::Binding::CProgressOutputStream>;
using zxiToolpathStream = std::shared_ptr<Talvec::Binding::CToolpathOutputStream>;
