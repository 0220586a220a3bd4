#pragma once
// Expands the placeholders of one interface text while the texts load:
// errors are reported with the text's number, and "TEXT" pieces take texts
// the interface table already holds.
#include <cstdint>
#include <string>

#include "rules/quest/QdTextReplacer.h"

class QdTextReplacerClient : public QdQuestInfoUtil::QdTextReplacer {
 public:
  // Expands at once.
  QdTextReplacerClient(uint32_t number, const std::wstring& text);
  const std::wstring& Result() const { return m_kText; }

 protected:
  void OnError(const std::wstring& text, const std::wstring& message) override;
  void GetText(int32_t number, std::wstring& out) override;

 private:
  uint32_t m_uiNumber;
};
