#pragma once

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/zxaMessageReporter.h"
#include "talvec/CFilterFactory.h"
#include "talvec/CMessageOutputStream.h"
#include "talvec/CProgressOutputStream.h"
#include "talvec/CToolpathOutputStream.h"
#include "zxkernel.h"

namespace support {

struct HostError {
  uint32_t code = 0;
  std::string text;

  bool operator==(const HostError&) const = default;
};

struct ToolpathEvent {
  std::string name;  // The operation, such as "OnPoint5D".
  std::vector<std::string> texts{};
  std::vector<double> numbers{};  // Of a point: x, y, z, then the tool axis.
  std::optional<uint32_t> code{};

  // All of it in that order, such as "OnPoint 1 2.5 0 6" or "OnParameter name value".
  std::string Line() const;
  bool operator==(const ToolpathEvent&) const = default;
};

struct FilterRequest {
  std::string type;
  std::string json;
  bool hasProgress = false;
};

std::ostream& operator<<(std::ostream& stream, const HostError& error);
std::ostream& operator<<(std::ostream& stream, const ToolpathEvent& event);
std::vector<std::string> Lines(const std::vector<ToolpathEvent>& events);

// The entry of that name, with the type that zxkernel.h gives it; null when there is none.
template <typename Function>
Function* EntryOf(const talvec_handle& handle, const std::string& name) {
  void* entry = nullptr;
  handle.lookup(name.c_str(), &entry);
  return reinterpret_cast<Function*>(entry);
}

// Calls an entry by name, as a host does. The arguments must have exactly the entry's types.
template <typename... Arguments>
int32_t CallEntry(talvec_handle handle, const std::string& name, Arguments... arguments) {
  auto* entry = EntryOf<int32_t(talvec_handle*, Arguments...)>(handle, name);
  return entry != nullptr ? entry(&handle, arguments...) : TALVEC_COULDNOTFINDLIBRARYEXPORT;
}

// A host over the real C binding that writes down all it is told. Its filters pass every event on.
// It must outlive whatever holds its objects, and fails the test if a reference is left or
// released twice.
class RecordingHost {
 public:
  RecordingHost();
  ~RecordingHost();
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  // A reporter on the message stream, owned by the host.
  zxaMessageReporter& Reporter();

  // The host's objects as the kernel holds them.
  std::shared_ptr<Talvec::Binding::CMessageOutputStream> MessageStream();
  std::shared_ptr<Talvec::Binding::CProgressOutputStream> ProgressStream();
  std::shared_ptr<Talvec::Binding::CToolpathOutputStream> ToolpathStream();
  std::shared_ptr<Talvec::Binding::CToolpathOutputStream> GougeStream();
  std::shared_ptr<Talvec::Binding::CFilterFactory> FilterFactory();

  // The same objects as a host lends them to an entry.
  talvec_handle messageHandle;
  talvec_handle progressHandle;
  talvec_handle toolpathHandle;
  talvec_handle gougeHandle;
  talvec_handle factoryHandle;

  // The same object, lacking one entry such as "talvec_messageoutputstream_ondebug".
  static talvec_handle Without(talvec_handle handle, std::string_view entryName);

  // Sets the message, progress and toolpath streams on a processor; gives the first failure.
  int32_t Connect(talvec_handle processor);

  std::vector<std::string> debug;
  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<HostError> errors;
  std::vector<std::string> tasks;
  std::vector<float> fractions;
  std::vector<ToolpathEvent> toolpath;
  std::vector<ToolpathEvent> gouges;
  std::vector<FilterRequest> filterRequests;

  // Every call in order, as "object.Operation arguments". The objects are "message", "progress",
  // "toolpath", "gouge", "factory", a filter's type, and that type with "-input".
  std::vector<std::string> calls;

  // Forgets all of the above.
  void Clear();

  // The references that the kernel was given, and those it has given back.
  int acquires = 0;
  int releases = 0;
  int HeldReferences() const { return acquires - releases; }

  // Makes the n-th call from now, counted from 1, fail with the code and `failureText`.
  // A release that fails has still released.
  void FailAtCall(size_t n, int32_t code = TALVEC_GENERICEXCEPTION);
  bool HasFailed() const { return hasFailed_; }
  std::string failureText = "the host failed";

  // Progress from this fraction on is answered with abort.
  std::optional<float> abortAt;
  bool filtersAcquireTheirDestination = true;
  // Makes the factory and its filters answer with success and an empty handle.
  bool returnsEmptyHandles = false;

 private:
  struct Object;
  struct Entries;

  Object& AddObject(std::string name);

  std::list<Object> objects_;
  size_t callsUntilFailure_ = 0;
  int32_t failureCode_ = TALVEC_SUCCESS;
  bool hasFailed_ = false;
  std::optional<zxaMessageReporter> reporter_;
};

}  // namespace support
