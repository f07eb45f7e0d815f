#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "talvec/CBase.h"

namespace Talvec::Binding {

/// A stream of toolpath events: the host's, a filter's input, or the kernel's own fan-out.
/// Points and vectors are three doubles; zxkernel.h names the movement and command codes.
class CToolpathOutputStream : public CBase {
 public:
  explicit CToolpathOutputStream(const talvec_handle& handle);

  void OnOpenPath(const std::string& name);
  void OnParameter(const std::string& name, const std::string& value);
  void OnAddMachineAxisOrdering(const std::string& text);
  void OnEndMachineAxisOrdering();
  void OnPoint(const double* point, uint32_t movement);
  void OnPointAddAxis(const double* axis);
  void OnPointAddMachineAxisValue(std::span<const double> values);
  void OnPointAddContactNormal(const double* normal);
  void OnPointAddMarking(uint32_t marking);
  void OnPoint5D(const double* point, const double* toolAxis, uint32_t movement);
  void OnArc(const void* first, const void* second, const void* third, uint32_t code);
  void OnBeginPathFragment();
  void OnEndPathFragment();
  void OnEndSegment();
  void OnToolChange();
  void OnClosePath(const std::string& name);
  void OnExpandOpen();
  void OnExpandClose();
  void OnGroupBegin(const std::string& name);
  void OnGroupEnd();
  void OnDwell(double duration);
  void OnCommand(uint32_t command);

 private:
  struct Entries;
  const Entries& entries_;
};

}  // namespace Talvec::Binding
