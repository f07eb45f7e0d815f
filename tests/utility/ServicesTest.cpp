#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "utility/Exception.h"
#include "utility/MemoryManager.h"
#include "utility/Process.h"
#include "utility/StaticInitialize.h"
#include "utility/System.h"
#include "utility/math/NURBSSurface.h"

namespace {

using namespace Vexal;
using testing::ElementsAre;
using testing::HasSubstr;

struct Reports : AssertionHandler {
  bool isEnabled() override { return enabled; }
  void report(const std::string& message, bool) override { messages.push_back(message); }

  bool enabled = true;
  std::vector<std::string> messages;
  ScopedAssertionHandler active{this};
};

TEST(Assertions, AreNotEvenEvaluatedUnlessTheLastHandlerEnablesThem) {
  int evaluations = 0;
  // The buffered streams ask an entry point of their own, which has to answer alike.
  const std::pair<std::function<void()>, testing::Matcher<std::string>> checks[] = {
      {[&] { VEXAL_CHECK_AT(++evaluations < 0, "a < b", "unit", 12); },
       testing::Eq("DEBUG_ASSERT: a < b, unit, line 12")},
      {[&] { VEXAL_STREAM_CHECK(++evaluations < 0, "c < d"); },
       testing::StartsWith("DEBUG_ASSERT: c < d, ")}};
  for (const auto& [check, report] : checks) {
    evaluations = 0;
    check();
    Reports outer;
    {
      Reports inner;
      inner.enabled = false;
      check();
      const ScopedAssertionHandler none(nullptr);
      check();
    }
    check();
    EXPECT_EQ(evaluations, 1);
    EXPECT_THAT(outer.messages, ElementsAre(report));
  }
}

TEST(Assertions, ReportWhatDoesNotMakeACurve) {
  struct Case {
    ControlPoint second;
    std::vector<double> knots;
    const char* report;
  };
  for (const auto& [second, knots, report] :
       {Case{{1, 0, 0, 1}, {0, 0, 1}, "util/utility/math/NURBSCurve, line 213"},
        {{1, 0, 0, 1}, {0, 1, 0, 1}, "checkKnots()"},
        {{1, 0, 0, -0.0}, {0, 0, 1, 1}, "checkControlPoints()"},
        {{1, NAN, 0, 1}, {0, 0, 1, 1}, "checkControlPoints()"}}) {
    Reports reports;
    NURBSCurve({{0, 0, 0, 1}, second}, knots);
    EXPECT_THAT(reports.messages, ElementsAre(HasSubstr(report)));
  }
}

// An initialiser of another file, which the linker runs before the library's ordinary ones.
const bool kSettingsWereReady = Process::getBooleanSetting(L"unset", true);

TEST(Process, HasItsSettingsBeforeOtherInitialisersRun) {
  EXPECT_TRUE(kSettingsWereReady);
  EXPECT_FALSE(Process::getBooleanSetting(L"unset", false));
  EXPECT_GT(LateGlobals::get()->counterFrequency, 1);
}

TEST(Process, AStoredSettingCanSilenceFailedChecks) {
  Reports reports;
  auto& settings = EarlyGlobals::get()->settings;
  settings[L"RUNTIME/utility/assert/fail-test"] = false;
  assertionFailed("a", "b", 1);
  settings.clear();
  EXPECT_THAT(reports.messages, ElementsAre());
}

TEST(Memory, AFailedResizeThrowsAndKeepsTheBlock) {
  HeapBuffer<char> buffer(4);
  std::strcpy(buffer.data(), "abc");
  buffer.resize(1 << 20);
  EXPECT_THAT(
      [&] { buffer.resize(SIZE_MAX / 4); },
      testing::ThrowsMessage<MemoryException>(testing::StrEq("Failed to allocate memory.")));
  EXPECT_STREQ(buffer.data(), "abc");
}

TEST(Reference, DeletesItsObjectWithTheLastHolder) {
  struct Counted : virtual ReferenceCountable {
    std::shared_ptr<int> life = std::make_shared<int>();
  };
  Reference<Counted> first(new Counted);
  const std::weak_ptr<int> life = first->life;
  Reference<Counted> second = first;
  second = first;
  EXPECT_EQ(first->getNumberOfReferences(), 2u);
  first.release();
  EXPECT_FALSE(life.expired());
  second = first;
  EXPECT_TRUE(life.expired());
}

template <class Lock>
int CountOnTwoThreads() {
  Lock lock;
  int count = 0;
  const auto work = [&] {
    for (int i = 0; i < 1000; ++i) {
      const typename Lock::Guard guard(lock);
      const int before = count;
      if (i % 100 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
      count = before + 1;
    }
  };
  std::thread other(work);
  work();
  other.join();
  return count;
}

TEST(Locks, KeepOtherThreadsOut) {
  EXPECT_EQ(CountOnTwoThreads<Mutex>(), 2000);
  EXPECT_EQ(CountOnTwoThreads<SpinLock>(), 2000);
}

TEST(Locks, OnlyTheSpinLockMayBeTakenTwice) {
  Reports reports;
  SpinLock spinLock;
  Mutex mutex;
  const SpinLock::Guard once(spinLock), twice(spinLock);
  const Mutex::Guard guard(mutex);
  EXPECT_THROW(mutex.lock(), std::system_error);
  EXPECT_FALSE(spinLock.create());
  EXPECT_THAT(reports.messages, ElementsAre(HasSubstr("Double locking"), HasSubstr("!isValid()")));
}

TEST(System, HasWordsForKnownCodesOnly) {
  EXPECT_TRUE(System::getMessageText(2).getValue().ends_with(L"\r\n"));
  EXPECT_FALSE(System::getMessageText(0x2FFFFFFF).isValid());
}

TEST(System, TellsVersionsApartByWhatTheyExport) {
  static std::string exported;
  struct Case {
    System::Version version;
    const char* function;
    uint32_t kind;
  };
  for (const auto& [version, function, kind] : {Case{{1, 4, 0, 0}, "", 1},
                                                {{3, 6, 0, 1}, "", 0},
                                                {{2, 3, 51, 1}, "", 0},
                                                {{2, 10, 0, 1}, "", 8},
                                                {{2, 6, 0, 1}, "", 6},
                                                {{2, 6, 2, 1}, "", 7},
                                                {{2, 5, 2, 1}, "", 4},
                                                {{2, 5, 2, 3}, "", 5},
                                                {{2, 5, 1, 1}, "", 4},
                                                {{2, 5, 1, 1}, "GetProcessIdOfThread", 5},
                                                {{2, 5, 1, 3}, "GetProcessIdOfThread", 4},
                                                {{2, 5, 0, 1}, "", 3},
                                                {{2, 5, 0, 1}, "IsProcessInJob", 4},
                                                {{2, 4, 0, 1}, "", 2},
                                                {{2, 4, 0, 1}, "GetProcessIoCounters", 3},
                                                {{2, 4, 0, 1}, "SetProcessWorkingSetSizeEx", 5}}) {
    exported = function;
    EXPECT_EQ(System::classify(version, [](const char* name) { return exported == name; }),
              System::OperatingSystem{kind})
        << version.major << '.' << version.minor << function;
  }
  EXPECT_GE(System::getOperatingSystem(), System::OperatingSystem::Nt61);
}

}  // namespace
