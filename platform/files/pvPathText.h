#pragma once

#include <cstdint>

#include "text/pvString.h"

// The text of a path, with '/' as its separator, and the operations that need no file system.
class pvPathText {
 public:
  pvPathText() = default;
  // Takes the text as it stands.
  explicit pvPathText(const pvString& text);
  // Turns '\' into '/', and drops repeated and trailing separators after the root. An empty text
  // becomes "."; the segments "." and ".." stay.
  static pvPathText normalise(const pvString& text);

  const pvString& str() const { return text_; }
  pvString to_string() const { return text_; }
  void assign_text(const pvString& text) { text_ = text; }
  // Whether the text was made from one non-empty name without a separator.
  bool is_single_name() const { return singleName_; }

  // 3 for a drive ("C:/"), 2 for a network root ("//"), 1 for "/", else 0.
  uint64_t root_length() const;
  bool is_relative() const { return root_length() == 0; }
  bool is_root_only() const { return root_length() == text_.length(); }

  // The name's own root is not honoured: "a" joined with "/x" is "a/x".
  pvPathText join(const pvString& name) const;
  pvPathText join(const pvPathText& name) const { return join(name.text_); }
  pvPathText file_name() const;
  pvPathText parent() const;

  bool operator==(const pvPathText& other) const { return text_ == other.text_; }

 private:
  pvString text_;
  bool singleName_ = false;
};
