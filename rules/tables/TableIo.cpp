#include "rules/tables/TableIo.h"

#include <algorithm>

// No check of the count against the bytes left: every entry takes at least
// its 4-byte key, and the read stops at the first that cannot be read.
bool PopTable(Kt::Stream& stream, TableType<tablepos::kDefClassPetSkill>& table) {
  uint32_t count = 0;
  if (!stream.Pop(count) || count > TableWire::kMaxCount) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t classNo = 0;
    TableType<tablepos::kDefClassPetSkill>::mapped_type skills;
    if (!stream.Pop(classNo) || !TableWire::PopContainerKeeping(stream, skills)) return false;
    std::sort(skills.begin(), skills.end(),
              [](const tagTblDefTable005Elem& a, const tagTblDefTable005Elem& b) { return a.m0 < b.m0; });
    table.emplace(classNo, std::move(skills));
  }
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
    whole = TableWire::PopContainerKeeping(stream, inner) && whole;
    table.emplace(key, std::move(inner));
  }
  return whole;
}
