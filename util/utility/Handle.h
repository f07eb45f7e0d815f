#pragma once

#include <cstdint>

#include "utility/Reference.h"
#include "utility/Status.h"

namespace Vexal {

// What one read or write achieved.
struct Transfer {
  uint32_t bytes = 0;
  Status status;
};

// A shared operating-system handle, closed by the first `close` or with its last holder.
class Handle {
 public:
  class HandleImpl;

  Handle() = default;
  // Takes the value over; null gives an empty handle.
  explicit Handle(void* value);

  bool isValid() const { return getValue() != nullptr; }
  void* getValue() const;
  // Closes it for every holder.
  Status close();

  // Without a valid handle these do nothing and report success.
  Status flush();
  Transfer read(void* buffer, uint64_t count);
  Transfer write(const void* buffer, uint64_t count);

 private:
  Reference<HandleImpl> impl_;
};

class Handle::HandleImpl : public virtual ReferenceCountable {
 public:
  struct Duplicate {
    Reference<HandleImpl> impl;
    Status status;
  };

  explicit HandleImpl(void* value, bool doNotClose = false);
  ~HandleImpl() override;

  virtual Status close();
  virtual Duplicate duplicate(bool inheritable) const;
  Status flush();
  // One call moves at most 4 GiB less a byte.
  Transfer read(void* buffer, uint64_t count);
  Transfer write(const void* buffer, uint64_t count);

  void* getValue() const { return value_; }
  uint64_t getBytesRead() const { return bytesRead_; }
  uint64_t getBytesWritten() const { return bytesWritten_; }

 private:
  bool doNotClose_;
  void* value_;
  uint64_t bytesRead_ = 0;
  uint64_t bytesWritten_ = 0;
};

}  // namespace Vexal
