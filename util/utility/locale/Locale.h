#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vexal {

class LocaleManager;

// The number under which every locale keeps its text of one message. 0 is no message.
class LocaleMessage {
 public:
  LocaleMessage() = default;
  explicit LocaleMessage(uint32_t value) : value_(value) {}

  uint32_t getValue() const { return value_; }
  bool isValid() const { return value_ != 0; }
  void reset() { value_ = 0; }

 private:
  uint32_t value_ = 0;
};

// A language and its message texts.
class Locale {
 public:
  // Reads the catalogue, if there is a path and the system has an XML reader, and keeps the
  // messages that the manager knows. Throws `DOM::SAXParseException` for a missing or malformed
  // file.
  Locale(const LocaleManager& manager, std::wstring name, std::wstring cataloguePath);

  const std::wstring& getName() const { return name_; }
  // Null where the locale has no text.
  const std::wstring* findText(LocaleMessage message) const;
  // The first text of a message stays.
  void addMessage(LocaleMessage message, const std::wstring& text);

 private:
  void loadCatalogue(const LocaleManager& manager);

  std::wstring name_;
  std::wstring cataloguePath_;
  std::vector<std::optional<std::wstring>> messages_;
};

// Knows the messages by name, the locales, and which of them is current.
class LocaleManager {
 public:
  // Numbers the messages from 1.
  explicit LocaleManager(const std::vector<std::string>& messageNames = {});

  // The process's own, which knows no messages.
  static LocaleManager& instance();

  std::wstring getCurrentLanguage() const;
  // The name is UTF-8; an unknown one gives the invalid message.
  LocaleMessage findMessage(const std::string& name) const;

 private:
  std::unordered_map<std::string, LocaleMessage> messagesByName_;
  mutable std::shared_mutex tableLock_;
  Locale builtIn_{*this, L"en", {}};
  Locale english_{*this, L"en", {}};
  const Locale* current_ = &builtIn_;
  std::map<std::wstring, const Locale*> localesByName_{{builtIn_.getName(), &builtIn_}};
  mutable std::shared_mutex currentLock_;
};

}  // namespace Vexal
