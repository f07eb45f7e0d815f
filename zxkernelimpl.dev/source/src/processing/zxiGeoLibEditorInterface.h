#pragma once

class zxGeoLib;

// Lets the user change the engine's parameters and tool before the calculation.
class zxiGeoLibEditorInterface {
 public:
  virtual ~zxiGeoLibEditorInterface() = default;

  // Returns when the user has finished.
  virtual void Edit(zxGeoLib& geoLib) = 0;
};
