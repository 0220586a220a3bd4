#include "client/script/QdTextLookup.h"

QdTextLookup* g_pkTT = nullptr;

const std::wstring& QdTextLookup::EmptyText() {
  static const std::wstring empty;
  return empty;
}

const std::wstring* QdTextLookup::Find(int32_t number) const {
  auto found = m_kTexts.find(static_cast<uint32_t>(number));
  return found == m_kTexts.end() ? nullptr : &found->second;
}

const std::wstring& QdTextLookup::GetTextW(int32_t number) const {
  const std::wstring* text = Find(number);
  return text ? *text : EmptyText();
}
