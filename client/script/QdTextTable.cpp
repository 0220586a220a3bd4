#include "client/script/QdTextTable.h"

QdTextTable* g_pkTT = nullptr;

const std::wstring& QdTextTable::GetTextW(int32_t number) const {
  static const std::wstring empty;
  auto found = texts_.find(number);
  return found == texts_.end() ? empty : found->second;
}
