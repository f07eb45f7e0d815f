#include <zxUtil/zxException.h>
#include <zxgeolib/zxParamGroup.h>

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Spells values out, and notes on the way whether all their numbers are finite.
struct Speller {
  std::string operator()(bool value) { return value ? "true" : "false"; }
  std::string operator()(zxCode value) { return std::to_string(value); }

  std::string operator()(double value) {
    finite = finite && std::isfinite(value);
    std::array<char, 32> digits;
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
  }

  std::string operator()(const zxParamPoint& point) {
    return Join("(", std::array{point.x, point.y, point.z}, ")");
  }

  std::string operator()(const zxAxisDefinition& axis) {
    return (*this)(axis.GetBasePoint()) + " along " + (*this)(axis.GetDirection());
  }

  std::string operator()(const cadcam::zxCoordinateSystem& frame) {
    return Join(
        "[", std::array{frame.GetOrigin(), frame.GetDirX(), frame.GetDirY(), frame.GetDirZ()}, "]");
  }

  std::string operator()(const misc::zxstring& text) {
    std::string line;
    for (char c : text.ToUTF8()) line += c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
    return line;
  }

  template <class Item>
  std::string operator()(const std::vector<Item>& items) {
    return Join("[", items, "]");
  }

  std::string Join(std::string text, const auto& items, const char* close) {
    const char* separator = "";
    for (const auto& item : items) text += std::exchange(separator, ", ") + (*this)(item);
    return text + close;
  }

  bool finite = true;
};

void ListInto(std::map<std::string, std::string>& list, const zxParamGroup& group,
              const std::string& prefix) {
  for (const auto& parameter : group.Parameters()) {
    if (parameter.isSet) list[prefix + parameter.name] = parameter.Text();
  }
  for (const auto& child : group.Children()) ListInto(list, child.group, prefix + child.name + ".");
}

}  // namespace

const char* zxParamGroup::Parameter::TypeName() const {
  static constexpr std::array<const char*, std::variant_size_v<zxParamValue>> kNames{
      "boolean", "integer", "double", "point", "axis", "frame", "string", "integers", "points"};
  return kNames[value.index()];
}

std::string zxParamGroup::Parameter::Text() const {
  return isSet ? std::visit(Speller(), value) : "";
}

zxParamGroup::zxParamGroup() = default;
zxParamGroup::zxParamGroup(const zxParamGroup&) = default;
zxParamGroup& zxParamGroup::operator=(const zxParamGroup&) = default;
zxParamGroup::~zxParamGroup() = default;

std::vector<zxParamGroup::Child> zxParamGroup::Children() const {
  std::vector<Child> children;
  for (const auto& [name, find] : groups_) children.push_back({name, find(*this)});
  return children;
}

std::map<std::string, std::string> zxParamGroup::ListSetParameters() const {
  std::map<std::string, std::string> list;
  ListInto(list, *this, "");
  return list;
}

std::size_t zxParamGroup::DeclareParameter(const char* name, zxParamValue fallback) {
  parameters_.push_back({name, std::move(fallback)});
  return parameters_.size() - 1;
}

void zxParamGroup::Store(std::size_t index, zxParamValue value) {
  Parameter& parameter = parameters_[index];
  Speller speller;
  const std::string text = std::visit(speller, value);
  if (!speller.finite) {
    throw misc::zxException(misc::zxException::kGeneralError,
                            std::string(parameter.name) + " must be finite, but is " + text + ".");
  }
  parameter.value = std::move(value);
  parameter.isSet = true;
}
