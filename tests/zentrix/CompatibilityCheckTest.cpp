#include <gmock/gmock.h>

#include "zentrix/CompatibilityCheck.h"

namespace {

using testing::ElementsAre;
using Zentrix::Impl::CheckBuildCompatibility;

const std::string kClosing =
    "Make sure you are not mixing debug and release DLLs or Assemblies.\nPlease contact Zentrix "
    "Support if you need advice on how to resolve the incompatibilities, thank you!";

struct Checker : misc::zxCompatibilityChecker {
  int ShowMessageBox(const char* text, bool) override {
    shown.emplace_back(text);
    return answer;
  }
  std::vector<std::string> shown;
  int answer = kOk;
};

std::string Piece(const std::string& name, int ours, int theirs) {
  return name + " Mismatch!\nYour setting: " + std::to_string(ours) +
         ", Zentrix compiled value: " + std::to_string(theirs) + "\n\n";
}

TEST(CompatibilityCheck, ReportsTheSettingsThatDifferInAFixedOrder) {
  const std::string configuration =
      "DEBUG / RELEASE Mismatch!\nYour configuration is: RELEASE, Zentrix compiled as: ";
  const std::pair<Checker::Settings, std::string> cases[] = {
      {{0, 0, 0, 0, 40, 24, 8}, Piece("Size of string", 32, 40)},
      {{0, 0, 2, 0, 32, 24, 8}, configuration + "RELEASE\n\n"},
      {{2, 3, 1, 4, 40, 32, 24},
       configuration + "DEBUG\n\n" + Piece("_ITERATOR_DEBUG_LEVEL", 0, 2) +
           Piece("_SECURE_SCL", 0, 3) + Piece("_HAS_ITERATOR_DEBUGGING", 0, 4) +
           Piece("Size of string", 32, 40) + Piece("Size of vector<double>", 24, 32) +
           Piece("Size of vector<double>::iterator", 8, 24)},
  };
  for (const auto& [settings, report] : cases) {
    Checker checker;
    checker.settings = settings;
    CheckBuildCompatibility(checker);
    EXPECT_THAT(checker.shown, ElementsAre(report + kClosing));
  }
}

TEST(CompatibilityCheck, GivesUpOnlyOnADifferenceAnsweredWithCancel) {
  Checker checker;
  checker.answer = 2;
  CheckBuildCompatibility(checker);
  EXPECT_THAT(checker.shown, ElementsAre());

  checker.settings.vectorSize = 32;
  EXPECT_THAT([&] { CheckBuildCompatibility(checker); },
              testing::ThrowsMessage<std::runtime_error>(Piece("Size of vector<double>", 24, 32) +
                                                         kClosing));
}

}  // namespace
