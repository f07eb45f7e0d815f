#include <gmock/gmock.h>

#include <functional>

#include "support/BindingFailure.h"
#include "support/RecordingHost.h"
#include "talvec/CFilter.h"
#include "talvec/ClientImpl/CBase.h"

namespace {

using namespace Talvec::Binding;
using support::FailsWith;
using support::RecordingHost;
using testing::ElementsAre;

TEST(BindingException, NamesItsCodeAndFallsBackOnTheCodesOwnText) {
  const std::pair<ETalvecException, const char*> cases[] = {
      {ETalvecException(5, "disk full"), "Error: GENERICEXCEPTION: disk full"},
      {ETalvecException(1), "Error: NOTIMPLEMENTED: functionality not implemented"},
      {ETalvecException(9), "Error: UNKNOWN: unknown error"},
      {ETalvecException(-1, "odd"), "Error: UNKNOWN: odd"},
  };
  for (const auto& [exception, message] : cases) EXPECT_STREQ(exception.what(), message);
}

TEST(Wrapper, ReleasesOnlyAReferenceThatItGot) {
  RecordingHost host;
  WrapAndAcquire<CMessageOutputStream>(host.messageHandle);
  EXPECT_THAT(host.calls, ElementsAre("message.Acquire", "message.Release"));

  host.Clear();
  host.FailAtCall(1, 42);
  EXPECT_THAT([&] { WrapAndAcquire<CMessageOutputStream>(host.messageHandle); },
              FailsWith(42, host.failureText));
  EXPECT_THAT(host.calls, ElementsAre("message.Acquire"));
}

TEST(Wrapper, OfANewObjectOfOursHoldsItsOnlyReferenceOrLetsItGo) {
  struct Object : ClientImpl::CBase {
    explicit Object(int& count) : deletions(count) {}
    ~Object() override { ++deletions; }
    int& deletions;
  };
  // One fails before it holds the reference, the other after, and gives it back as it goes.
  struct FailingAtOnce {
    explicit FailingAtOnce(const talvec_handle&) { throw std::bad_alloc(); }
  };
  struct FailingLater : CBase {
    explicit FailingLater(const talvec_handle& handle) : CBase(handle) { throw std::bad_alloc(); }
  };

  int deletions = 0;
  auto [wrapper, object] = ClientImpl::WrapNew<CBase>(std::make_unique<Object>(deletions));
  EXPECT_EQ(wrapper->GetHandle().object, object);
  EXPECT_EQ(deletions, 0);
  wrapper.reset();
  EXPECT_EQ(deletions, 1);

  deletions = 0;
  EXPECT_THROW(ClientImpl::WrapNew<FailingAtOnce>(std::make_unique<Object>(deletions)),
               std::bad_alloc);
  EXPECT_THROW(ClientImpl::WrapNew<FailingLater>(std::make_unique<Object>(deletions)),
               std::bad_alloc);
  EXPECT_EQ(deletions, 2);
}

TEST(Wrapper, OutlivesAFailedRelease) {
  RecordingHost host;
  auto stream = host.MessageStream();
  host.FailAtCall(1);
  stream.reset();
  EXPECT_TRUE(host.HasFailed());
}

TEST(Wrapper, NeedsEveryBaseEntry) {
  RecordingHost host;
  for (const std::string name : {"getlasterror", "releaseinstance", "acquireinstance", "getversion",
                                 "getsymbollookupmethod"}) {
    const talvec_handle handle = RecordingHost::Without(host.messageHandle, "talvec_base_" + name);
    EXPECT_THAT([&] { CMessageOutputStream{handle}; }, FailsWith(7)) << name;
  }
  EXPECT_THAT([] { CMessageOutputStream{talvec_handle{}}; }, FailsWith(7));
  EXPECT_THAT(host.calls, ElementsAre());
}

TEST(Wrapper, MissesAnOptionalEntryOnlyWhenItIsUsed) {
  RecordingHost host;
  const auto stream = WrapAndAcquire<CMessageOutputStream>(
      RecordingHost::Without(host.messageHandle, "talvec_messageoutputstream_ondebug"));
  EXPECT_THAT([&] { stream->OnDebug("lost"); }, FailsWith(1, "Method 'OnDebug' not found"));
  stream->OnInfo("kept");
  EXPECT_THAT(host.infos, ElementsAre("kept"));
}

// A lookup function of its own for each test, since the answers are remembered for good.
template <int>
struct Spy {
  static inline talvec_symbollookupmethod inner;
  static inline std::function<bool(std::string_view, void**)> intercept;

