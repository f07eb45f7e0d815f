/*
 * Curves are written into the fixture's folder and checked from two sides: byte by byte against a
 * file put together from blocks, and by importing the result again. The other tests use a path
 * that cannot be opened and a disk that fills up, and expect an IOException both times.
 */
#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "ImportFixture.h"
#include "import/zxiRestCurvesWriter.h"
#include "utility/Exception.h"

namespace {

using namespace blocks;

class RestCurvesWriter : public ImportFixture {
 protected:
  RestCurvesWriter() {
    curves.AddCurve(zxCurve::Polyline({{0, 0, 1}, {4, 0, 1}}));
    // Unequal weights and knots that end at 3 would show it if the writer dropped or rescaled
    // either.
    curves.AddCurve(
        zxCurve(std::vector<cadcam::zxControlPoint>{{1, 0, 0, 1}, {1, 1, 0, 0.5}, {0, 1, 0, 2}}, 2,
                {0, 0, 0, 3, 3, 3}));
  }

  void Write(const std::string& name, const zxCurvArray& written) {
    zxiRestCurvesWriter(&platform).WriteRestContainmentCurves(
        platform.MakePathFromUTF8(folder.Path(name)), written);
  }

  zxCurvArray curves;
};

TEST_F(RestCurvesWriter, ReplacesTheFileWithOneGroupOfCurvesThatCanBeImported) {
  const std::string name = "r\xC3\xA9sidu.xbsrf";
  const std::string header = Text("VERSION=1") + Subformat(2, 0) + Text("CLOSED=FALSE") + Group(1);
  Write(name, curves);
  EXPECT_EQ(folder.Read(name),
            File(header + Line(0, 4, 1) +
                 Curve({1, 0, 0, 1, 1, 1, 0, 0.5, 0, 1, 0, 2}, {0, 0, 0, 3, 3, 3})));
  const zxiXbsrfModel model = ReadFile(folder.Path(name));
  EXPECT_EQ(model.groups.begin()->curves.at(1).Evaluate(1), curves.GetCurve(1).Evaluate(1));

  // An empty array still writes the header with its group, and nothing of the longer first file
  // may remain.
  Write(name, {});
  EXPECT_EQ(folder.Read(name), File(header));
}

TEST_F(RestCurvesWriter, LeavesAloneWhatItCannotOpen) {
  folder.MakeFolder("taken");
  EXPECT_THROW(Write("taken", curves), Vexal::IOException);
  EXPECT_TRUE(folder.Has("taken"));
}

#ifndef _WIN32
// Makes every file of the process end at a size, as on a full disk.
class FileSizeLimit {
 public:
  // Past the limit the kernel sends SIGXFSZ, which by default ends the process; ignored, it lets
  // the write fail with an error instead.
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

TEST_F(RestCurvesWriter, FailsAndLeavesNoFileWhereverTheDiskFillsUp) {
  Write("whole", curves);
  const size_t size = folder.Read("whole").size();
  for (size_t room = 0; room < size; room += 3) {
    const auto write = [&] {
      // Ends with the lambda, also when Write throws, so the limit is gone before the checks run.
      const FileSizeLimit limit(room);
      Write("cut", curves);
    };
    EXPECT_THROW(write(), Vexal::IOException) << room;
    ASSERT_FALSE(folder.Has("cut")) << room;
  }
}
#endif

}  // namespace
