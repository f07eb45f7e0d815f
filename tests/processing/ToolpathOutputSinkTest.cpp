/*
 * Sends toolpath events into the sink and checks how it hands them to the streams added to it.
 * Streams are called in the order they were added, and the first failure ends the event. Events go
 * in through the binding wrapper, which turns an error code into an exception, or through the raw
 * entries, which return the code.
 */
#include <gmock/gmock.h>

#include "processing/zxiToolpathOutputSink.h"
#include "support/BindingFailure.h"
#include "support/RecordingHost.h"

namespace {

using support::CallEntry;
using support::FailsWith;
using support::Lines;
using Talvec::Binding::CToolpathOutputStream;
using Talvec::Binding::WrapAndAcquire;
using testing::ElementsAre;

// All nine values differ, so swapped or repeated arguments would show in the recorded lines.
constexpr double kA[] = {1, 2, 3};
constexpr double kB[] = {4, 5, 6};
constexpr double kC[] = {7, 8, 9};

// The sink is driven through its entries, as the kernel and the host's filters drive it.
class ToolpathOutputSink : public testing::Test {
 protected:
  support::RecordingHost host;
  // Must be declared before the wrapper below, which is initialised from its handle.
  zxiToolpathOutputSink* sink = new zxiToolpathOutputSink;
  const std::shared_ptr<CToolpathOutputStream> in =
      WrapAndAcquire<CToolpathOutputStream>(sink->GetHandle());
};

TEST_F(ToolpathOutputSink, PassesEveryEventUnchangedToEachStream) {
  sink->AddStream(host.ToolpathStream());
  // A null stream is left out and must not keep the next one from being served.
  sink->AddStream(nullptr);
  sink->AddStream(host.GougeStream());

  in->OnOpenPath("op");
  in->OnParameter("name", "value");
  in->OnAddMachineAxisOrdering("B");
  in->OnEndMachineAxisOrdering();
  in->OnPoint(kA, 6);
  in->OnPointAddAxis(kB);
  // Only the first two of the three values are passed, so the 9 must not appear; the empty list
  // that follows is valid too.
  in->OnPointAddMachineAxisValue({kC, 2});
  in->OnPointAddMachineAxisValue({});
  in->OnPointAddContactNormal(kC);
  in->OnPointAddMarking(7);
  in->OnPoint5D(kA, kB, 10);
  in->OnArc(kA, kB, kC, 2);
  in->OnBeginPathFragment();
  in->OnEndPathFragment();
  in->OnEndSegment();
  in->OnToolChange();
  in->OnCommand(14);
  in->OnClosePath("op");

  EXPECT_THAT(Lines(host.toolpath),
              ElementsAre("OnOpenPath op", "OnParameter name value", "OnAddMachineAxisOrdering B",
                          "OnEndMachineAxisOrdering", "OnPoint 1 2 3 6", "OnPointAddAxis 4 5 6",
                          "OnPointAddMachineAxisValue 7 8", "OnPointAddMachineAxisValue",
                          "OnPointAddContactNormal 7 8 9", "OnPointAddMarking 7",
                          "OnPoint5D 1 2 3 4 5 6 10", "OnArc 1 2 3 4 5 6 7 8 9 2",
                          "OnBeginPathFragment", "OnEndPathFragment", "OnEndSegment",
                          "OnToolChange", "OnCommand 14", "OnClosePath op"));
  EXPECT_EQ(host.gouges, host.toolpath);
}

// Refused events give code 1 and null arguments code 2. In both cases the check comes before a
// stream is touched.
TEST_F(ToolpathOutputSink, RefusesGroupsDwellsAndNullArgumentsWithoutCallingAStream) {
  sink->AddStream(host.ToolpathStream());
  EXPECT_THAT([&] { in->OnExpandOpen(); }, FailsWith(1));
  EXPECT_THAT([&] { in->OnExpandClose(); }, FailsWith(1));
  EXPECT_THAT([&] { in->OnGroupBegin("group"); }, FailsWith(1));
  EXPECT_THAT([&] { in->OnGroupEnd(); }, FailsWith(1));
  EXPECT_THAT([&] { in->OnDwell(1.5); }, FailsWith(1));

  // Calls the raw entry by name, so that null pointers can be passed and the code comes back as a
  // plain number.
  const auto call = [&](const std::string& event, auto... arguments) {
    return CallEntry(sink->GetHandle(), "talvec_toolpathoutputstream_" + event, arguments...);
  };
  // Typed nulls are needed because the arguments' types are deduced, and a bare nullptr would not
  // become a pointer to text or values.
  const char* noText = nullptr;
  const double* noValues = nullptr;
  // A group with a null name gives 2, not the 1 of a named group, so the argument is checked
  // before the event is refused.
  for (const char* event :
       {"onopenpath", "onclosepath", "onaddmachineaxisordering", "ongroupbegin"})
    EXPECT_EQ(call(event, noText), 2) << event;
  EXPECT_EQ(call("onparameter", noText, "value"), 2);
  EXPECT_EQ(call("onparameter", "name", noText), 2);
  // A null pointer is wrong here because the count says three values; a count of zero would need
  // none.
  EXPECT_EQ(call("onpointaddmachineaxisvalue", uint64_t{3}, noValues), 2);
  EXPECT_THAT(host.calls, ElementsAre());
}

TEST_F(ToolpathOutputSink, StopsAtTheFirstStreamThatFailsAndPassesOnItsCodeAlone) {
  sink->AddStream(host.ToolpathStream());
  // This stream lacks the entry for points, which the sink reports as its own code 1 after the
  // first stream has already taken the point.
  sink->AddStream(WrapAndAcquire<CToolpathOutputStream>(
      host.Without(host.gougeHandle, "talvec_toolpathoutputstream_onpoint")));
  host.Clear();

  EXPECT_THAT([&] { in->OnPoint(kA, 0); }, FailsWith(1));
  // Makes the host's next call fail; its 42 must come out unchanged, and the second stream must
  // not get the command.
  host.FailAtCall(1, 42);
  EXPECT_THAT([&] { in->OnCommand(15); }, FailsWith(42));
  EXPECT_THAT(host.calls, ElementsAre("toolpath.OnPoint 1 2 3 0", "toolpath.OnCommand 15"));
}

}  // namespace
