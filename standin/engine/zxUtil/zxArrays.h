#pragma once

#include <zxUtil/zxCopyOnWrite.h>
#include <zxUtil/zxCurve.h>
#include <zxUtil/zxException.h>
#include <zxUtil/zxSurface.h>
#include <zxUtil/zxTMesh.h>

#include <cstddef>
#include <utility>
#include <vector>

// What the geometry arrays have in common. Copies share their storage; an index outside the array
// throws a zxException.
template <class Item>
class zxArray {
 public:
  size_t Size() const { return items_.Read().size(); }
  bool IsEmpty() const { return Size() == 0; }
  auto begin() const { return items_.Read().begin(); }
  auto end() const { return items_.Read().end(); }

  void Append(zxArray other) {
    for (const Item& item : other) Add(item);
  }

 protected:
  void Add(Item item) { items_.Write().push_back(std::move(item)); }
  const Item& Get(size_t index) const { return items_.Read()[Checked(index)]; }
  void Set(size_t index, Item item) { items_.Write()[Checked(index)] = std::move(item); }

 private:
  size_t Checked(size_t index) const {
    misc::Require(index < Size(), "An index lies outside the array.");
    return index;
  }

  misc::zxCopyOnWrite<std::vector<Item>> items_;
};

class zxMeshArray : public zxArray<cadcam::zxMesh> {
 public:
  void AddMesh(cadcam::zxMesh mesh) { Add(std::move(mesh)); }
  const cadcam::zxMesh& GetMesh(size_t index) const { return Get(index); }
};

class zxSurfArray : public zxArray<zxSurface> {
 public:
  void AddSurface(zxSurface surface) { Add(std::move(surface)); }
  const zxSurface& GetSurface(size_t index) const { return Get(index); }
};

class zxCurvArray : public zxArray<zxCurve> {
 public:
  void AddCurve(zxCurve curve) { Add(std::move(curve)); }
  const zxCurve& GetCurve(size_t index) const { return Get(index); }
  void SetCurve(size_t index, zxCurve curve) { Set(index, std::move(curve)); }
};
