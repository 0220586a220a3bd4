#include "rules/tables/DecoratedTexts.h"

#include "base/memory/TSingleton.h"

namespace {

bool IsQuestText(int number) { return number >= 500000 && number <= 599999; }

}  // namespace

const std::wstring& DecoratedTexts::Decorated(std::map<int, std::wstring>& cache, wchar_t prefix, int number,
                                              const std::wstring& text) {
  auto found = cache.find(number);
  if (found == cache.end()) {
    found = cache.emplace(number, prefix + std::to_wstring(number) + L"." + text).first;
  }
  return found->second;
}

const std::wstring& DecoratedTexts::DefText(int number, const std::wstring& text) {
  return m_bTextDebug ? Decorated(m_kDefTexts, L'D', number, text) : text;
}

const std::wstring& DecoratedTexts::TextTableText(int number, const std::wstring& text) {
  const bool on = m_bVisibleClassNo && (IsQuestText(number) ? m_bQuestTextDebug : m_bTextDebug);
  return on ? Decorated(m_kTableTexts, L'T', number, text) : text;
}

void DecoratedTexts::Clear() {
  m_kDefTexts.clear();
  m_kTableTexts.clear();
}

DecoratedTexts& TextNumberDisplay() { return Kt::TSingleton<DecoratedTexts>::Instance(); }

const std::wstring& DecorateDefText(int number, const std::wstring& text) {
  return TextNumberDisplay().DefText(number, text);
}

const std::wstring& DecorateTextTableText(int number, const std::wstring& text) {
  return TextNumberDisplay().TextTableText(number, text);
}

void ClearDecoratedTexts() { TextNumberDisplay().Clear(); }
