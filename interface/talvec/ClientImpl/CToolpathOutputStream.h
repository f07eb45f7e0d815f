#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "talvec/ClientImpl/CBase.h"

namespace Talvec::Binding::ClientImpl {

int32_t talvec_toolpathoutputstream_symbollookup(const char* name, void** entry);

/// A toolpath stream of the kernel's own, which a filter calls exactly as it calls the host's.
class CToolpathOutputStream : public CBase {
 public:
  talvec_symbollookupmethod GetSymbolLookupMethod() override;

  virtual void OnOpenPath(const std::string& name) = 0;
  virtual void OnParameter(const std::string& name, const std::string& value) = 0;
  virtual void OnAddMachineAxisOrdering(const std::string& text) = 0;
  virtual void OnEndMachineAxisOrdering() = 0;
  virtual void OnPoint(const double* point, uint32_t movement) = 0;
  virtual void OnPointAddAxis(const double* axis) = 0;
  virtual void OnPointAddMachineAxisValue(std::span<const double> values) = 0;
  virtual void OnPointAddContactNormal(const double* normal) = 0;
  virtual void OnPointAddMarking(uint32_t marking) = 0;
  virtual void OnPoint5D(const double* point, const double* toolAxis, uint32_t movement) = 0;
  virtual void OnArc(const void* first, const void* second, const void* third, uint32_t code) = 0;
  virtual void OnBeginPathFragment() = 0;
  virtual void OnEndPathFragment() = 0;
  virtual void OnEndSegment() = 0;
  virtual void OnToolChange() = 0;
  virtual void OnClosePath(const std::string& name) = 0;
  virtual void OnExpandOpen() = 0;
  virtual void OnExpandClose() = 0;
  virtual void OnGroupBegin(const std::string& name) = 0;
  virtual void OnGroupEnd() = 0;
  virtual void OnDwell(double duration) = 0;
  virtual void OnCommand(uint32_t command) = 0;

  /// Calls `OnParameter` through texts that are kept, as a feed may come with every point.
  void ReceiveParameter(const char* name, const char* value);

 private:
  std::string parameterName_;
  std::string parameterValue_;
};

}  // namespace Talvec::Binding::ClientImpl
