/*
 * Answers the server's call for an item number with a request that names the item's position in
 * the bags. The packet counts only if its GUID is the local player's. The item then needs a
 * definition, a nonzero map number in ability 535, a place in bags 1 to 4 and a row for that map
 * in the map table. Each of these checks warns and sends nothing when it fails, so their order
 * decides which warning the player sees.
 */
#include "client/net/state/UseItemByNo.h"

#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/script/ServerTimeSequence.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kUseByNoMapAbil = 535;
constexpr uint16_t kUseItemRequest = 151;

bool MapTableHolds(int32_t mapNo) {
  const CONT_DEFMAP& maps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  return maps.count(tagTBL_KEY<int>(mapNo)) != 0;
}

// The four bags of the inventory window, in their order.
bool FindInBags(QdInventory& inventory, int32_t itemNo, SItemPos& pos) {
  for (uint8_t bag = 1; bag <= 4; ++bag) {
    // A result of 0 means found, with the place written to pos. The lowest bag wins: an item in
    // bags 2 and 4 is taken from bag 2.
    if (inventory.GetFirstItemInType(bag, itemNo, pos, false) == 0) return true;
  }
  return false;
}

void WarnItemMissing(const CItemDef& def) {
  std::wstring name;
  Kt::TSingleton<CTableDataManager>::Instance().GetDefString(def.GetNameNo(), name);
  std::wstring text;
  FormatTextTT(text, 400986, kTextBuffer1024, name);
  AddWarnData(text, 1, false);
}

}  // namespace

void Recv_UseItemByNo(Kt::Stream& packet) {
  IDispatchRegistry* registry = Ports().registry;
  CUnit* player = registry != nullptr ? registry->GetPlayerUnit() : nullptr;
  if (player == nullptr) return;
  Kt::GUID guid;
  int32_t itemNo = 0;
  packet.Pop(guid);
  packet.Pop(itemNo);
  if (guid != player->GetID()) return;
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
  if (def == nullptr) return AddWarnDataByTextNo(790401, 1, false);
  const int32_t mapNo = def->GetAbil(kUseByNoMapAbil);
  if (mapNo == 0) return AddWarnDataByTextNo(790332, 1, false);
  SItemPos pos;
  if (!FindInBags(*player->GetInven(), itemNo, pos)) return WarnItemMissing(*def);
  // Gives the same warning as an item with no map number, but only after the bag search, so a
  // missing item is reported first.
  if (!MapTableHolds(mapNo)) return AddWarnDataByTextNo(790332, 1, false);
  Kt::Stream request(kUseItemRequest);
  request.Push(pos);
  request.Push(ServerTimeSequence::Next(true));
  SendToServer(request);
}
