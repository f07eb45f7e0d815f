#pragma once

#include "strategies/zxiStrategy4AxisBase.h"

// Rotary finishing: passes round a part that turns about the X axis of the work plane.
class zxiStrategy4AxisFinishing : public zxiStrategy4AxisBase {
 public:
  zxiStrategy4AxisFinishing(zxiJob* job, zxaPlatform* platform, zxaMessageReporter* reporter);

  void Configure(zxGeoLib& geoLib) override;

 private:
  void ConfigureMethodAndLeads(zxGeoLib& geoLib) const;
  void ConfigureLinks(zxGeoLib& geoLib) const;
};
