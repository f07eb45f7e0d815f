/*
 * A job file is written, loaded and asked for its settings, while a recording host keeps the debug
 * texts, warnings and errors for comparison. A file that cannot be read or parsed fails at once,
 * whereas trouble with the views or the strategy surfaces only when they are needed. The tests
 * separate what ends the run from what only warns and from what falls back in silence.
 */
#include <gmock/gmock.h>

#include "strategies/zxiErrorTranslation.h"
#include "support/JobFixture.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using JobFile = JobFixture;

// A work plane whose origin is at that height.
std::string PlaneAt(int height) {
  // The matrix takes absolute points to the plane's own coordinates, so the height goes in
  // negated: for 2 the entry is -2, and z = 2 maps to 0.
  return "[[1,0,0,0], [0,1,0,0], [0,0,1," + std::to_string(-height) + "], [0,0,0,1]]";
}

// The name goes in as raw JSON: callers supply the quotes themselves, or pass 7 for a name that is
// no string.
std::string View(const std::string& name, const std::string& plane) {
  return R"({"name": )" + name + R"(, "workplane": )" + plane + "}";
}

TEST_F(JobFile, ThatCannotBeReadEndsTheRun) {
  const auto open = [&] {
    zxiJob(folder.Path("absent"), &zxaPlatform::Instance(), &host.Reporter());
  };
  EXPECT_EQ(FailureOf(open), "Could not read job file.");
  EXPECT_THAT(host.errors, ElementsAre(HostError{4, "Could not read job file."}));
  // Text that parses but is not one single object is refused like broken JSON.
  for (const char* text : {"", "{", "[]", "null", "{} {}"}) {
    EXPECT_THROW(Load(JobBuilder::FromText(text)), qdnException) << text;
  }
}

TEST_F(JobFile, HasItsParametersInTheRootOnlyWithoutAParametersMember) {
  const auto tolerance = [&](const char* text) {
    return Load(JobBuilder::FromText(text)).GetSurfaceTolerance();
  };
  EXPECT_EQ(tolerance("\xEF\xBB\xBF{\"surfaceTolerance\": 2}"), 2);
  EXPECT_EQ(tolerance(R"({"surfaceTolerance": 2, "parameters": {"surfaceTolerance": 3}})"), 3);
  EXPECT_THAT(host.warnings, IsEmpty());
  // An empty parameters member still hides the root: the 2 is not found, and the default 0.01
  // comes with a warning.
  EXPECT_EQ(tolerance(R"({"surfaceTolerance": 2, "parameters": {}})"), 0.01);
  EXPECT_THAT(host.warnings, ElementsAre(MissingText("surfaceTolerance")));
  EXPECT_THROW(tolerance(R"({"surfaceTolerance": 2, "parameters": null})"), qdnException);
}

TEST_F(JobFile, NamesItsSiblingsAfterItself) {
  folder.MakeFolder("v1.2");
  // Only what follows the last dot of the file name is replaced: part.rev.json keeps its .rev, and
  // the dot in the folder v1.2 does not count.
  for (const auto& [name, sibling] : {std::pair{"part.rev.json", "part.rev.state.xml"},
                                      {"v1.2/job", "v1.2/job.state.xml"},
                                      {"pi\xC3\xA8ge.json", "pi\xC3\xA8ge.state.xml"}}) {
    EXPECT_EQ(Load(JobBuilder(), name).GetSiblingFilePath(pvPathText("state.xml")).str().to_utf8(),
              folder.Path(sibling));
  }
}

TEST_F(JobFile, TheLastViewOfANameCounts) {
  // Neither the first a, whose plane is 0, nor the entry named 7 causes a warning or keeps the
  // valid views from being found.
  const zxiJob& job = Load(JobBuilder().SetRoot(
      "views", Json("[" + View(R"("a")", "0") + "," + View(R"("a")", PlaneAt(2)) + "," +
                    View(R"("b")", PlaneAt(3)) + "," + View("7", PlaneAt(4)) + "]")));
  cadcam::zxCoordinateSystem plane;
  EXPECT_TRUE(job.HasViewWorkPlane("a"));
  EXPECT_TRUE(job.TryGetViewWorkPlane("a", plane));
  EXPECT_EQ(plane.GetOrigin(), zxiPoint3d(0, 0, 2));
  EXPECT_THAT(host.warnings, IsEmpty());
}