  static talvec_handle On(talvec_handle handle) {
    inner = handle.lookup;
    return {handle.object, [](const char* name, void** entry) {
              return intercept(name, entry) ? *entry == nullptr ? 5 : 0 : inner(name, entry);
            }};
  }
};

TEST(Wrapper, RemembersACompleteTableAndForgetsAFailedOne) {
  RecordingHost host;
  const talvec_handle handle = Spy<0>::On(host.messageHandle);
  Spy<0>::intercept = [](std::string_view name, void**) { return name.ends_with("getversion"); };
  EXPECT_THAT([&] { WrapAndAcquire<CMessageOutputStream>(handle); }, FailsWith(7));

  int lookups = 0;
  Spy<0>::intercept = [&](std::string_view, void**) { return ++lookups < 0; };
  WrapAndAcquire<CMessageOutputStream>(handle);
  EXPECT_EQ(lookups, 5 + 9) << "the base table, then the stream's own";
  WrapAndAcquire<CMessageOutputStream>(handle)->OnInfo("still works");
  EXPECT_EQ(lookups, 5 + 9);
}

TEST(Wrapper, CopesWithEveryKindOfLastError) {
  static std::function<int32_t(uint32_t*, char*)> answer;
  talvec_base_getlasterror_fn* getLastError = [](talvec_handle*, uint32_t, uint32_t* length,
                                                 char* buffer,
                                                 bool*) { return answer(length, buffer); };
  Spy<1>::intercept = [=](std::string_view name, void** entry) {
    *entry = reinterpret_cast<void*>(getLastError);
    return name.ends_with("getlasterror");
  };
  const struct {
    std::string bytes;
    int32_t result;
    int32_t code;
    std::string detail;
  } cases[] = {
      {"", 0, 8, ""},
      {"unterminated", 0, 8, "unterminated"},
      {{"short\0rest", 10}, 0, 8, "short"},
      {"unreadable", 4, 4, ""},
  };
  RecordingHost host;
  const auto stream = WrapAndAcquire<CMessageOutputStream>(Spy<1>::On(host.messageHandle));
  for (const auto& test : cases) {
    answer = [&](uint32_t* length, char* buffer) {
      *length = static_cast<uint32_t>(test.bytes.size());
      if (buffer != nullptr) test.bytes.copy(buffer, *length);
      return test.result;
    };
    const auto failingCall = [&] {
      host.FailAtCall(1, 8);
      stream->OnInfo("text");
    };
    EXPECT_THAT(failingCall, FailsWith(test.code, test.detail)) << test.bytes;
  }
}

TEST(Wrapper, CarriesProgressOutAndTheAbortAnswerBack) {
  RecordingHost host;
  host.abortAt = 0.5f;
  bool abort = false;
  host.ProgressStream()->OnProgress(0.25f, &abort);
  EXPECT_FALSE(abort);
  host.ProgressStream()->OnProgress(0.75f, &abort);
  EXPECT_TRUE(abort);
  EXPECT_THAT(host.fractions, ElementsAre(0.25f, 0.75f));
}

TEST(Filter, IsAdoptedWithoutAnAcquireAndFeedsItsDestination) {
  RecordingHost host;
  host.filtersAcquireTheirDestination = false;
  const auto factory = host.FilterFactory();
  const auto destination = host.ToolpathStream();
  {
    const auto filter = factory->GetFilterJSON("combined", "{}rest", 2, nullptr);
    const auto input = filter->InStream();
    filter->OutStream(destination.get());
    input->OnCommand(14);
    filter->OutStream(nullptr);
    input->OnCommand(15);
  }
  EXPECT_THAT(
      host.calls,
      ElementsAre("factory.GetFilterJSON combined", "combined.InStream", "combined.OutStream",
                  "combined-input.OnCommand 14", "toolpath.OnCommand 14", "combined.OutStream",
                  "combined-input.OnCommand 15", "combined-input.Release", "combined.Release"));

  factory->GetFilterJSON("gouges", "[]", 2, host.ProgressStream().get());
  EXPECT_THAT(host.filterRequests, ElementsAre(testing::FieldsAre("combined", "{}", false),
                                               testing::FieldsAre("gouges", "[]", true)));
}

TEST(Filter, RefusesASuccessThatBringsNoObject) {
  RecordingHost host;
  const auto factory = host.FilterFactory();
  const auto filter = factory->GetFilterJSON("gouges", "{}", 2, nullptr);
  host.returnsEmptyHandles = true;
  EXPECT_THAT([&] { factory->GetFilterJSON("gouges", "{}", 2, nullptr); }, FailsWith(2));
  EXPECT_THAT([&] { filter->InStream(); }, FailsWith(2));
}

}  // namespace
