#pragma once

#include <atomic>

namespace misc {

// Whether an engine may reuse the results of earlier calculations. The stand-in never does.
class zxCachingSettings {
 public:
  static void SetCachingUsageFlg(bool use) { use_ = use; }
  static bool GetCachingUsageFlg() { return use_; }

 private:
  static inline std::atomic<bool> use_ = true;
};

}  // namespace misc
