#include "system/pvWinSysInfoOperations.h"

#include <string>

#include "system/pvWinText.h"

const pvWinSysInfoOperations& pvWinSysInfoOperations::instance() {
  static const pvWinSysInfoOperations operations;
  return operations;
}

pvString pvWinSysInfoOperations::computer_name() const {
  DWORD size = 0;
  GetComputerNameW(nullptr, &size);
  std::wstring buffer(size, L'\0');
  if (GetComputerNameW(buffer.data(), &size)) {
    const pvString name = pvWinText::to_string(buffer.c_str());
    if (!name.is_null()) return name;
  }
  return "GetComputerNameW failed in pvWinSysInfoOperations::computer_name";
}
