#include "utility/locale/Locale.h"

#include <mutex>
#include <utility>

#include "utility/Assert.h"
#include "utility/locale/LocaleContentHandler.h"
#include "utility/xml/SAXReader.h"

namespace Vexal {

Locale::Locale(const LocaleManager& manager, std::wstring name, std::wstring cataloguePath)
    : name_(std::move(name)), cataloguePath_(std::move(cataloguePath)) {
  if (!cataloguePath_.empty()) loadCatalogue(manager);
}

void Locale::loadCatalogue(const LocaleManager& manager) {
  SAXReader reader;
  if (!reader.initialize()) return;
  LocaleContentHandler handler(/*namespaceFilter=*/L"");
  reader.setContentHandler(&handler);
  reader.parseFile(cataloguePath_);
  for (const auto& [name, text] : handler.getMessages()) {
    if (const LocaleMessage message = manager.findMessage(name); message.isValid())
      addMessage(message, text);
  }
}

const std::wstring* Locale::findText(LocaleMessage message) const {
  const size_t index = message.getValue();
  return index < messages_.size() && messages_[index] ? &*messages_[index] : nullptr;
}

void Locale::addMessage(LocaleMessage message, const std::wstring& text) {
  VEXAL_CHECK(message.isValid(), "EXPECTS:lm.isValid()");
  const size_t index = message.getValue();
  if (index >= messages_.size()) messages_.resize(index + 1);
  if (!messages_[index]) messages_[index] = text;
  VEXAL_CHECK(*messages_[index] == text, "*messages[index] == message");
}

LocaleManager::LocaleManager(const std::vector<std::string>& messageNames) {
  uint32_t number = 0;
  for (const std::string& name : messageNames) messagesByName_.emplace(name, ++number);
}

LocaleManager& LocaleManager::instance() {
  // Never destroyed, so that it can be asked while other static objects go.
  static LocaleManager* const manager = new LocaleManager;
  return *manager;
}

std::wstring LocaleManager::getCurrentLanguage() const {
  const std::shared_lock lock(currentLock_);
  return current_->getName();
}

LocaleMessage LocaleManager::findMessage(const std::string& name) const {
  const std::shared_lock lock(tableLock_);
  const auto found = messagesByName_.find(name);
  return found == messagesByName_.end() ? LocaleMessage() : found->second;
}

}  // namespace Vexal
