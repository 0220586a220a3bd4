#include "client/uiscript/UIIconLookups.h"

#include <string>

#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/WorldRecords.h"
#include "xui/base/SUVInfo.h"

namespace {

// The row holds the texture path first, then columns, rows and cell index;
// a row whose cell is not one of its sheet's (the table comes from a file)
// names no icon.
bool IconRowOfResources(int32_t iResourceNo, std::wstring& kPath, XUI::SUVInfo& kCells) {
  tagTblDefRes kRow;
  if (!UIScriptServices().ResourceRow(iResourceNo, kRow)) return false;
  const int64_t iColumns = kRow.f4[0], iRows = kRow.f4[1], iCell = kRow.f4[2];
  if (iColumns < 1 || iRows < 1 || iCell < 1 || iCell > iColumns * iRows) return false;
  kPath = kRow.f2;
  kCells = XUI::SUVInfo(kRow.f4[0], kRow.f4[1], kRow.f4[2]);
  return true;
}

bool ItemIconOfDefinition(int32_t iItemNo, int32_t& iResourceNo) {
  const auto* pkDef = dynamic_cast<const CItemDef*>(UIScriptServices().ItemDef(iItemNo));
  if (!pkDef) return false;
  iResourceNo = pkDef->GetResNo();
  return true;
}

}  // namespace

void InstallIconLookups(QdUIScene& kScene) { kScene.SetIconLookups(&IconRowOfResources, &ItemIconOfDefinition); }
