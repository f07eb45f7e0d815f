#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <utility>

#include "zxaPlatform.h"

namespace support {
namespace {

using namespace Talvec::Binding;

// A string literal as a template argument.
template <size_t Size>
struct Name {
  constexpr Name(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
  char text[Size];
};

std::string ToolpathEntryName(std::string operation) {
  for (char& letter : operation) letter = static_cast<char>(std::tolower(letter));
  return "talvec_toolpathoutputstream_" + operation;
}

void Note(ToolpathEvent& event, const char* text) { event.texts.emplace_back(text); }
void Note(ToolpathEvent& event, uint32_t code) { event.code = code; }
void Note(ToolpathEvent& event, double number) { event.numbers.push_back(number); }
void Note(ToolpathEvent& event, const double* xyz) {
  event.numbers.insert(event.numbers.end(), xyz, xyz + 3);
}
// The tests give an arc three points.
void Note(ToolpathEvent& event, const void* xyz) { Note(event, static_cast<const double*>(xyz)); }

ToolpathEvent MakeEvent(const char* operation, auto... arguments) {
  ToolpathEvent event{operation};
  (Note(event, arguments), ...);
  return event;
}

ToolpathEvent MakeEvent(const char* operation, uint64_t count, const double* values) {
  return {operation, {}, {values, values + count}};
}

}  // namespace

struct RecordingHost::Object {
  RecordingHost& host;
  std::string name;
  int references = 0;
  std::string lastError{};
  std::vector<ToolpathEvent>* events = nullptr;  // Of a stream that records.
  Object* filter = nullptr;                      // Of a filter and of its input.
  Object* input = nullptr;                       // Of a filter.
  talvec_handle destination{};                   // Of a filter.
  bool holdsDestination = false;
};

struct RecordingHost::Entries {
  static Object& Of(talvec_handle* self) { return *static_cast<Object*>(self->object); }
  static talvec_handle HandleOf(Object& object) { return {&object, Lookup<kNoEntry>}; }

  // Writes the call down and, unless it is the one to fail, does its work.
  static int32_t Answer(talvec_handle* self, const std::string& call, auto work) {
    Object& object = Of(self);
    RecordingHost& host = object.host;
    host.calls.push_back(object.name + "." + call);
    if (object.filter != nullptr && object.references == 0)
      ADD_FAILURE() << host.calls.back() << " after the last release";
    if (host.callsUntilFailure_ > 0 && --host.callsUntilFailure_ == 0) {
      host.hasFailed_ = true;
      object.lastError = host.failureText;
      return host.failureCode_;
    }
    work(host);
    return TALVEC_SUCCESS;
  }

  static talvec_handle Give(Object& object) {
    ++object.references;
    ++object.host.acquires;
    return HandleOf(object);
  }

  static int32_t Acquire(talvec_handle* self) {
    return Answer(self, "Acquire", [&](RecordingHost&) { Give(Of(self)); });
  }

  static int32_t Release(talvec_handle* self) {
    const int32_t result = Answer(self, "Release", [](RecordingHost&) {});
    Object& object = Of(self);
    ++object.host.releases;
    EXPECT_GE(--object.references, 0) << object.name << " was released once too often";
    Object* filter = object.filter;
    if (filter != nullptr && filter->references + filter->input->references == 0)
      DropDestination(*filter);
    return result;
  }

  static int32_t GetLastError(talvec_handle* self, uint32_t bufferSize, uint32_t* length,
                              char* buffer, bool* hasError) {
    const std::string& text = Of(self).lastError;
    *hasError = !text.empty();
    *length = *hasError ? static_cast<uint32_t>(text.size() + 1) : 0;
    if (buffer == nullptr) return TALVEC_SUCCESS;
    if (bufferSize < *length) return TALVEC_BUFFERTOOSMALL;
    std::copy_n(text.c_str(), *length, buffer);
    return TALVEC_SUCCESS;
  }

  static int32_t NeverCalled(talvec_handle*) {
    ADD_FAILURE() << "The kernel called an entry that it should only resolve";
    return TALVEC_NOTIMPLEMENTED;
  }

  template <Name kOperation, std::vector<std::string> RecordingHost::*kRecord>
  static int32_t OnText(talvec_handle* self, const char* text) {
    return Answer(self, std::string(kOperation.text) + " " + text,
                  [&](RecordingHost& host) { (host.*kRecord).emplace_back(text); });
  }

  static int32_t OnError(talvec_handle* self, uint32_t code, const char* text) {
    return Answer(self, "OnError " + std::to_string(code) + " " + text, [&](RecordingHost& host) {
      host.errors.push_back({code, text});
    });
  }

  static int32_t OnProgress(talvec_handle* self, float fraction, bool* abort) {
    return Answer(self, "OnProgress", [&](RecordingHost& host) {
      host.fractions.push_back(fraction);
      if (host.abortAt && fraction >= *host.abortAt) *abort = true;
    });
  }

