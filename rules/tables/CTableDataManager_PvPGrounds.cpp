#include "rules/tables/CTableDataManager.h"

// The ground list is the table at position 66: type mask -> player count ->
// the grounds, each its number, its name's text number and a text; the
// definitions are CONT_DEF_PVP_MAP (position 67): the ground's number, its
// PvP types (the low 16 bits), its name's definition string, its preview
// picture and a value the rooms do not read.
namespace {

constexpr int kPvPGroundList = 66;
constexpr int kPvPGroundDefs = 67;

}  // namespace

bool CTableDataManager::GetPvPGroundList(CONT_PVP_GROUND_LIST& out) const {
  out.clear();
  const auto& rows = Table<kPvPGroundList>();
  if (rows.empty()) return false;
  for (const auto& [mask, counts] : rows) {
    auto& byCount = out[static_cast<uint32_t>(mask)];
    for (const auto& [count, grounds] : counts.elems) {
      auto& byGround = byCount[static_cast<uint32_t>(count)];
      // A ground listed twice under one count keeps its first name.
      for (const auto& ground : grounds.elems) byGround.emplace(static_cast<uint32_t>(ground.f1[0]), ground.f1[1]);
    }
  }
  return true;
}

bool CTableDataManager::GetPvPGroundDef(uint32_t ground, SPvPGroundDef& out) const {
  const auto& rows = Table<kPvPGroundDefs>();
  const auto row = rows.find(tagTBL_KEY<int>(static_cast<int>(ground)));
  if (row == rows.end()) return false;
  out.typeMask = static_cast<uint16_t>(row->second.f1[1] & 0xFFFF);
  out.nameNo = row->second.f1[2];
  out.previewPath = row->second.f4;
  return true;
}
