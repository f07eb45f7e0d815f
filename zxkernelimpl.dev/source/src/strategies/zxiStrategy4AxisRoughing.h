#pragma once

#include "strategies/zxiStrategy4AxisBase.h"

// Rotary pocketing: clears the stock round a part that turns about the X axis of the work plane.
class zxiStrategy4AxisRoughing : public zxiStrategy4AxisBase {
 public:
  zxiStrategy4AxisRoughing(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;
  bool OutputsContactNormals() const override { return false; }

 private:
  void ConfigurePattern(zxGeoLib& geoLib) const;
  void ConfigureOffAxisOffset(zxGeoLib& geoLib) const;
  void ConfigureCornerSmoothing(zxGeoLib& geoLib) const;
  void ConfigureCuspRemoval(zxGeoLib& geoLib) const;
  void ConfigureLinks(zxGeoLib& geoLib) const;
  void ConfigureLeads(zxGeoLib& geoLib) const;

  // A radius may be left out, but one that is given must be usable.
  zxiExpected<double> ReadOptionalRadius(const char* key, double largest) const;
};
