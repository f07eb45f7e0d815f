#pragma once

#include <zxUtil/zxToolPath.h>
#include <zxUtil/zxTools.h>
#include <zxgeolib/zx5axParams.h>
#include <zxgeolib/zxGeometryInputs.h>
#include <zxgeolib/zxUpdateHandler.h>

#include <cstdint>

// The engine object: one operation's parameters, tool and geometry, and then its toolpath.
class zxGeoLib : public zxGeometryInputs {
 public:
  using Units = measures::zxUnitsFactory::Units;

  // Which collisions remain in a toolpath; 0 for none.
  class zxCollisionsReport {
   public:
    explicit zxCollisionsReport(int32_t collisions) : collisions_(collisions) {}
    int32_t GetCollisionInfo() const { return collisions_; }

   private:
    int32_t collisions_;
  };

  struct zxSerializationSettings {
    bool indent = true;
  };

  explicit zxGeoLib(Units units);
  zxGeoLib(const zxGeoLib&) = delete;
  zxGeoLib& operator=(const zxGeoLib&) = delete;
  ~zxGeoLib();

  Units GetUnits() const { return units_; }
  zx5axParams& GetMachParam() { return params_; }
  const zx5axParams& GetMachParam() const { return params_; }

  void SetToolInfo(misc::zxAutoPointer<cadcam::zxTool> tool) { tool_ = std::move(tool); }
  misc::zxAutoPointer<cadcam::zxTool> GetToolInfo() const { return tool_; }

  // The handler is not owned, and must outlive every calculation.
  void SetUpdateHandler(zxUpdateHandler* handler) { handler_ = handler; }
  zxUpdateHandler* GetUpdateHandler() const { return handler_; }

  // The toolpath lives until the next calculation or the end of this object. The stand-in has no
  // preview, and looks for no collisions.
  const cadcam::zxToolPath& CalcToolPath(zxCollisionsReport& report, bool preview);
  // Null until a calculation has succeeded.
  misc::zxAutoPointer<const cadcam::zxToolPath> GetToolPath() const { return toolPath_; }

  // Writes all of the above as JSON. Throws when the file cannot be written in full.
  void Serialize(const misc::zxstring& path, const zxSerializationSettings& settings) const;

 private:
  Units units_;
  zx5axParams params_;
  misc::zxAutoPointer<cadcam::zxTool> tool_;
  zxUpdateHandler* handler_ = nullptr;
  misc::zxAutoPointer<cadcam::zxToolPath> toolPath_;
};
