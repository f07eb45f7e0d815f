#pragma once

#include <vector>

#include "job/zxiToolpathParameter.h"
#include "processing/zxiToolpathMoveVisitor.h"

// Walks the engine's toolpath and sends it to a toolpath stream, one point for each move. A failure
// on the way leaves the path open, so the host never takes a part of it for the whole.
class zxiToolpathStreamer {
 public:
  zxiToolpathStreamer(zxiToolpathStream output, zxiMessageStream messages,
                      const zxaPlatform* platform, zxGeoLib* geoLib);
  zxiToolpathStreamer(const zxiToolpathStreamer&) = delete;
  zxiToolpathStreamer& operator=(const zxiToolpathStreamer&) = delete;

  // These are sent before the first point.
  void SetToolpathParameters(const std::vector<zxiToolpathParameter>& parameters) {
    parameters_ = parameters;
  }

  void Stream(const cadcam::zxToolPath& toolpath, const pvString& name,
              const zxiStreamOptions& options);

 private:
  void StreamSection(const cadcam::zxTPSection& section,
                     const cadcam::zxMoveReportsMapper& reports);

  zxiToolpathStream output_;
  zxiMessageStream messages_;
  const zxaPlatform* platform_;
  zxiCurrentMoveData moveData_;
  zxiToolpathMoveVisitor moveVisitor_;
  std::vector<zxiToolpathParameter> parameters_;
};
