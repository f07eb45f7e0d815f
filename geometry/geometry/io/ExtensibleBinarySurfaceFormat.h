#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "geometry/io/Facets.h"
#include "utility/math/TrimmedNURBSSurface.h"

// What the reader and the writer agree on; docs/xbsrf.md describes the format.
namespace Vexal::xbsrf {

inline constexpr std::string_view kNamespace =
    "http://ns.vexal.example/namespace/format/extensible-binary-surface";

// Four letters in reading order.
enum class Tag : uint32_t {
  Text = 0x54584554,              // TEXT
  Comment = 0x544D4F43,           // COMT
  Group = 0x50555247,             // GRUP
  FaceId = 0x44494346,            // FCID
  EntityBegin = 0x42454E54,       // TNEB
  EntityEnd = 0x45454E54,         // TNEE
  Facets = 0x54434146,            // FACT
  NormalFacets = 0x5443464E,      // NFCT
  IndexedFacets = 0x43414643,     // CFAC
  Curve = 0x5255434E,             // NCUR
  Surface = 0x4652534E,           // NSRF
  SurfaceWithLoops = 0x5052534E,  // NSRP
  Color = 0x524C4F43,             // COLR
  Material = 0x5254414D,          // MATR
  End = 0x4D444E45,               // ENDM
};

enum class Unit : uint32_t { None = 0, Millimetres = 1, Inches = 2 };

// The number of zero bytes that fill `size` bytes up to a multiple of 4.
constexpr uint64_t paddingAfter(uint64_t size) { return (4 - size % 4) % 4; }

// Arrays go between file and memory as they stand.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(Vertex) == 12 && sizeof(Facet) == 36 && sizeof(IndexTriple) == 6);
static_assert(sizeof(ControlPoint) == 32 && sizeof(ControlPoint2D) == 24);
static_assert(sizeof(TrimmedNURBSSurface::Loop) == 8);

}  // namespace Vexal::xbsrf
