#include "utility/Handle.h"

#include <algorithm>

#include "system/pvWindows.h"

namespace Vexal {
namespace {

// The current process and the current thread.
bool isPseudoHandle(void* value) {
  const auto number = reinterpret_cast<intptr_t>(value);
  return number == -1 || number == -2;
}

DWORD limited(uint64_t count) { return static_cast<DWORD>(std::min<uint64_t>(count, 0xFFFFFFFF)); }

bool checkValid(void* value) {
  VEXAL_CHECK(value, "isValid()");
  return value != nullptr;
}

}  // namespace

Handle::Handle(void* value) : impl_(value ? new HandleImpl(value) : nullptr) {}

void* Handle::getValue() const { return impl_ ? impl_->getValue() : nullptr; }

Status Handle::close() {
  const Reference<HandleImpl> impl = std::move(impl_);
  return impl ? impl->close() : Status();
}

Status Handle::flush() { return checkValid(getValue()) ? impl_->flush() : Status(); }

Transfer Handle::read(void* buffer, uint64_t count) {
  return checkValid(getValue()) ? impl_->read(buffer, count) : Transfer();
}

Transfer Handle::write(const void* buffer, uint64_t count) {
  return checkValid(getValue()) ? impl_->write(buffer, count) : Transfer();
}

Handle::HandleImpl::HandleImpl(void* value, bool doNotClose)
    : doNotClose_(doNotClose), value_(value) {
  VEXAL_CHECK(value, "value != 0");
}

Handle::HandleImpl::~HandleImpl() { HandleImpl::close(); }

Status Handle::HandleImpl::close() {
  void* value = std::exchange(value_, nullptr);
  if (!value || doNotClose_ || isPseudoHandle(value)) return {};
  return Status(CloseHandle(value));
}

Handle::HandleImpl::Duplicate Handle::HandleImpl::duplicate(bool inheritable) const {
  if (!value_ || doNotClose_) return {};
  HANDLE copy = nullptr;
  const Status status(DuplicateHandle(GetCurrentProcess(), value_, GetCurrentProcess(), &copy, 0,
                                      inheritable, DUPLICATE_SAME_ACCESS));
  return {Reference(status.isOk() ? new HandleImpl(copy) : nullptr), status};
}

Status Handle::HandleImpl::flush() {
  if (!checkValid(value_)) return {};
  const Status status(FlushFileBuffers(value_));
  // A console cannot be flushed, and need not be.
  DWORD mode = 0;
  if (status.getCode() == ERROR_INVALID_HANDLE && GetConsoleMode(value_, &mode)) return {};
  return status;
}

Transfer Handle::HandleImpl::read(void* buffer, uint64_t count) {
  if (!checkValid(value_)) return {};
  DWORD bytes = 0;
  const Status status(ReadFile(value_, buffer, limited(count), &bytes, nullptr));
  bytesRead_ += bytes;
  return {bytes, status};
}

Transfer Handle::HandleImpl::write(const void* buffer, uint64_t count) {
  if (!checkValid(value_)) return {};
  DWORD bytes = 0;
  const Status status(WriteFile(value_, buffer, limited(count), &bytes, nullptr));
  bytesWritten_ += bytes;
  return {bytes, status};
}

}  // namespace Vexal
