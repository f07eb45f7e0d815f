// Streaming takes time in proportion to the toolpath, and no heap allocation for a point.

#include <cstdlib>
#include <new>
#include <string_view>

#include "Ratios.h"
#include "processing/zxiToolpathOutputSink.h"
#include "processing/zxiToolpathStreamer.h"
#include "zxaPlatform.h"

namespace {

using namespace cadcam;
using Talvec::Binding::CToolpathOutputStream;

constexpr int64_t kShort = 100'000;
constexpr int64_t kLong = 1'000'000;
// Has to divide kShort and kLong: MakeToolpath adds whole sections, so 1,250 moves would become
// 1,500 and the count in Streaming would no longer match.
constexpr int64_t kMovesInASection = 500;

// Raised by the replaced operator new below, so it covers the whole program and only differences
// between two readings mean anything.
int64_t allocations = 0;
int64_t points = 0;

// A host that counts the points and drops them.
int32_t LookUp(const char* name, void** entry) {
  const auto ignore = +[]() -> int32_t { return TALVEC_SUCCESS; };
  const auto count = +[]() -> int32_t { return ++points, TALVEC_SUCCESS; };
  *entry = reinterpret_cast<void*>(std::string_view(name).ends_with("onpoint5d") ? count : ignore);
  return TALVEC_SUCCESS;
}

zxiToolpathStream HostStream() {
  // The entries pay no heed to the instance, so the address of points merely stands in for one.
  return std::make_shared<CToolpathOutputStream>(talvec_handle{&points, LookUp});
}

// What stands before the host's stream when there is a gouge check.
zxiToolpathStream Fork() {
  auto* sink = new zxiToolpathOutputSink;
  sink->AcquireInstance();
  sink->AddStream(HostStream());
  return std::make_shared<CToolpathOutputStream>(sink->GetHandle());
}

// The most that a move can bring: an axis, a contact normal and a feed of its own.
zxToolPath MakeToolpath(int64_t moves) {
  zxToolPath toolpath;
  zxTPSubgroup& sections = toolpath.Add().Add();
  for (int64_t made = 0; made < moves; made += kMovesInASection) {
    zxTPSFit& fit = sections.Add<zxTPContour>().Add();
    for (int64_t i = 0; i < kMovesInASection; ++i) {
      const auto along = static_cast<double>(i);
      fit.Add<zx5axMove>(zxPoint3d{along, static_cast<double>(made), 0}, zxPoint3d{0, 0, 1},
                         100 + along / 3, false, zxPoint3d{0, 1, 0});
    }
  }
  return toolpath;
}

void Stream(const zxToolPath& toolpath, const zxiToolpathStream& output) {
  zxGeoLib geoLib(measures::zxUnitsFactory::Units::Metric);
  zxiToolpathStreamer(output, nullptr, &zxaPlatform::Instance(), &geoLib)
      .Stream(toolpath, "op1", {.toolAxisLocking = true});
}

void Streaming(benchmark::State& state) {
  const zxToolPath toolpath = MakeToolpath(state.range(0));
  // The counter is global and the library may call this function several times with growing
  // iteration counts, so it starts afresh each time.
  points = 0;
  for (auto _ : state) Stream(toolpath, HostStream());
  if (points != state.iterations() * state.range(0)) state.SkipWithError("Points were lost.");
  state.SetItemsProcessed(points);
}
BENCHMARK(Streaming)->Arg(kShort)->Arg(kLong)->Unit(benchmark::kMillisecond);

// Both runs include the same fixed set-up, which the subtraction removes: 40 allocations in each
// would leave 0. Only what grows with the number of moves remains. The toolpath and the output are
// made before the count starts.
double FurtherAllocations(zxiToolpathStream (*makeOutput)()) {
  const auto countFor = [&](int64_t moves) {
    const zxToolPath toolpath = MakeToolpath(moves);
    const zxiToolpathStream output = makeOutput();
    const int64_t before = allocations;
    Stream(toolpath, output);
    return static_cast<double>(allocations - before);
  };
  // Held in a variable because the operands of a subtraction have no set order. This way the short
  // run goes first and bears whatever is allocated only once.
  const double ofShort = countFor(kShort);
  return countFor(kLong) - ofShort;
}

}  // namespace

// Replaces the operator for the whole program. The standard array form calls this one, so arrays
// are counted as well.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}
// Has to use free, because the blocks come from malloc above.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { operator delete(block); }

int main(int argc, char** argv) {
  bench::RunAndCompare(
      argc, argv,
      {{"Streaming 1,000,000 moves / 100,000", "Streaming/1000000", "Streaming/100000", 12}});
  // With a goal of 0, a single allocation more in the long run is reported as missed.
  bench::PrintFigure("Allocations for the further 900,000 moves", FurtherAllocations(HostStream),
                     0);
  bench::PrintFigure("The same through the fork to the gouge check", FurtherAllocations(Fork), 0);
}
