#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "geometry/io/ExtensibleBinarySurfaceFormat.h"
#include "geometry/io/ExtensibleBinarySurfaceStream.h"
#include "utility/io/InputStream.h"

namespace Vexal {

// Delivers an xbsrf stream to a receiver, block by block, and stops at the first malformed one.
// The memory it takes follows the bytes that arrive, whatever the counts in the file claim.
class ExtensibleBinarySurfaceReader {
 public:
  // What the reader has seen. It carries over from one `read` to the next.
  struct Contents {
    bool closed = false;
    xbsrf::Unit unit = xbsrf::Unit::None;
    double scale = 1.0;
    uint32_t subformat = 0;
    uint32_t subformatVersion = 0;
    std::list<std::string> headerLines;
    std::list<std::string> comments;
    uint32_t groupId = 0;
    uint32_t faceId = 0;
    std::array<float, 4> color{};
    std::array<float, 17> material{};
    // A list, because the receiver may keep their addresses for as long as the reader lives.
    std::list<TrimmedNURBSSurface> surfaces;
    std::vector<NURBSCurve> curves;
  };

  void setStream(ExtensibleBinarySurfaceStream* receiver) { receiver_ = receiver; }
  // Subformat 0 accepts any. Clears `exactVersion`.
  void setExpectedSubformat(uint32_t subformat, uint32_t maximumVersion);

  // True when the model was read to its end block, or the input ended between two blocks. Once
  // blocks are being read, any exception of the input or the receiver gives false.
  bool read(InputStream* input);

  const Contents& getContents() const { return contents_; }

  // The blocks of a kind that is switched off are skipped.
  bool readFacets = true;
  bool readSurfaces = false;
  bool readCurves = true;
  // Refuses a subformat version below the maximum too.
  bool exactVersion = false;

 private:
  class Pass;

  ExtensibleBinarySurfaceStream* receiver_ = nullptr;
  uint32_t expectedSubformat_ = 0;
  uint32_t maximumVersion_ = 0;
  Contents contents_;
};

}  // namespace Vexal
