#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>

namespace support {

// Random numbers that are the same for a seed with every standard library.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  // Both ends included.
  int Whole(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
  double Real(double low, double high) { return low + (high - low) * (engine_() / 0x1p32); }

 private:
  std::mt19937 engine_;
};

// How many seeds a property test tries: the usual number, or ZX_SEEDS for a long run.
inline uint32_t SeedCount(uint32_t usual) {
  const char* text = std::getenv("ZX_SEEDS");
  return text != nullptr ? static_cast<uint32_t>(std::atoi(text)) : usual;
}

}  // namespace support
