#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "support/RecordingHost.h"
#include "talvec/ClientImpl/CJobfileProcessing.h"

namespace {

using namespace Talvec::Binding;
using support::CallEntry;
using support::RecordingHost;
using testing::ElementsAre;

constexpr char kProcessJob[] = "talvec_jobfileprocessing_processjob";
constexpr char kSetMessages[] = "talvec_jobfileprocessing_setmessageoutputstream";

struct Processor : ClientImpl::CJobfileProcessing {
  void SetProgressOutputStream(std::shared_ptr<CProgressOutputStream> stream) override {
    progress = stream;
  }
  void SetMessageOutputStream(std::shared_ptr<CMessageOutputStream> stream) override {
    messages = stream;
  }
  void SetToolpathOutputStream(std::shared_ptr<CToolpathOutputStream> stream) override {
    toolpath = stream;
  }
  void ProcessJob(const std::string& path) override { job(path); }

  std::shared_ptr<CProgressOutputStream> progress;
  std::shared_ptr<CMessageOutputStream> messages;
  std::shared_ptr<CToolpathOutputStream> toolpath;
  std::function<void(const std::string&)> job;
};

TEST(OfferedEntries, AProcessorHoldsEachStreamUntilItIsReplacedOrTheLastRelease) {
  RecordingHost host;
  const talvec_handle handle = (new Processor)->GetHandle();
  for (int i = 0; i < 2; ++i) CallEntry(handle, "talvec_base_acquireinstance");
  EXPECT_EQ(host.Connect(handle), 0);

  host.Clear();
  EXPECT_EQ(CallEntry(handle, kSetMessages, &host.gougeHandle), 0);
  EXPECT_THAT(host.calls, ElementsAre("gouge.Acquire", "message.Release"));

  CallEntry(handle, "talvec_base_releaseinstance");
  EXPECT_EQ(host.HeldReferences(), 3);
  CallEntry(handle, "talvec_base_releaseinstance");
  EXPECT_EQ(host.HeldReferences(), 0);
}

TEST(OfferedEntries, AStreamThatCannotBeHeldGivesItsCodeAndLeavesTheOldOne) {
  RecordingHost host;
  Processor processor;
  const talvec_handle handle = processor.GetHandle();
  CallEntry(handle, kSetMessages, &host.messageHandle);

  talvec_handle empty{};
  EXPECT_EQ(CallEntry(handle, kSetMessages, &empty), 7);
  EXPECT_EQ(CallEntry<talvec_handle*>(handle, kSetMessages, nullptr), 2);
  host.FailAtCall(1, 42);
  EXPECT_EQ(CallEntry(handle, kSetMessages, &host.gougeHandle), 42);
  EXPECT_EQ(processor.messages->GetHandle().object, host.messageHandle.object);
}

TEST(OfferedEntries, TurnWhateverAJobThrowsIntoACodeAndKeepNoText) {
  Processor processor;
  const talvec_handle handle = processor.GetHandle();
  const std::pair<std::function<void(const std::string&)>, int32_t> cases[] = {
      {[](const auto& path) { EXPECT_EQ(path, "job.json"); }, 0},
      {[](const auto&) { throw ETalvecException(8, "text"); }, 8},
      {[](const auto&) { throw std::bad_alloc(); }, 5},
      {[](const auto&) { throw 1; }, 5},
  };
  for (const auto& [job, code] : cases) {
    processor.job = job;
    EXPECT_EQ(CallEntry(handle, kProcessJob, "job.json"), code);
  }
  EXPECT_EQ(CallEntry<const char*>(handle, kProcessJob, nullptr), 2);

  talvec_handle self = handle;
  auto* read = support::EntryOf<talvec_base_getlasterror_fn>(handle, "talvec_base_getlasterror");
  uint32_t length = 0;
  char text = 'x';
  bool hasError = true;
  EXPECT_EQ(read(&self, 0, nullptr, nullptr, &hasError), 2);
  EXPECT_EQ(read(&self, 0, &length, nullptr, nullptr), 2);
  EXPECT_EQ(read(&self, 0, &length, &text, &hasError), 4);
  EXPECT_EQ(read(&self, 1, nullptr, &text, &hasError), 0);
  EXPECT_EQ(std::tuple(length, text, hasError), std::tuple(1u, '\0', false));
}

TEST(OfferedEntries, TellTheBindingsVersionAndTheObjectsOwnLookup) {
  Processor processor;
  const talvec_handle handle = processor.GetHandle();
  uint32_t version[3] = {9, 9, 9};
  EXPECT_EQ(CallEntry(handle, "talvec_base_getversion", version, version + 1, version + 2), 0);
  EXPECT_THAT(version, ElementsAre(0, 0, 25));
  talvec_symbollookupmethod lookup = nullptr;
  EXPECT_EQ(CallEntry(handle, "talvec_base_getsymbollookupmethod", &lookup), 0);
  ASSERT_EQ(lookup, handle.lookup);

  void* entry = &processor;
  EXPECT_EQ(lookup(nullptr, &entry), 2);
  EXPECT_EQ(lookup(kProcessJob, nullptr), 2);
  EXPECT_EQ(entry, &processor);
  for (const char* name : {"talvec_toolpathoutputstream_onpoint", "talvec_base_get", ""}) {
    entry = &processor;
    EXPECT_EQ(lookup(name, &entry), 7) << name;
    EXPECT_EQ(entry, nullptr);
  }
}

TEST(OfferedEntries, RefuseHandlesThatAreNullOrNotTheirOwn) {
  RecordingHost host;
  Processor processor;
  const talvec_handle own = processor.GetHandle();
  auto* release =
      support::EntryOf<talvec_base_releaseinstance_fn>(own, "talvec_base_releaseinstance");
  auto* processJob = support::EntryOf<talvec_jobfileprocessing_processjob_fn>(own, kProcessJob);
  auto* setMessages =
      support::EntryOf<talvec_jobfileprocessing_setmessageoutputstream_fn>(own, kSetMessages);

  EXPECT_EQ(release(nullptr), 2);
  EXPECT_EQ(processJob(nullptr, "job.json"), 2);
  EXPECT_EQ(setMessages(nullptr, &host.messageHandle), 2);
  for (talvec_handle foreign : {host.toolpathHandle, {nullptr, own.lookup}, {}}) {
    EXPECT_EQ(release(&foreign), 3);
    EXPECT_EQ(processJob(&foreign, "job.json"), 3);
    EXPECT_EQ(setMessages(&foreign, &host.messageHandle), 3);
  }
  ClientImpl::CBase otherKind;
  talvec_handle other = otherKind.GetHandle();
  EXPECT_EQ(processJob(&other, "job.json"), 3);
}

}  // namespace
