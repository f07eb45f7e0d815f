/*
 * Passes toolpath events on to a list of streams, so that one producer can drive several
 * receivers. A supported event is a plain loop over the shared list, made in the caller's thread
 * and with the same arguments for each stream; nothing is buffered, reordered or checked here.
 * Streams therefore have to be added before the path is opened, since one added later gets only
 * the events that follow. With an empty list the supported events do nothing, while the refused
 * ones still throw.
 */
#include "processing/zxiToolpathOutputSink.h"

#include <utility>

namespace {

// Throws the binding's own exception type, so a refused event fails in the same form as a binding
// call. It needs no stream and so behaves alike whatever has been added.
[[noreturn]] void Refuse() {
  throw Talvec::Binding::ETalvecException(Talvec::Binding::NOTIMPLEMENTED);
}

}  // namespace

// Dropping empty pointers here is what lets the event loops call through each entry without a
// test. Duplicates are kept: a stream added twice gets each event twice.
void zxiToolpathOutputSink::AddStream(Stream stream) {
  if (stream) streams_.push_back(std::move(stream));
}

void zxiToolpathOutputSink::OnOpenPath(const std::string& name) {
  for (const Stream& stream : streams_) stream->OnOpenPath(name);
}

void zxiToolpathOutputSink::OnParameter(const std::string& name, const std::string& value) {
  for (const Stream& stream : streams_) stream->OnParameter(name, value);
}

void zxiToolpathOutputSink::OnAddMachineAxisOrdering(const std::string& text) {
  for (const Stream& stream : streams_) stream->OnAddMachineAxisOrdering(text);
}

void zxiToolpathOutputSink::OnEndMachineAxisOrdering() {
  for (const Stream& stream : streams_) stream->OnEndMachineAxisOrdering();
}

void zxiToolpathOutputSink::OnPoint(const double* point, uint32_t movement) {
  for (const Stream& stream : streams_) stream->OnPoint(point, movement);
}

void zxiToolpathOutputSink::OnPointAddAxis(const double* axis) {
  for (const Stream& stream : streams_) stream->OnPointAddAxis(axis);
}

// The span is only a view, so the streams read the caller's values one after the other and no copy
// is made for them.
void zxiToolpathOutputSink::OnPointAddMachineAxisValue(std::span<const double> values) {
  for (const Stream& stream : streams_) stream->OnPointAddMachineAxisValue(values);
}

void zxiToolpathOutputSink::OnPointAddContactNormal(const double* normal) {
  for (const Stream& stream : streams_) stream->OnPointAddContactNormal(normal);
}

void zxiToolpathOutputSink::OnPointAddMarking(uint32_t marking) {
  for (const Stream& stream : streams_) stream->OnPointAddMarking(marking);
}

void zxiToolpathOutputSink::OnPoint5D(const double* point, const double* toolAxis,
                                      uint32_t movement) {
  for (const Stream& stream : streams_) stream->OnPoint5D(point, toolAxis, movement);
}

void zxiToolpathOutputSink::OnArc(const void* first, const void* second, const void* third,
                                  uint32_t code) {
  for (const Stream& stream : streams_) stream->OnArc(first, second, third, code);
}

void zxiToolpathOutputSink::OnBeginPathFragment() {
  for (const Stream& stream : streams_) stream->OnBeginPathFragment();
}

void zxiToolpathOutputSink::OnEndPathFragment() {
  for (const Stream& stream : streams_) stream->OnEndPathFragment();
}

void zxiToolpathOutputSink::OnEndSegment() {
  for (const Stream& stream : streams_) stream->OnEndSegment();
}

void zxiToolpathOutputSink::OnToolChange() {
  for (const Stream& stream : streams_) stream->OnToolChange();
}

void zxiToolpathOutputSink::OnClosePath(const std::string& name) {
  for (const Stream& stream : streams_) stream->OnClosePath(name);
}

void zxiToolpathOutputSink::OnCommand(uint32_t command) {
  for (const Stream& stream : streams_) stream->OnCommand(command);
}

// These events are refused before any stream sees them, so no receiver gets a group or a dwell
// that another one lacks.
void zxiToolpathOutputSink::OnExpandOpen() { Refuse(); }
void zxiToolpathOutputSink::OnExpandClose() { Refuse(); }
void zxiToolpathOutputSink::OnGroupBegin(const std::string&) { Refuse(); }
void zxiToolpathOutputSink::OnGroupEnd() { Refuse(); }
void zxiToolpathOutputSink::OnDwell(double) { Refuse(); }
