#pragma once

#include <zxUtil/zx3dBoundingBox.h>

#include <map>
#include <string>
#include <vector>

#include "support/JobFixture.h"

// An example job with one change, and what must come of it.
struct Case {
  // JSON members to put into the parameters or the root. The value null removes a member.
  std::string change{};
  std::string root{};
  // "Name: value; Name: value". A name may be any end of the dotted one that fits only one
  // parameter, and the value "-" stands for unset.
  std::string settings{};
  // All of them, in order.
  std::vector<std::string> warnings{};
  // The error that ends the run, if one does; the warnings are then not looked at.
  std::string failure{};
};

// The settings with the block's name before each of theirs, ready to be joined to others.
std::string In(const std::string& block, const std::string& settings);
// Likewise for the small and the large moves of each kind of link.
std::string InEachMove(const std::string& settings, const std::vector<std::string>& links = {
                                                        "GapsAlongCut", "LinkBetweenSlices",
                                                        "LinkBetweenPasses", "LinkBetweenRegions"});

// Configures an engine with example jobs, and looks at what it holds and what the host was told.
class StrategyFixture : public support::JobFixture {
 protected:
  void Check(const std::string& example, const std::vector<Case>& cases);
  // Each word of the key gives the setting that number, without a warning.
  void CheckWords(const std::string& example, const std::string& key, const std::string& setting,
                  const std::map<std::string, int>& numbers);
  // Configures the engine with the changed example; returns the error that ended it, if any.
  std::string Run(const std::string& example, const Case& change = {});

  // As in a case.
  void ExpectSettings(const std::string& settings);
  // Nothing but these is set, apart from the work plane and the four feeds.
  void ExpectAllSettings(const std::string& settings);

  // The geometry inputs of the engine, such as {"StockDefinition", "2 meshes"}.
  std::map<std::string, std::string> Inputs();
  // Round all the meshes of an input, in absolute coordinates.
  cadcam::zx3dBoundingBox BoundsOf(const std::string& input);
};
