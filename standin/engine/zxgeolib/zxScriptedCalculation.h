#pragma once

#include <zxgeolib/zxGeoLib.h>

#include <functional>

// While one of these lives, its function takes the place of every calculation on this thread: it
// may look at the engine object, throw, report a collision, and give any toolpath.
class zxScriptedCalculation {
 public:
  using Script = std::function<cadcam::zxToolPath(zxGeoLib&, zxGeoLib::zxCollisionsReport&)>;

  explicit zxScriptedCalculation(Script script);
  zxScriptedCalculation(const zxScriptedCalculation&) = delete;
  zxScriptedCalculation& operator=(const zxScriptedCalculation&) = delete;
  ~zxScriptedCalculation();

 private:
  Script script_;
};
