#pragma once

#include <cstdint>

#include "text/pvString.h"

// How an error of the engine is to be reported: as an error, as a warning or not at all, and in
// the engine's words or in ours.
class zxiErrorTranslation {
 public:
  enum class Kind : uint32_t {
    LibraryError = 0,
    UserError = 1,
    LibraryWarning = 2,
    UserWarning = 3,
    Ignored = 4,
  };

  explicit zxiErrorTranslation(const pvString& text) : kind_(Kind::UserError), text_(text) {}
  explicit zxiErrorTranslation(Kind kind) : kind_(kind) {}
  zxiErrorTranslation(Kind kind, const pvString& text) : kind_(kind), text_(text) {}

  Kind GetKind() const { return kind_; }
  bool IsIgnored() const { return kind_ == Kind::Ignored; }
  bool IsError() const { return kind_ == Kind::LibraryError || kind_ == Kind::UserError; }
  bool IsWarning() const { return kind_ == Kind::LibraryWarning || kind_ == Kind::UserWarning; }
  bool HasUserMessage() const { return kind_ == Kind::UserError || kind_ == Kind::UserWarning; }
  bool UsesLibraryMessage() const {
    return kind_ == Kind::LibraryError || kind_ == Kind::LibraryWarning;
  }
  const pvString& GetMessage() const { return text_; }

 private:
  Kind kind_;
  pvString text_;
};
