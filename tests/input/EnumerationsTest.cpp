/*
 * Each reader turns a member of the job, a word for some settings and an integer for others, into
 * an enumerator. The tests compare enumerators as plain numbers, so they fix those numbers as well
 * as the mapping from the job's values. Unusable input gets an enumerator too, rather than an
 * error.
 */
#include "input/zxiEnumerations.h"

#include <vector>

#include "NodeFixture.h"

namespace {

class Enumerations : public NodeFixture {
 protected:
  // The words are given in the order of their numbers.
  void ExpectWords(auto read, const std::vector<std::string>& words) {
    // Counts along with the words: the first has to be 1, and a word outside the list gets the
    // number after the last, so a list of two makes that 3.
    int number = 0;
    for (const std::string& word : words) {
      EXPECT_EQ(static_cast<int>(read("k", Holding('"' + word + '"'))), ++number) << word;
    }
    EXPECT_EQ(static_cast<int>(read("k", Holding(R"("other")"))), number + 1);
  }

  // What the job's integers -1 to 5 are read as.
  std::vector<int> Numbers(auto read) {
    std::vector<int> numbers;
    for (int code = -1; code <= 5; ++code) {
      numbers.push_back(static_cast<int>(read("k", Holding(std::to_string(code)))));
    }
    return numbers;
  }
};

TEST_F(Enumerations, NumberTheirWordsFromOne) {
  ExpectWords(GetBoundaryMode,
              {"none", "automatic", "selection", "silhouette", "selection-silhouette"});
  ExpectWords(GetCuttingMode, {"from_top", "from_bottom", "morph", "align_top"});
  ExpectWords(GetFinishingCuttingMode, {"scallop", "morph"});
  ExpectWords(GetRampType,
              {"disabled", "plunge", "zigzag", "profile", "helix", "automatic", "line"});
  ExpectWords(GetSwarfMachiningSide,
              {"automatic", "frontSide", "backSide", "inside", "outside", "left", "right"});
  ExpectWords(GetThreePlusTwoToolAxisMode, {"automatic", "semi_automatic", "manual"});
  ExpectWords(GetToolAxisMode, {"tilt_to_rotary_axis", "tilt_and_lead", "lead", "tilt", "vertical",
                                "lead_lean", "from_point", "to_point", "from_curve", "to_curve"});
}

TEST_F(Enumerations, RenumberTheIntegersOfTheJob) {
  using testing::ElementsAre;
  // Position i holds the result for code i - 1. Here 0 gives 1, 1 gives 3 and 2 gives 2, while -1
  // and 3 to 5 share 4.
  EXPECT_THAT(Numbers(GetCornerMode), ElementsAre(4, 1, 3, 2, 4, 4, 4));
  EXPECT_THAT(Numbers(GetFinishingCompensationType), ElementsAre(6, 1, 2, 3, 4, 5, 6));
  EXPECT_THAT(Numbers(GetLinkDirection), ElementsAre(4, 1, 2, 3, 4, 4, 4));
  EXPECT_THAT(Numbers(GetMachineMode), ElementsAre(4, 3, 2, 1, 4, 4, 4));
  EXPECT_THAT(Numbers(GetRetractStrategy), ElementsAre(5, 1, 2, 3, 4, 5, 5));
  // Just 1 and 4 are known codes here; those between them give 3 like the codes outside.
  EXPECT_THAT(Numbers(GetShaftAndHolderMode), ElementsAre(3, 3, 1, 3, 3, 2, 3));
  EXPECT_THAT(Numbers(GetTransitionType), ElementsAre(6, 1, 2, 3, 4, 5, 6));
}

TEST_F(Enumerations, SilentlyTellAnUnlistedChoiceFromAnUnreadableOne) {
  // Words match whole and exactly, so a capital, a leading space, a prefix or a longer word is
  // unlisted.
  for (const char* value : {R"("Helix")", R"(" helix")", R"("heli")", R"("helixes")", R"("")"}) {
    EXPECT_EQ(GetRampType("k", Holding(value)), RampType::Unlisted) << value;
  }
  for (const char* value : {"5", "null", R"(["helix"])"}) {
    EXPECT_EQ(GetRampType("k", Holding(value)), RampType::Missing) << value;
  }
  // 4294967297 is 2^32 + 1 and would turn into the valid code 1 if it were cut to 32 bits. The 1.7
  // below does lose its fraction and counts as 1.
  for (const char* value : {R"("1")", "true", "4294967297"}) {
    EXPECT_EQ(GetMachineMode("k", Holding(value)), MachineMode::Missing) << value;
  }
  EXPECT_EQ(GetRampType("k", View("{}")), RampType::Missing);
  EXPECT_EQ(GetMachineMode("k", Holding("1.7")), MachineMode::Machine);
  EXPECT_THAT(host.calls, testing::IsEmpty());
}

}  // namespace
