#pragma once

#include "files/pvPath.h"
#include "text/pvString.h"

// A file that a strategy made beside the toolpath, announced to the host under a name.
struct zxiToolpathParameter {
  pvString name;
  pvPath value;
};
