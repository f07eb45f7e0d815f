#include "talvec/CToolpathOutputStream.h"

#include "talvec/EntryTable.h"

namespace Talvec::Binding {

struct CToolpathOutputStream::Entries : EntryTable {
  using EntryTable::EntryTable;

  talvec_toolpathoutputstream_onopenpath_fn* onOpenPath =
      Optional("talvec_toolpathoutputstream_onopenpath");
  talvec_toolpathoutputstream_onparameter_fn* onParameter =
      Optional("talvec_toolpathoutputstream_onparameter");
  talvec_toolpathoutputstream_onaddmachineaxisordering_fn* onAddMachineAxisOrdering =
      Optional("talvec_toolpathoutputstream_onaddmachineaxisordering");
  talvec_toolpathoutputstream_onendmachineaxisordering_fn* onEndMachineAxisOrdering =
      Optional("talvec_toolpathoutputstream_onendmachineaxisordering");
  talvec_toolpathoutputstream_onpoint_fn* onPoint = Optional("talvec_toolpathoutputstream_onpoint");
  talvec_toolpathoutputstream_onpointaddaxis_fn* onPointAddAxis =
      Optional("talvec_toolpathoutputstream_onpointaddaxis");
  talvec_toolpathoutputstream_onpointaddmachineaxisvalue_fn* onPointAddMachineAxisValue =
      Optional("talvec_toolpathoutputstream_onpointaddmachineaxisvalue");
  talvec_toolpathoutputstream_onpointaddcontactnormal_fn* onPointAddContactNormal =
      Optional("talvec_toolpathoutputstream_onpointaddcontactnormal");
  talvec_toolpathoutputstream_onpointaddmarking_fn* onPointAddMarking =
      Optional("talvec_toolpathoutputstream_onpointaddmarking");
  talvec_toolpathoutputstream_onpoint5d_fn* onPoint5D =
      Optional("talvec_toolpathoutputstream_onpoint5d");
  talvec_toolpathoutputstream_onarc_fn* onArc = Optional("talvec_toolpathoutputstream_onarc");
  talvec_toolpathoutputstream_onbeginpathfragment_fn* onBeginPathFragment =
      Optional("talvec_toolpathoutputstream_onbeginpathfragment");
  talvec_toolpathoutputstream_onendpathfragment_fn* onEndPathFragment =
      Optional("talvec_toolpathoutputstream_onendpathfragment");
  talvec_toolpathoutputstream_onendsegment_fn* onEndSegment =
      Optional("talvec_toolpathoutputstream_onendsegment");
  talvec_toolpathoutputstream_ontoolchange_fn* onToolChange =
      Optional("talvec_toolpathoutputstream_ontoolchange");
  talvec_toolpathoutputstream_onclosepath_fn* onClosePath =
      Optional("talvec_toolpathoutputstream_onclosepath");
  talvec_toolpathoutputstream_onexpandopen_fn* onExpandOpen =
      Optional("talvec_toolpathoutputstream_onexpandopen");
  talvec_toolpathoutputstream_onexpandclose_fn* onExpandClose =
      Optional("talvec_toolpathoutputstream_onexpandclose");
  talvec_toolpathoutputstream_ongroupbegin_fn* onGroupBegin =
      Optional("talvec_toolpathoutputstream_ongroupbegin");
  talvec_toolpathoutputstream_ongroupend_fn* onGroupEnd =
      Optional("talvec_toolpathoutputstream_ongroupend");
  talvec_toolpathoutputstream_ondwell_fn* onDwell = Optional("talvec_toolpathoutputstream_ondwell");
  talvec_toolpathoutputstream_oncommand_fn* onCommand =
      Optional("talvec_toolpathoutputstream_oncommand");
};

CToolpathOutputStream::CToolpathOutputStream(const talvec_handle& handle)
    : CBase(handle), entries_(CachedTable<Entries>(handle.lookup)) {}

void CToolpathOutputStream::OnOpenPath(const std::string& name) {
  Call("OnOpenPath", entries_.onOpenPath, name.c_str());
}

void CToolpathOutputStream::OnParameter(const std::string& name, const std::string& value) {
  Call("OnParameter", entries_.onParameter, name.c_str(), value.c_str());
}

void CToolpathOutputStream::OnAddMachineAxisOrdering(const std::string& text) {
  Call("OnAddMachineAxisOrdering", entries_.onAddMachineAxisOrdering, text.c_str());
}

void CToolpathOutputStream::OnEndMachineAxisOrdering() {
  Call("OnEndMachineAxisOrdering", entries_.onEndMachineAxisOrdering);
}

void CToolpathOutputStream::OnPoint(const double* point, uint32_t movement) {
  Call("OnPoint", entries_.onPoint, point, movement);
}

void CToolpathOutputStream::OnPointAddAxis(const double* axis) {
  Call("OnPointAddAxis", entries_.onPointAddAxis, axis);
}

void CToolpathOutputStream::OnPointAddMachineAxisValue(std::span<const double> values) {
  Call("OnPointAddMachineAxisValue", entries_.onPointAddMachineAxisValue, values.size(),
       values.data());
}

void CToolpathOutputStream::OnPointAddContactNormal(const double* normal) {
  Call("OnPointAddContactNormal", entries_.onPointAddContactNormal, normal);
}

void CToolpathOutputStream::OnPointAddMarking(uint32_t marking) {
  Call("OnPointAddMarking", entries_.onPointAddMarking, marking);
}

void CToolpathOutputStream::OnPoint5D(const double* point, const double* toolAxis,
                                      uint32_t movement) {
  Call("OnPoint5D", entries_.onPoint5D, point, toolAxis, movement);
}

void CToolpathOutputStream::OnArc(const void* first, const void* second, const void* third,
                                  uint32_t code) {
  Call("OnArc", entries_.onArc, first, second, third, code);
}

void CToolpathOutputStream::OnBeginPathFragment() {
  Call("OnBeginPathFragment", entries_.onBeginPathFragment);
}

void CToolpathOutputStream::OnEndPathFragment() {
  Call("OnEndPathFragment", entries_.onEndPathFragment);
}

void CToolpathOutputStream::OnEndSegment() { Call("OnEndSegment", entries_.onEndSegment); }

void CToolpathOutputStream::OnToolChange() { Call("OnToolChange", entries_.onToolChange); }

void CToolpathOutputStream::OnClosePath(const std::string& name) {
  Call("OnClosePath", entries_.onClosePath, name.c_str());
}

void CToolpathOutputStream::OnExpandOpen() { Call("OnExpandOpen", entries_.onExpandOpen); }

void CToolpathOutputStream::OnExpandClose() { Call("OnExpandClose", entries_.onExpandClose); }

void CToolpathOutputStream::OnGroupBegin(const std::string& name) {
  Call("OnGroupBegin", entries_.onGroupBegin, name.c_str());
}

void CToolpathOutputStream::OnGroupEnd() { Call("OnGroupEnd", entries_.onGroupEnd); }

void CToolpathOutputStream::OnDwell(double duration) {
  Call("OnDwell", entries_.onDwell, duration);
}

void CToolpathOutputStream::OnCommand(uint32_t command) {
  Call("OnCommand", entries_.onCommand, command);
}

}  // namespace Talvec::Binding
