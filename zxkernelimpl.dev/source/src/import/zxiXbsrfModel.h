#pragma once

#include <zxUtil/zxArrays.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

// Records with an `id`, in the order of their first use.
template <class Record>
class zxiIdList {
 public:
  Record& FindOrAdd(uint32_t id) {
    const auto [entry, isNew] = index_.try_emplace(id, records_.size());
    if (isNew) records_.emplace_back().id = id;
    return records_[entry->second];
  }

  // Null when there is none.
  const Record* Find(uint32_t id) const {
    const auto entry = index_.find(id);
    return entry != index_.end() ? &records_[entry->second] : nullptr;
  }

  // Null unless there is exactly one.
  const Record* Single() const { return records_.size() == 1 ? &records_.front() : nullptr; }

  size_t size() const { return records_.size(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::unordered_map<uint32_t, size_t> index_;
  std::vector<Record> records_;
};

struct zxiXbsrfEntity {
  // Holds the geometry that stands outside any entity of the file.
  static constexpr uint32_t kNone = 0xFFFFFFFF;

  uint32_t id = kNone;
  zxSurfArray surfaces;
  zxMeshArray meshes;
};

// Has at least one entity.
struct zxiXbsrfFace {
  uint32_t id = 0;
  zxiIdList<zxiXbsrfEntity> entities;
};

struct zxiXbsrfGroup {
  uint32_t id = 0;
  // For each entity, the face that was current when it began.
  std::unordered_map<uint32_t, uint32_t> entityFaces;
  zxiIdList<zxiXbsrfFace> faces;
  std::vector<zxCurve> curves;
};

// What one xbsrf file holds, as engine geometry.
struct zxiXbsrfModel {
  zxiIdList<zxiXbsrfGroup> groups;
  uint32_t subformat = 0;
  uint32_t subformatVersion = 0;
};
