/*
 * Reads an example job after putting its models into the folder.
 */
#include "support/Examples.h"

namespace support {

JobBuilder Example(const std::string& name, const TempFolder& folder) {
  const std::string examples = ZX_EXAMPLES;
  // Copying over existing files would throw, so a second example reuses them.
  if (!folder.Has("models"))
    std::filesystem::copy(PathFromUtf8(examples + "/models"), PathFromUtf8(folder.Path("models")));
  return JobBuilder::FromFile(examples + "/" + name + ".json");
}

}  // namespace support
