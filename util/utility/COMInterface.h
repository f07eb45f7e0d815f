#pragma once

#include <memory>

// Starts and ends the use of COM on the calling thread. The COM library is loaded on first use and
// stays for the rest of the process.
namespace Vexal::COMInterface {

struct Initialization {
  bool usable = false;
  // False also where the thread already ran COM in the other threading model.
  bool mustUninitialize = false;
};

Initialization initialize(bool multithreaded);
void uninitialize();

// Balances an initialisation that needs it.
class Guard {
 public:
  explicit Guard(Initialization initialization) : initialization_(initialization) {}
  ~Guard() {
    if (initialization_.mustUninitialize) uninitialize();
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

  bool isUsable() const { return initialization_.usable; }

 private:
  Initialization initialization_;
};

struct Releaser {
  void operator()(auto* object) const { object->Release(); }
};

// Owns one reference to a COM object.
template <class Interface>
using Pointer = std::unique_ptr<Interface, Releaser>;

}  // namespace Vexal::COMInterface
