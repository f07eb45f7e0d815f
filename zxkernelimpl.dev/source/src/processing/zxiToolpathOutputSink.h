#pragma once

#include <memory>
#include <vector>

#include "talvec/CToolpathOutputStream.h"
#include "talvec/ClientImpl/CToolpathOutputStream.h"

// Feeds one toolpath to several streams, in the order in which they were added. The first stream
// that fails ends the event: those before it have had it, those after it have not.
class zxiToolpathOutputSink : public Talvec::Binding::ClientImpl::CToolpathOutputStream {
 public:
  using Stream = std::shared_ptr<Talvec::Binding::CToolpathOutputStream>;

  // An empty pointer is ignored.
  void AddStream(Stream stream);

  void OnOpenPath(const std::string& name) override;
  void OnParameter(const std::string& name, const std::string& value) override;
  void OnAddMachineAxisOrdering(const std::string& text) override;
  void OnEndMachineAxisOrdering() override;
  void OnPoint(const double* point, uint32_t movement) override;
  void OnPointAddAxis(const double* axis) override;
  void OnPointAddMachineAxisValue(std::span<const double> values) override;
  void OnPointAddContactNormal(const double* normal) override;
  void OnPointAddMarking(uint32_t marking) override;
  void OnPoint5D(const double* point, const double* toolAxis, uint32_t movement) override;
  void OnArc(const void* first, const void* second, const void* third, uint32_t code) override;
  void OnBeginPathFragment() override;
  void OnEndPathFragment() override;
  void OnEndSegment() override;
  void OnToolChange() override;
  void OnClosePath(const std::string& name) override;
  void OnCommand(uint32_t command) override;

  // Refused with `NOTIMPLEMENTED`.
  void OnExpandOpen() override;
  void OnExpandClose() override;
  void OnGroupBegin(const std::string& name) override;
  void OnGroupEnd() override;
  void OnDwell(double duration) override;

 private:
  std::vector<Stream> streams_;
};
