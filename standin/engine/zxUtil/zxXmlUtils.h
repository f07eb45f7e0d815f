#pragma once

#include <zxUtil/zxstring.h>

#include <vector>

namespace misc::xmlUtils {

struct Element {
  zxstring name;
  zxstring type;
};

struct Difference {
  zxstring firstValue;
  zxstring secondValue;
  // From the parameter up to its outermost group.
  std::vector<Element> path;
};

// The parameters that differ between two parameter files: those of the second file in its order,
// then those that only the first has. One that a file lacks has the empty value there. Throws a
// zxException for a file that cannot be read or is not XML.
std::vector<Difference> CompareXMLFiles(const zxstring& firstPath, const zxstring& secondPath);

}  // namespace misc::xmlUtils
