#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/io/ExtensibleBinarySurfaceStream.h"

// Notes every call. It answers false to the one that begins with `refuse`, and throws at `raise`.
struct Recorder : Vexal::ExtensibleBinarySurfaceStream {
  bool begin() override { return Note("begin"); }
  bool end() override { return Note("end"); }
  bool group(uint32_t id) override { return Note("group", id); }
  bool faceId(uint32_t id) override { return Note("face", id); }
  bool subformat(uint32_t number) override { return Note("subformat", number); }
  bool subformatVersion(uint32_t version) override { return Note("version", version); }
  bool entityBegin(uint32_t id) override { return Note("open", id); }
  bool entityEnd() override { return Note("close"); }
  bool facetsWithNormals(const Vexal::FacetWithNormals* first, uint64_t count) override {
    received.insert(received.end(), first, first + count);
    return Note("facets", count);
  }
  bool curve(const Vexal::NURBSCurve& value) override {
    curves.push_back(value);
    return Note("curve");
  }
  bool surface(Vexal::TrimmedNURBSSurface* value) override {
    surfaces.push_back(value);
    return Note("surface");
  }

  bool Note(const std::string& call, uint64_t number) {
    return Note(call + " " + std::to_string(number));
  }
  bool Note(const std::string& call) {
    calls += (calls.empty() ? "" : ", ") + call;
    if (call.starts_with(raise)) throw std::logic_error(call);
    return !call.starts_with(refuse);
  }

  std::string calls;
  std::string refuse = "nothing";
  std::string raise = "nothing";
  std::vector<Vexal::FacetWithNormals> received;
  std::vector<Vexal::NURBSCurve> curves;
  std::vector<const Vexal::TrimmedNURBSSurface*> surfaces;
};

inline Vexal::FacetWithNormals WithNormal(Vexal::Vertex normal, const Vexal::Facet& facet) {
  return {{{normal, facet[0]}, {normal, facet[1]}, {normal, facet[2]}}};
}
