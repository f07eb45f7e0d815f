#include "utility/Exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "utility/Encoding.h"

namespace Vexal {

Exception::Exception(const std::wstring& message, uint32_t code)
    : message_(message), text_(toUTF8(message.data(), message.size())), code_(code) {}

std::string getReadableName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace Vexal
