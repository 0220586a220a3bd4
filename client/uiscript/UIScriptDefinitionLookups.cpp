// The definition look-ups the rules library already serves: the map table
// and resource tables and the item and skill definitions.
#include "base/memory/TSingleton.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefResRow.h"

// Finds the map's row by a key made from its number and takes the third entry of the row's f2. A
// number without a row returns false and leaves nameNo as the caller set it.
bool QdUIScriptServices::MapNameNo(int32_t mapNo, int32_t& nameNo) {
  const auto& maps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto found = maps.find(tagTBL_KEY<int>(mapNo));
  if (found == maps.end()) return false;
  nameNo = found->second.f2[2];
  return true;
}

const CAbilObject* QdUIScriptServices::ItemDef(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

const CAbilObject* QdUIScriptServices::SkillDef(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

// Goes through ResourceRow and keeps one field of the copied row. On false the caller's path is
// unchanged.
bool QdUIScriptServices::ResourcePath(int32_t resNo, std::wstring& path) {
  tagTblDefRes row;
  if (!ResourceRow(resNo, row)) return false;
  path = row.xmlPath;
  return true;
}

// Copies the row out, so the caller holds its own values and no pointer into the table.
bool QdUIScriptServices::ResourceRow(int32_t resNo, tagTblDefRes& row) {
  const tagTblDefRes* found = FindDefResRow(resNo);
  if (found == nullptr) return false;
  row = *found;
  return true;
}
