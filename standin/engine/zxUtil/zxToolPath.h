#pragma once

// A toolpath is a list of groups, of subgroups, of sections, of fits, of moves.

#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxCNCMove.h>
#include <zxUtil/zxMoveReport.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace misc {

struct zxAnyType {
  virtual ~zxAnyType() = default;
};

template <class T>
struct TAnyType : zxAnyType {
  explicit TAnyType(T given) : value(std::move(given)) {}

  T value;
};

}  // namespace misc

namespace cadcam {

// One level of the toolpath.
template <class Item>
class zxTPList {
 public:
  // Makes an item, or one of a kind derived from it, and appends it.
  template <class Kind = Item, class... Arguments>
  Kind& Add(Arguments&&... arguments) {
    const auto item = misc::MakeAutoPointer<Kind>(std::forward<Arguments>(arguments)...);
    items_.emplace_back(item);
    return *item;
  }
  void Append(misc::zxAutoPointer<Item> item) { items_.push_back(std::move(item)); }

  bool IsEmpty() const { return items_.empty(); }
  const misc::zxAutoPointer<Item>& Last() const { return items_.back(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<misc::zxAutoPointer<Item>> items_;
};

class zxTPSFit;

class zxTPSFitVisitor {
 public:
  virtual ~zxTPSFitVisitor() = default;

  // Straight lines, arcs and splines.
  virtual void VisitKind1(const zxTPSFit& fit) = 0;
  virtual void VisitKind2(const zxTPSFit& fit) = 0;
  virtual void VisitKind3(const zxTPSFit& fit) = 0;
};

// Moves that lie on one kind of curve. The stand-in joins all its moves by straight lines.
class zxTPSFit : public zxTPList<zxCNCMove> {
 public:
  void Accept(zxTPSFitVisitor& visitor) const { visitor.VisitKind1(*this); }
};

class zxTPSection;
class zxTPContour;
class zxTPLink;

class zxTPSVisitor {
 public:
  virtual ~zxTPSVisitor() = default;

  virtual void VisitLink(const zxTPLink& link) = 0;
  virtual void VisitCuttingSection(const zxTPContour& contour) = 0;
  virtual void VisitOtherSection(const zxTPSection& section) = 0;
};

class zxTPSection : public zxTPList<zxTPSFit> {
 public:
  using Attributes = std::map<uint32_t, misc::zxAutoPointer<misc::zxAnyType>>;

  // A flag: whether the section keeps to the gouge and excess allowances.
  static constexpr uint32_t kWithinAllowances = 20;

  virtual ~zxTPSection() = default;
  virtual void Accept(zxTPSVisitor& visitor) const { visitor.VisitOtherSection(*this); }

  Attributes& GetAttributes() { return attributes_; }
  const Attributes& GetAttributes() const { return attributes_; }

 private:
  Attributes attributes_;
};

// A section that cuts.
class zxTPContour : public zxTPSection {
 public:
  void Accept(zxTPSVisitor& visitor) const override { visitor.VisitCuttingSection(*this); }
};

class zxTPLink : public zxTPSection {
 public:
  enum class LinkType : uint32_t { Connection = 0, Approach = 1, Retract = 4 };

  explicit zxTPLink(LinkType type) : type_(type) {}

  void Accept(zxTPSVisitor& visitor) const override { visitor.VisitLink(*this); }
  LinkType GetLinkType() const { return type_; }

 private:
  LinkType type_;
};

class zxTPSubgroup : public zxTPList<zxTPSection> {};
class zxTPGroup : public zxTPList<zxTPSubgroup> {};

class zxToolPath : public zxTPList<zxTPGroup> {
 public:
  zxMoveReportsMapper& GetMoveReportsMapper() { return reports_; }
  const zxMoveReportsMapper& GetMoveReportsMapper() const { return reports_; }

  // Every section in order. A null on the way throws the null-pointer exception.
  void ForEachSection(const auto& visit) const {
    for (const auto& group : *this) {
      for (const auto& subgroup : *group) {
        for (const auto& section : *subgroup) visit(*section);
      }
    }
  }

 private:
  zxMoveReportsMapper reports_;
};

}  // namespace cadcam
