#pragma once

// The mechanism of the parameter tree. In a class derived from zxParamGroup, one line declares a
// member with its operations and its place in the XML:
//
//   ZX_PARAM(double, CutTolerance, 0.01);    SetCutTolerance, GetCutTolerance (0.01 while unset)
//   ZX_GROUP(zxLinkParams, LinkParams);      GetLinkParams
//   ZX_LIST(zxOffset, Offsets);              SetOffsets, AddOffsets, GetOffsets

#include <zxUtil/zxCoordinateSystem.h>
#include <zxUtil/zxstring.h>
#include <zxgeolib/zxAxisDefinition.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// A number that stands for a choice.
using zxCode = int32_t;
using zxParamPoint = cadcam::zxPoint3d;
inline constexpr double zxUnlimited = std::numeric_limits<double>::max();

using zxParamValue =
    std::variant<bool, zxCode, double, zxParamPoint, zxAxisDefinition, cadcam::zxCoordinateSystem,
                 misc::zxstring, std::vector<zxCode>, std::vector<zxParamPoint>>;

// What a setter takes: its own type exactly, so that a flag, a count and a length cannot be mixed
// up, or for a code any enumeration of the caller's.
template <class T>
struct zxParamArgument {
  zxParamArgument(std::same_as<T> auto given) : value(std::move(given)) {}

  template <class Choice>
  requires std::is_enum_v<Choice> && std::same_as<T, zxCode> zxParamArgument(Choice choice)
      : value(static_cast<zxCode>(choice)) {}

  template <class Choice>
  requires std::is_enum_v<Choice> && std::same_as<T, std::vector<zxCode>> zxParamArgument(
      const std::vector<Choice>& choices) {
    for (Choice choice : choices) value.push_back(static_cast<zxCode>(choice));
  }

  T value;
};

class zxParamGroup {
 public:
  struct Parameter {
    // Such as "boolean" or "double".
    const char* TypeName() const;
    // One line that gives the value exactly, in any locale; empty while it is unset.
    std::string Text() const;

    const char* name;
    zxParamValue value;
    bool isSet = false;
  };

  struct Child {
    std::string name;
    const zxParamGroup& group;
  };

  zxParamGroup();
  zxParamGroup(const zxParamGroup&);
  zxParamGroup& operator=(const zxParamGroup&);
  virtual ~zxParamGroup();

  const std::vector<Parameter>& Parameters() const { return parameters_; }
  virtual std::vector<Child> Children() const;
  // The text of every parameter at or below this group that has been set, by its dotted name.
  std::map<std::string, std::string> ListSetParameters() const;

 protected:
  // Both return the index of the new member.
  std::size_t DeclareParameter(const char* name, zxParamValue fallback);
  template <class Owner, class Member>
  std::size_t DeclareGroup(const char* name, const Owner*, Member) {
    groups_.push_back({name, [](const zxParamGroup& owner) -> const zxParamGroup& {
                         return Member()(static_cast<const Owner&>(owner));
                       }});
    return groups_.size() - 1;
  }

  // Throws a zxException for a value with a number that is not finite.
  void Store(std::size_t index, zxParamValue value);

 private:
  // A group is found through its owner, not by address, so that a copy finds its own.
  struct DeclaredGroup {
    const char* name;
    const zxParamGroup& (*find)(const zxParamGroup& owner);
  };

  std::vector<Parameter> parameters_;
  std::vector<DeclaredGroup> groups_;
};

// Any number of groups of one kind, named by their index.
template <class Item>
class zxParamList : public zxParamGroup {
 public:
  void Assign(const std::vector<Item>& items) { items_ = items; }
  void Add(const Item& item) { items_.push_back(item); }

  Item& operator[](std::size_t index) { return items_.at(index); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

  std::vector<Child> Children() const override {
    std::vector<Child> children;
    for (const Item& item : items_) children.push_back({std::to_string(children.size()), item});
    return children;
  }

 private:
  std::vector<Item> items_;
};

// clang-format off
#define ZX_PARAM(Type, Name, ...)                                                              \
 public:                                                                                       \
  void Set##Name(zxParamArgument<Type> given) { Store(at##Name##_, std::move(given.value)); }  \
  const Type& Get##Name() const { return std::get<Type>(Parameters()[at##Name##_].value); }    \
 private:                                                                                      \
  std::size_t at##Name##_ = DeclareParameter(#Name, Type{__VA_ARGS__})

#define ZX_GROUP(Type, Name)                                                                   \
 public:                                                                                       \
  Type& Get##Name() { return the##Name##_; }                                                   \
  const Type& Get##Name() const { return the##Name##_; }                                       \
 private:                                                                                      \
  Type the##Name##_;                                                                           \
  std::size_t at##Name##_ =                                                                    \
      DeclareGroup(#Name, this, [](const auto& owner) -> auto& { return owner.Get##Name(); })

#define ZX_LIST(Type, Name)                                                                    \
 public:                                                                                       \
  void Set##Name(const std::vector<Type>& items) { Get##Name().Assign(items); }                \
  void Add##Name(const Type& item) { Get##Name().Add(item); }                                  \
  ZX_GROUP(zxParamList<Type>, Name)
// clang-format on
