#pragma once

#include "processing/zxiGeoLibEditorInterface.h"

// The engine's own parameter dialog. It edits the parameters in place; a changed tool is taken over
// only when the dialog is confirmed.
class zxiUI : public zxiGeoLibEditorInterface {
 public:
  void Edit(zxGeoLib& geoLib) override;
};
