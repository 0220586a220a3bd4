#include "rules/tables/TableIo.h"

#include <algorithm>

bool PopTable(Kt::Stream& stream, TableType<tablepos::kDefClassPetSkill>& table) {
  TableType<tablepos::kDefClassPetSkill> read;
  if (!TableWire::PopContainer(stream, read)) return false;
  for (auto& [classNo, skills] : read) {
    std::sort(skills.begin(), skills.end(),
              [](const tagTblDefTable005Elem& a, const tagTblDefTable005Elem& b) { return a.m0 < b.m0; });
  }
  table.merge(read);
  return true;
}

bool PopTable(Kt::Stream& stream, TableType<tablepos::kNestedEvents>& table) {
  constexpr uint32_t kSmallestEntry = 8;
  uint32_t count = 0;
  if (!stream.Pop(count)) return false;
  if (count > stream.RemainSize() / kSmallestEntry) return false;
  bool whole = true;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    TableType<tablepos::kNestedEvents>::mapped_type inner;
    whole = stream.Pop(key) && whole;
    whole = TableWire::PopContainer(stream, inner) && whole;
    table.emplace(key, std::move(inner));
  }
  return whole;
}