  template <Name kOperation, typename... Arguments>
  static int32_t OnToolpathEvent(talvec_handle* self, Arguments... arguments) {
    const Object& stream = Of(self);
    const ToolpathEvent event = MakeEvent(kOperation.text, arguments...);
    const int32_t result = Answer(self, event.Line(), [&](RecordingHost&) {
      if (stream.events != nullptr) stream.events->push_back(event);
    });
    const bool passesOn = stream.filter != nullptr && stream.filter->destination.object != nullptr;
    if (result != TALVEC_SUCCESS || !passesOn) return result;
    return CallEntry(stream.filter->destination, ToolpathEntryName(event.name), arguments...);
  }

  static int32_t ResetState(talvec_handle* self) {
    return Answer(self, "ResetState", [](RecordingHost&) {});
  }

  static int32_t GetFilterJSON(talvec_handle* self, talvec_handle* result, const char* type,
                               const char* json, uint64_t jsonLength, talvec_handle* progress) {
    return Answer(self, std::string("GetFilterJSON ") + type, [&](RecordingHost& host) {
      host.filterRequests.push_back({type, {json, jsonLength}, progress->object != nullptr});
      if (host.returnsEmptyHandles) return;
      Object& filter = host.AddObject(type);
      filter.input = &host.AddObject(filter.name + "-input");
      filter.filter = filter.input->filter = &filter;
      *result = Give(filter);
    });
  }

  static int32_t InStream(talvec_handle* self, talvec_handle* result) {
    return Answer(self, "InStream", [&](RecordingHost& host) {
      if (!host.returnsEmptyHandles) *result = Give(*Of(self).input);
    });
  }

  static int32_t OutStream(talvec_handle* self, talvec_handle* destination) {
    Object& filter = Of(self);
    const int32_t result = Answer(self, "OutStream", [&](RecordingHost&) {
      DropDestination(filter);
      filter.destination = *destination;
    });
    const bool acquires = filter.host.filtersAcquireTheirDestination && destination->object;
    if (result != TALVEC_SUCCESS || !acquires) return result;
    const int32_t acquired = CallEntry(*destination, "talvec_base_acquireinstance");
    filter.holdsDestination = acquired == TALVEC_SUCCESS;
    return acquired;
  }

  static void DropDestination(Object& filter) {
    const talvec_handle destination = std::exchange(filter.destination, {});
    if (std::exchange(filter.holdsDestination, false))
      CallEntry(destination, "talvec_base_releaseinstance");
  }

  struct Row {
    Row(std::string entryName, auto* function)
        : name(std::move(entryName)), address(reinterpret_cast<void*>(function)) {}
    std::string name;
    void* address;
  };

  template <Name kOperation, typename... Arguments>
  static Row Event() {
    return {ToolpathEntryName(kOperation.text), &OnToolpathEvent<kOperation, Arguments...>};
  }

  static const std::vector<Row>& Table() {
    using Text = const char*;
    using Xyz = const double*;
    static const std::vector<Row> table = {
        {"talvec_base_getlasterror", GetLastError},
        {"talvec_base_releaseinstance", Release},
        {"talvec_base_acquireinstance", Acquire},
        {"talvec_base_getversion", NeverCalled},
        {"talvec_base_getsymbollookupmethod", NeverCalled},
        {"talvec_messageoutputstream_oninfo", &OnText<"OnInfo", &RecordingHost::infos>},
        {"talvec_messageoutputstream_onwarning", &OnText<"OnWarning", &RecordingHost::warnings>},
        {"talvec_messageoutputstream_onerror", OnError},
        {"talvec_messageoutputstream_ondebug", &OnText<"OnDebug", &RecordingHost::debug>},
        {"talvec_progressoutputstream_ontask", &OnText<"OnTask", &RecordingHost::tasks>},
        {"talvec_progressoutputstream_onprogress", OnProgress},
        {"talvec_filterfactory_getfilterjson", GetFilterJSON},
        {"talvec_filterfactory_resetstate", ResetState},
        {"talvec_filter_instream", InStream},
        {"talvec_filter_outstream", OutStream},
        Event<"OnOpenPath", Text>(),
        Event<"OnParameter", Text, Text>(),
        Event<"OnAddMachineAxisOrdering", Text>(),
        Event<"OnEndMachineAxisOrdering">(),
        Event<"OnPoint", Xyz, uint32_t>(),
        Event<"OnPointAddAxis", Xyz>(),
        Event<"OnPointAddMachineAxisValue", uint64_t, const double*>(),
        Event<"OnPointAddContactNormal", Xyz>(),
        Event<"OnPointAddMarking", uint32_t>(),
        Event<"OnPoint5D", Xyz, Xyz, uint32_t>(),
        Event<"OnArc", const void*, const void*, const void*, uint32_t>(),
        Event<"OnBeginPathFragment">(),
        Event<"OnEndPathFragment">(),
        Event<"OnEndSegment">(),
        Event<"OnToolChange">(),
        Event<"OnClosePath", Text>(),
        Event<"OnExpandOpen">(),
        Event<"OnExpandClose">(),
        Event<"OnGroupBegin", Text>(),
        Event<"OnGroupEnd">(),
        Event<"OnDwell", double>(),
        Event<"OnCommand", uint32_t>(),
    };
    return table;
  }

