#pragma once

#include "files/pvPathText.h"
#include "system/pvWindows.h"
#include "text/pvString.h"

// Texts on their way to and from Windows. Like "system/pvWindows.h", for source files only.
namespace pvWinText {

// Never null, which most calls would not survive.
inline const wchar_t* wide(const pvString& text) { return text.is_null() ? L"" : text.utf16(); }

// A string without buffer when the text is not valid UTF-16.
inline pvString to_string(const wchar_t* text) {
  const pvString result(text);
  return result.status() == pvTextStatus::Valid ? result : pvString();
}

// Normalised; a text without buffer when it is empty or not valid UTF-16.
inline pvPathText to_path(const wchar_t* text) {
  const pvString result = to_string(text);
  return result.empty() ? pvPathText() : pvPathText::normalise(result);
}

// The path that `query(buffer, size)` writes, given that it answers with the length.
template <typename Query>
pvPathText query_path(Query query) {
  wchar_t buffer[MAX_PATH] = {};
  const DWORD length = query(buffer, MAX_PATH);
  return length > 0 && length < MAX_PATH ? to_path(buffer) : pvPathText();
}

}  // namespace pvWinText
