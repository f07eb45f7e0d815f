#include "StrategyFixture.h"

namespace {

using LinkingSet = StrategyFixture;

TEST_F(LinkingSet, SetsTheDistancesTogetherOrNotAtAll) {
  Check("swarf",
        {{.settings = "UserDefinedExitFeedDistanceFlg: true; ApproachFeedPlaneIncremental: 2; "
                      "RetractFeedPlaneIncremental: 1.5; FeedPlaneIncremental: -"},
         {.change = R"("exitFeedDistance": null)",
          .settings = "UserDefinedExitFeedDistanceFlg: -; FeedPlaneIncremental: 2; "
                      "AirMoveSafetyDistance: 5; RetractPlaneIncremental: 10"},
         {.change = R"("rapidDistance": "far")",
          .settings = "ApproachFeedPlaneIncremental: -; AirMoveSafetyDistance: -",
          .warnings = {"Link distances not found."}}});
}

}  // namespace
