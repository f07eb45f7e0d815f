#include "talvec/ClientImpl/CToolpathOutputStream.h"

#include <type_traits>

#include "talvec/ClientImpl/EntryFrame.h"
#include "talvec/OfferedEntries.h"

namespace Talvec::Binding::ClientImpl {
namespace {

using Stream = CToolpathOutputStream;

/// The type in which an operation's parameter crosses the boundary.
template <typename Parameter>
using Plain =
    std::conditional_t<std::is_same_v<Parameter, const std::string&>, const char*, Parameter>;

/// Only texts are tested, since only they are read. All else is passed on as it came.
template <typename Argument>
void RequireIfText(Argument argument) {
  if constexpr (std::is_same_v<Argument, const char*>) RequireNonNull(argument);
}

/// The entry that serves an operation, with its arguments derived from the operation's own.
template <auto Operation>
struct Serve;

template <typename... Parameters, void (Stream::*Operation)(Parameters...)>
struct Serve<Operation> {
  static int32_t Entry(talvec_handle* handle, Plain<Parameters>... arguments) {
    return Guarded([&] {
      (RequireIfText(arguments), ...);
      (As<Stream>(handle).*Operation)(arguments...);
    });
  }
};

int32_t ServeMachineAxisValues(talvec_handle* handle, uint64_t count, const double* values) {
  return Guarded([&] {
    if (count != 0) RequireNonNull(values);
    As<Stream>(handle).OnPointAddMachineAxisValue({values, count});
  });
}

}  // namespace

int32_t talvec_toolpathoutputstream_symbollookup(const char* name, void** entry) {
  static const NamedEntry kEntries[] = {
      {"talvec_toolpathoutputstream_onopenpath", Serve<&Stream::OnOpenPath>::Entry},
      {"talvec_toolpathoutputstream_onparameter", Serve<&Stream::ReceiveParameter>::Entry},
      {"talvec_toolpathoutputstream_onaddmachineaxisordering",
       Serve<&Stream::OnAddMachineAxisOrdering>::Entry},
      {"talvec_toolpathoutputstream_onendmachineaxisordering",
       Serve<&Stream::OnEndMachineAxisOrdering>::Entry},
      {"talvec_toolpathoutputstream_onpoint", Serve<&Stream::OnPoint>::Entry},
      {"talvec_toolpathoutputstream_onpointaddaxis", Serve<&Stream::OnPointAddAxis>::Entry},
      {"talvec_toolpathoutputstream_onpointaddmachineaxisvalue", ServeMachineAxisValues},
      {"talvec_toolpathoutputstream_onpointaddcontactnormal",
       Serve<&Stream::OnPointAddContactNormal>::Entry},
      {"talvec_toolpathoutputstream_onpointaddmarking", Serve<&Stream::OnPointAddMarking>::Entry},
      {"talvec_toolpathoutputstream_onpoint5d", Serve<&Stream::OnPoint5D>::Entry},
      {"talvec_toolpathoutputstream_onarc", Serve<&Stream::OnArc>::Entry},
      {"talvec_toolpathoutputstream_onbeginpathfragment",
       Serve<&Stream::OnBeginPathFragment>::Entry},
      {"talvec_toolpathoutputstream_onendpathfragment", Serve<&Stream::OnEndPathFragment>::Entry},
      {"talvec_toolpathoutputstream_onendsegment", Serve<&Stream::OnEndSegment>::Entry},
      {"talvec_toolpathoutputstream_ontoolchange", Serve<&Stream::OnToolChange>::Entry},
      {"talvec_toolpathoutputstream_onclosepath", Serve<&Stream::OnClosePath>::Entry},
      {"talvec_toolpathoutputstream_onexpandopen", Serve<&Stream::OnExpandOpen>::Entry},
      {"talvec_toolpathoutputstream_onexpandclose", Serve<&Stream::OnExpandClose>::Entry},
      {"talvec_toolpathoutputstream_ongroupbegin", Serve<&Stream::OnGroupBegin>::Entry},
      {"talvec_toolpathoutputstream_ongroupend", Serve<&Stream::OnGroupEnd>::Entry},
      {"talvec_toolpathoutputstream_ondwell", Serve<&Stream::OnDwell>::Entry},
      {"talvec_toolpathoutputstream_oncommand", Serve<&Stream::OnCommand>::Entry},
  };
  return LookUp(kEntries, name, entry, talvec_base_symbollookup);
}

void CToolpathOutputStream::ReceiveParameter(const char* name, const char* value) {
  OnParameter(parameterName_.assign(name), parameterValue_.assign(value));
}

talvec_symbollookupmethod CToolpathOutputStream::GetSymbolLookupMethod() {
  return talvec_toolpathoutputstream_symbollookup;
}

}  // namespace Talvec::Binding::ClientImpl
