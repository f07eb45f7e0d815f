#include <gmock/gmock.h>

#include <utility>

#include "support/RecordingHost.h"
#include "zxkernel.h"

namespace {

using support::CallEntry;
using testing::ElementsAre;

class Exports : public testing::Test {
 protected:
  Exports() { EXPECT_EQ(zentrix_createzxkernel(&kernel), 0); }
  ~Exports() override {
    ReleaseProcessor();
    zentrix_releaseinstance(&kernel);
  }

  void ReleaseProcessor() {
    if (processor.object != nullptr)
      CallEntry(std::exchange(processor, {}), "talvec_base_releaseinstance");
  }

  std::string LastError() {
    EXPECT_EQ(zentrix_base_getlasterror(&kernel, 0, &length, nullptr, &hasError), 0);
    std::string text(length, 'x');
    EXPECT_EQ(zentrix_base_getlasterror(&kernel, length, nullptr, text.data(), &hasError), 0);
    EXPECT_EQ(text.back(), '\0');
    text.pop_back();
    EXPECT_EQ(hasError, !text.empty());
    return text;
  }

  support::RecordingHost host;
  talvec_handle* const gouges = &host.gougeHandle;
  talvec_handle kernel{};
  talvec_handle processor{};
  uint32_t length = 0;
  bool hasError = false;
};

TEST_F(Exports, TellTheVersionAndAnnounceItWithEveryProcessor) {
  uint32_t v[6] = {};
  EXPECT_EQ(zentrix_getlibraryversion(v, v + 1, v + 2), 0);
  EXPECT_EQ(zentrix_base_getversion(&kernel, v + 3, v + 4, v + 5), 0);
  EXPECT_THAT(v, ElementsAre(1, 205, 0, 1, 205, 0));

  testing::internal::CaptureStderr();
  zentrix_createjobfileprocessor(&processor);
  ReleaseProcessor();
  zentrix_zxkernel_createjobfileprocessorex(&kernel, "", 0, &processor, gouges);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Vantorq zxkernel 1.205.0 \nVantorq zxkernel 1.205.0 \n");
}

TEST_F(Exports, AKernelLivesUntilItsLastRelease) {
  zentrix_zxkernel_setxfkfilterfactory(&kernel, &host.factoryHandle);
  zentrix_acquireinstance(&kernel);
  zentrix_base_acquireinstance(&kernel);
  zentrix_releaseinstance(&kernel);
  zentrix_base_releaseinstance(&kernel);
  EXPECT_EQ(host.HeldReferences(), 1);
  zentrix_base_releaseinstance(&kernel);
  kernel = {};
  EXPECT_EQ(host.HeldReferences(), 0);
}

TEST_F(Exports, AProcessorKeepsTheFactoryThatItsKernelHadWhenItWasMade) {
  zentrix_zxkernel_setxfkfilterfactory(&kernel, &host.factoryHandle);
  ASSERT_EQ(zentrix_zxkernel_createjobfileprocessor(&kernel, &processor), 0);
  zentrix_zxkernel_setxfkfilterfactory(&kernel, gouges);
  zentrix_releaseinstance(&kernel);
  kernel = {};
  EXPECT_THAT(host.calls, ElementsAre("factory.Acquire", "gouge.Acquire", "gouge.Release"));
  ReleaseProcessor();
  EXPECT_EQ(host.calls.back(), "factory.Release");
}

TEST_F(Exports, AnswerEveryNullPointerWith2) {
  uint32_t n = 0;
  talvec_symbollookupmethod lookup = nullptr;
  const int32_t results[] = {
      zentrix_createzxkernel(nullptr),
      zentrix_getlibraryversion(&n, &n, nullptr),
      zentrix_getlasterror(0, nullptr, nullptr, &hasError),
      zentrix_getlasterror(0, &n, nullptr, nullptr),
      zentrix_createjobfileprocessor(nullptr),
      zentrix_createjobfileprocessorex(nullptr, 0, &processor, gouges),
      zentrix_createjobfileprocessorex("", 0, nullptr, gouges),
      zentrix_createjobfileprocessorex("", 0, &processor, nullptr),
      zentrix_base_getversion(&kernel, &n, nullptr, &n),
      zentrix_base_getsymbollookupmethod(&kernel, nullptr),
      zentrix_base_getsymbollookupmethod(nullptr, &lookup),
      zentrix_zxkernel_setxfkfilterfactory(&kernel, nullptr),
      zentrix_zxkernel_createjobfileprocessor(&kernel, nullptr),
  };
  EXPECT_THAT(results, testing::Each(2));
  EXPECT_THAT(host.calls, ElementsAre());
}

TEST_F(Exports, LeaveHandlesOfOtherFamiliesUntouched) {
  ASSERT_EQ(zentrix_createjobfileprocessorex("", 0, &processor, gouges), 0);
  uint32_t n = 0;
  talvec_handle made{};
  talvec_symbollookupmethod lookup = nullptr;
  const auto callAllOn = [&](talvec_handle* handle) {
    return std::vector{
        zentrix_acquireinstance(handle),
        zentrix_releaseinstance(handle),
        zentrix_base_acquireinstance(handle),
        zentrix_base_releaseinstance(handle),
        zentrix_base_getlasterror(handle, 0, &n, nullptr, &hasError),
        zentrix_base_getversion(handle, &n, &n, &n),
        zentrix_base_getsymbollookupmethod(handle, &lookup),
        zentrix_zxkernel_setxfkfilterfactory(handle, &host.factoryHandle),
        zentrix_zxkernel_createjobfileprocessor(handle, &made),
        zentrix_zxkernel_createjobfileprocessorex(handle, "", 0, &made, gouges),
    };
  };
  EXPECT_THAT(callAllOn(nullptr), testing::Each(2));
  for (talvec_handle foreign : {processor, host.messageHandle, {nullptr, kernel.lookup}})
    EXPECT_THAT(callAllOn(&foreign), testing::Each(3));
  EXPECT_EQ(host.HeldReferences(), 1);

  const std::string release = "talvec_base_releaseinstance";
  EXPECT_EQ(support::EntryOf<talvec_base_releaseinstance_fn>(processor, release)(&kernel), 3);
  EXPECT_EQ(LastError(), "");
}

TEST_F(Exports, KeepTheLatestFailureOfAKernelThroughLaterSuccesses) {
  zentrix_zxkernel_createjobfileprocessor(&kernel, nullptr);
  zentrix_zxkernel_setxfkfilterfactory(&kernel, &host.factoryHandle);
  EXPECT_EQ(LastError(), "Zentrix Error 2");

  char noRoomForTheNul[15];
  EXPECT_EQ(zentrix_base_getlasterror(&kernel, 15, &length, noRoomForTheNul, &hasError), 4);
  EXPECT_EQ(length, 16u);
  EXPECT_EQ(LastError(), "Zentrix Error 4");

  EXPECT_EQ(zentrix_getlasterror(0, &length, nullptr, &hasError), 0);
  EXPECT_EQ(std::pair(length, hasError), std::pair(1u, false));
}

TEST_F(Exports, AnswerAFailureOfTheWorkWith5AndGiveBackWhatTheyTook) {
  host.FailAtCall(1, 8);
  EXPECT_EQ(zentrix_zxkernel_setxfkfilterfactory(&kernel, &host.factoryHandle), 5);
  EXPECT_EQ(LastError(), "Error: INCOMPATIBLEBINARYVERSION: the host failed");

  talvec_handle empty{};
  EXPECT_EQ(zentrix_zxkernel_createjobfileprocessorex(&kernel, "", 0, &processor, &empty), 5);
  EXPECT_THAT(LastError(), testing::StartsWith("Error: COULDNOTFINDLIBRARYEXPORT: "));

  EXPECT_EQ(zentrix_zxkernel_createjobfileprocessorex(&kernel, "\xFF", 0, &processor, gouges), 5);
  EXPECT_EQ(LastError(), "Error: GENERICEXCEPTION: String encoding error.");
  EXPECT_EQ(processor.object, nullptr);
  EXPECT_EQ(host.HeldReferences(), 0);
}

TEST_F(Exports, AKernelsLookupHandsOutItsOwnEntriesAndNoOthers) {
  talvec_symbollookupmethod lookup = nullptr;
  ASSERT_EQ(zentrix_base_getsymbollookupmethod(&kernel, &lookup), 0);
  const auto is = [&](const char* name, auto* function) {
    void* entry = nullptr;
    EXPECT_EQ(lookup(name, &entry), 0) << name;
    EXPECT_EQ(entry, reinterpret_cast<void*>(function)) << name;
  };
  is("zentrix_base_getlasterror", zentrix_base_getlasterror);
  is("zentrix_zxkernel_createjobfileprocessorex", zentrix_zxkernel_createjobfileprocessorex);
  for (const char* name :
       {"zentrix_acquireinstance", "ZENTRIX_BASE_GETVERSION", "talvec_base_getversion"}) {
    void* entry = &kernel;
    EXPECT_EQ(lookup(name, &entry), 7) << name;
    EXPECT_EQ(entry, nullptr);
  }
}

}  // namespace