  // One past the table's last row.
  static constexpr size_t kNoEntry = 37;

  static size_t RowOf(std::string_view name) {
    return static_cast<size_t>(std::ranges::find(Table(), name, &Row::name) - Table().begin());
  }

  // The kernel remembers each lookup function's answers, so each missing entry needs its own.
  template <size_t kMissingRow>
  static int32_t Lookup(const char* name, void** entry) {
    const size_t row = RowOf(name);
    *entry = row == kMissingRow || row == Table().size() ? nullptr : Table()[row].address;
    return *entry != nullptr ? TALVEC_SUCCESS : TALVEC_COULDNOTFINDLIBRARYEXPORT;
  }

  template <size_t... kRows>
  static talvec_symbollookupmethod LookupWithout(size_t row, std::index_sequence<kRows...>) {
    return std::array{&Lookup<kRows>...}.at(row);
  }
};

RecordingHost::RecordingHost() {
  messageHandle = Entries::HandleOf(AddObject("message"));
  progressHandle = Entries::HandleOf(AddObject("progress"));
  toolpathHandle = Entries::HandleOf(AddObject("toolpath"));
  gougeHandle = Entries::HandleOf(AddObject("gouge"));
  factoryHandle = Entries::HandleOf(AddObject("factory"));
  Entries::Of(&toolpathHandle).events = &toolpath;
  Entries::Of(&gougeHandle).events = &gouges;
}

RecordingHost::~RecordingHost() {
  reporter_.reset();
  for (const Object& object : objects_)
    EXPECT_LE(object.references, 0) << object.name << " is still held when the host ends";
}

RecordingHost::Object& RecordingHost::AddObject(std::string name) {
  return objects_.emplace_back(Object{*this, std::move(name)});
}

zxaMessageReporter& RecordingHost::Reporter() {
  if (!reporter_) reporter_.emplace(&zxaPlatform::Instance(), MessageStream());
  return *reporter_;
}

std::shared_ptr<CMessageOutputStream> RecordingHost::MessageStream() {
  return std::make_shared<CMessageOutputStream>(Entries::Give(Entries::Of(&messageHandle)));
}

std::shared_ptr<CProgressOutputStream> RecordingHost::ProgressStream() {
  return std::make_shared<CProgressOutputStream>(Entries::Give(Entries::Of(&progressHandle)));
}

std::shared_ptr<CToolpathOutputStream> RecordingHost::ToolpathStream() {
  return std::make_shared<CToolpathOutputStream>(Entries::Give(Entries::Of(&toolpathHandle)));
}

std::shared_ptr<CToolpathOutputStream> RecordingHost::GougeStream() {
  return std::make_shared<CToolpathOutputStream>(Entries::Give(Entries::Of(&gougeHandle)));
}

std::shared_ptr<CFilterFactory> RecordingHost::FilterFactory() {
  return std::make_shared<CFilterFactory>(Entries::Give(Entries::Of(&factoryHandle)));
}

talvec_handle RecordingHost::Without(talvec_handle handle, std::string_view entryName) {
  return {handle.object, Entries::LookupWithout(Entries::RowOf(entryName),
                                                std::make_index_sequence<Entries::kNoEntry>())};
}

int32_t RecordingHost::Connect(talvec_handle processor) {
  for (auto [kind, stream] : {std::pair{"message", &messageHandle},
                              {"progress", &progressHandle},
                              {"toolpath", &toolpathHandle}}) {
    const std::string setter = std::string("talvec_jobfileprocessing_set") + kind + "outputstream";
    if (const int32_t result = CallEntry(processor, setter, stream)) return result;
  }
  return TALVEC_SUCCESS;
}

void RecordingHost::Clear() {
  for (auto* texts : {&debug, &infos, &warnings, &tasks, &calls}) texts->clear();
  errors.clear();
  fractions.clear();
  toolpath.clear();
  gouges.clear();
  filterRequests.clear();
}

void RecordingHost::FailAtCall(size_t n, int32_t code) {
  callsUntilFailure_ = n;
  failureCode_ = code;
  hasFailed_ = false;
}

std::string ToolpathEvent::Line() const {
  std::ostringstream line;
  line.imbue(std::locale::classic());
  line << name;
  for (const std::string& text : texts) line << ' ' << text;
  for (const double number : numbers) line << ' ' << number + 0.0;  // Turns -0 into 0.
  if (code) line << ' ' << *code;
  return line.str();
}

std::vector<std::string> Lines(const std::vector<ToolpathEvent>& events) {
  std::vector<std::string> lines;
  for (const ToolpathEvent& event : events) lines.push_back(event.Line());
  return lines;
}

std::ostream& operator<<(std::ostream& stream, const HostError& error) {
  return stream << error.code << " \"" << error.text << '"';
}

std::ostream& operator<<(std::ostream& stream, const ToolpathEvent& event) {
  return stream << event.Line();
}

}  // namespace support
