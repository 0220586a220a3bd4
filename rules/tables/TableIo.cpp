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
