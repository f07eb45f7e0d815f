/*
 * Runs a calculation and keeps its toolpath in the engine object. A script registered on the
 * calling thread takes the place of the built-in calculation for as long as its
 * zxScriptedCalculation lives.
 */
#include <zxgeolib/calculation/zxCalculation.h>
#include <zxgeolib/zxGeoLib.h>
#include <zxgeolib/zxScriptedCalculation.h>

#include <utility>

namespace {

// Points into the living zxScriptedCalculation and does not own the script. Other threads see
// their own null pointer.
thread_local const zxScriptedCalculation::Script* activeScript = nullptr;

}  // namespace

zxScriptedCalculation::zxScriptedCalculation(Script script) : script_(std::move(script)) {
  activeScript = &script_;
}

zxScriptedCalculation::~zxScriptedCalculation() { activeScript = nullptr; }

zxGeoLib::zxGeoLib(Units units) : units_(units) {}

zxGeoLib::~zxGeoLib() = default;

const cadcam::zxToolPath& zxGeoLib::CalcToolPath(zxCollisionsReport& report, bool /*preview*/) {
  // Dropped first, so that a calculation that throws leaves no toolpath and not the previous one.
  toolPath_.Reset();
  toolPath_ = misc::MakeAutoPointer<cadcam::zxToolPath>(
      activeScript != nullptr ? (*activeScript)(*this, report) : calculation::Calculate(*this));
  return *toolPath_;
}
