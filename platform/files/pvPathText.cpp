#include "files/pvPathText.h"

#include <algorithm>
#include <string>

namespace {

constexpr auto kNone = std::u32string_view::npos;

uint64_t RootLength(std::u32string_view text) {
  if (!text.empty() && text.substr(1).starts_with(U":/")) return 3;
  if (text.starts_with(U"//")) return 2;
  return text.starts_with(U'/') ? 1 : 0;
}

}  // namespace

pvPathText::pvPathText(const pvString& text)
    : text_(text), singleName_(!text.empty() && text.view().find(U'/') == kNone) {}

pvPathText pvPathText::normalise(const pvString& text) {
  std::u32string path(text.empty() ? U"." : text.view());
  std::ranges::replace(path, U'\\', U'/');

  const uint64_t root = RootLength(path);
  while (path.size() > root && path.back() == U'/') path.pop_back();
  const auto bothSeparators = [](char32_t a, char32_t b) { return a == U'/' && b == U'/'; };
  path.erase(std::unique(path.begin() + root, path.end(), bothSeparators), path.end());

  pvPathText result;
  result.assign_text(pvString(path));
  return result;
}

uint64_t pvPathText::root_length() const { return RootLength(text_.view()); }

pvPathText pvPathText::join(const pvString& name) const {
  return normalise(text_.view().ends_with(U'/') ? text_ + name : text_ + "/" + name);
}

pvPathText pvPathText::file_name() const {
  const auto separator = text_.rfind("/");
  if (is_root_only() || separator == text_.end()) return pvPathText(text_);
  return pvPathText(text_.substr_from(separator + 1));
}

pvPathText pvPathText::parent() const {
  if (is_root_only()) return normalise(text_);
  auto cut = text_.rfind("/");
  if (cut == text_.end()) return normalise(".");
  // The root keeps its own separator.
  if (cut.index() <= root_length()) ++cut;
  return normalise(text_.substr_to(cut));
}
