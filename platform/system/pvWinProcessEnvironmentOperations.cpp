#include "system/pvWinProcessEnvironmentOperations.h"

#include <cstdlib>
#include <string>

#include "system/pvWinText.h"

using pvWinText::wide;

const pvWinProcessEnvironmentOperations& pvWinProcessEnvironmentOperations::instance() {
  static const pvWinProcessEnvironmentOperations operations;
  return operations;
}

bool pvWinProcessEnvironmentOperations::set_variable(const pvString& name,
                                                     const pvString& value) const {
  return !name.empty() && _wputenv_s(wide(name), wide(value)) == 0;
}

pvString pvWinProcessEnvironmentOperations::get_variable(const pvString& name) const {
  std::size_t size = 0;
  _wgetenv_s(&size, nullptr, 0, wide(name));
  if (size == 0) return {};

  std::wstring value(size, L'\0');
  if (_wgetenv_s(&size, value.data(), value.size(), wide(name)) != 0) return {};
  return pvWinText::to_string(value.c_str());
}

pvPathText pvWinProcessEnvironmentOperations::current_directory() const {
  return pvWinText::query_path(
      [](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
}