TEST_F(JobFile, AskingForAViewWarnsOnlyOfAMalformedOne) {
  struct Case {
    std::string views, error;
    bool malformed;
  };
  for (const auto& [views, error, malformed] : {
           Case{"", MissingText("views"), false},
           {"[]", MissingText("a") + "\nExplanation: A workplane of this name was not found.",
            false},
           {R"([{"name": "a", "workPlane": )" + PlaneAt(1) + "}]", MissingText("workplane"), false},
           {"[3]", WrongTypeText("views", "Not an object."), true},
           {"[" + View(R"("a")", "[[1,0,0,5], [1,0,0,5], [1,0,0,5], [0,0,0,1]]") + "]",
            WrongTypeText("workplane", "Matrix does not represent a valid coordinate system"),
            true},
       }) {
    SCOPED_TRACE(views);
    const zxiJob& job =
        Load(views.empty() ? JobBuilder() : JobBuilder().SetRoot("views", Json(views)));
    cadcam::zxCoordinateSystem plane;
    EXPECT_FALSE(job.HasViewWorkPlane("a"));
    EXPECT_FALSE(job.TryGetViewWorkPlane("a", plane));
    // The two calls together give two warnings for malformed views, but one for a view or a list
    // that is simply not there. The member workPlane, with a capital P, counts as not there.
    EXPECT_EQ(host.warnings, std::vector(malformed ? 2 : 1, error));
    EXPECT_EQ(plane.GetOrigin(), zxiPoint3d(0, 0, 0));
  }
}

TEST_F(JobFile, WithoutAStrategyFailsOnlyWhenOneIsNeeded) {
  zxiJob job(JobBuilder("zentrixswarfop").Write(folder), &zxaPlatform::Instance(),
             &host.Reporter());
  EXPECT_THAT(host.debug, ElementsAre("Unknown strategy: zentrixswarfop"));
  EXPECT_THAT(host.errors, IsEmpty());

  EXPECT_EQ(FailureOf([&] { job.IsGougeCheckApplicable(); }), "Unknown strategy");
  // Without a strategy this still answers, with LibraryError, instead of throwing. The host is
  // told all the same, so the two calls leave two errors.
  EXPECT_EQ(job.MapErrorCode(2189).GetKind(), zxiErrorTranslation::Kind::LibraryError);
  EXPECT_EQ(host.errors, std::vector(2, HostError{1, "Unknown strategy"}));
}

TEST_F(JobFile, SetsWorkPlaneAndFeedsBeforeItTurnsToTheStrategy) {
  for (const auto& [members, feed] : {std::pair{"", 1000.0},
                                      {R"("tool_feedCutting": "fast")", 1000.0},
                                      {R"("tool_feedCutting": 250)", 250.0}}) {
    SCOPED_TRACE(members);
    const auto builder = JobBuilder().Merge(members).SetRoot("workPlane", Json(PlaneAt(5)));
    // Configure throws for the unknown strategy, but by then the engine must already hold the
    // plane and the feeds checked below.
    EXPECT_EQ(FailureOf([&] { Configure(builder); }), "Unknown strategy");
    const zx5axParams& params = Engine().GetMachParam();
    EXPECT_EQ(params.GetWorkPlane().GetOrigin(), zxiPoint3d(0, 0, 5));
    // The other feeds follow from the cutting feed: 250 gives 750, 1250 and 1750. The word "fast"
    // is no number, and 1000 is used without a warning.
    EXPECT_THAT((std::vector{params.GetFeedRate(), params.GetPlungeFeedRate(),
                             params.GetRetractFeedRate(), params.GetRapidFeedrate()}),
                ElementsAre(feed, feed + 500, feed + 1000, feed + 1500));
    EXPECT_THAT(host.warnings, IsEmpty());
  }
  // A job with neither plane nor strategy fails for the plane, which is therefore needed first.
  EXPECT_EQ(FailureOf([&] { Configure(JobBuilder::FromText("{}")); }), MissingText("workPlane"));
}

TEST_F(JobFile, DecidesTheFormAndFilteringOfItsOutput) {
  struct Case {
    const char *type, *members;
    bool threeAxis, filtered;
  };
  // Output is three-axis for three_axis and polar. Filtering needs either polar together with
  // usePolarRapidLinks, or useXFKSmoothing together with one of the two filters; one half of a
  // pair is not enough.
  for (const auto& [type, members, threeAxis, filtered] : {
           Case{"other", "", false, false},
           {"three_axis", R"("usePolarRapidLinks": true)", true, false},
           {"polar", "", true, false},
           {"polar", R"("usePolarRapidLinks": true)", true, true},
           {"four_axis", R"("useXFKSmoothing": true)", false, false},
           {"five_axis", R"("smoothingFilter": true)", false, false},
           {"five_axis", R"("useXFKSmoothing": true, "smoothingFilter": true)", false, true},
           {"polar", R"("useXFKSmoothing": true, "pointStrippingFilter": true)", true, true},
       }) {
    const zxiJob& job = Load(JobBuilder().Set("multiAxisMachiningType", type).Merge(members));
    EXPECT_EQ(job.IsThreeAxisOutput(), threeAxis) << type;
    EXPECT_EQ(job.RequiresXfkFiltering(), filtered) << type << ' ' << members;
  }
}

}  // namespace
