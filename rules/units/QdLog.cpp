#include "rules/units/QdLog.h"

namespace {

template <class Map>
typename Map::mapped_type ValueAt(const Map& values, int index) {
  const auto found = values.find(index);
  return found == values.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace

int32_t QdLog::Get(int index) const { return ValueAt(m_kInt, index); }
int64_t QdLog::Get64(int index) const { return ValueAt(m_kInt64, index); }
std::wstring QdLog::GetText(int index) const { return ValueAt(m_kText, index); }
