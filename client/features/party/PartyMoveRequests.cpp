/*
 * Decides whether the player may travel to a party member and, if so, opens the yes/no box that
 * asks for it. Both ways first pass through MemberGround, which checks the player, finds the
 * member and reads the ground's row. The teleport then tests the ground's attribute bits, while
 * the paid trip searches the transport table for an entry to that ground. No request is sent from
 * here; the box number tells the answer's handler which trip was meant.
 */
#include "client/features/party/PartyMoveRequests.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdTextTable.h"
#include "rules/items/MoneyParts.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"

namespace PartyMoveRequests {

namespace {

constexpr int kMapTable = 16;
constexpr int kTransportTable = 96;
constexpr int32_t kDeadText = 10410;
constexpr int32_t kNotMemberText = 401306;
constexpr int32_t kNoGroundText = 401312;
constexpr int32_t kNoWayText = 1930;
constexpr int32_t kMoveToMemberText = 401302;
constexpr int32_t kMoveToGroundText = 799341;
constexpr int32_t kGoldText = 401111;
constexpr int32_t kSilverText = 401112;
constexpr int32_t kCopperText = 401113;
// Grounds no teleport reaches, by service region.
constexpr int kNarrowRegion = 3;
constexpr int32_t kNarrowRegionClosedGrounds = 0xA887;
// Contains all bits of the narrower mask plus 0x20700. A ground whose only flag is 0x100 is
// therefore closed in other regions but open in region 3.
constexpr int32_t kClosedGrounds = 0x2AF87;

void BoxText(int32_t iTextNo) {
  // In an expedition the refusals are silent: the callers still stop, but no box appears.
  if (!QdClientPartyMgr::IsInExpedition()) QdChatMgrClient::Instance().ShowMsgBoxLogTT(iTextNo);
}

// The living player and the member's defined ground, or the box that says
// why not; false to stop.
bool MemberGround(const Kt::GUID& kCharGuid, int32_t& iGroundNo, int32_t& iAttr) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  // A null GUID or a missing player unit stops without a box; the later refusals each name their
  // reason.
  if (kCharGuid.IsNull() || pkPlayer == nullptr) return false;
  if (pkPlayer->IsDead()) {
    BoxText(kDeadText);
    return false;
  }
  tagPartyMember kMember;
  if (!QdClientPartyMgr::Instance().FindMember(kCharGuid, kMember)) {
    BoxText(kNotMemberText);
    return false;
  }
  // Written before the row is looked up, so the ground number may be set even when the result is
  // false. Callers use both outputs only after true.
  iGroundNo = kMember.Location.Ground.iIndex;
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<kMapTable>();
  const auto kMap = kMaps.find(tagTBL_KEY<int>(iGroundNo));
  if (kMap == kMaps.end()) {
    BoxText(kNoGroundText);
    return false;
  }
  iAttr = kMap->second.f2[1];
  return true;
}

}  // namespace

void MoveToMember(const Kt::GUID& kCharGuid) {
  int32_t iGroundNo = 0;
  int32_t iAttr = 0;
  if (!MemberGround(kCharGuid, iGroundNo, iAttr)) return;
  const int32_t iClosed = Kt::TextServiceRegion() == kNarrowRegion ? kNarrowRegionClosedGrounds : kClosedGrounds;
  // One shared bit is enough to close the ground to teleports.
  if ((iAttr & iClosed) != 0) return BoxText(kNoWayText);
  if (!QdClientPartyMgr::IsInExpedition()) ShowYesNoMsgBox(TTW(kMoveToMemberText), kCharGuid, kMoveToMemberBox, 0, false);
}

void MoveToMemberGround(const Kt::GUID& kCharGuid) {
  int32_t iGroundNo = 0;
  int32_t iAttr = 0;
  if (!MemberGround(kCharGuid, iGroundNo, iAttr)) return;
  for (const auto& kGroup : Kt::TSingleton<CTableDataManager>::Instance().Table<kTransportTable>()) {
    for (const tagTblDefTable096& kEntry : kGroup.second) {
      // The first entry that leads to the ground decides the fare and the tower group; later
      // entries for the same ground are not compared.
      if (static_cast<int32_t>(kEntry.groundNo) != iGroundNo) continue;
      UIPaidDungeonEntry kTarget;
      kTarget.cost = kEntry.price;
      kTarget.guid = kGroup.first;
      // The copy starts at the entry's first byte and takes as many bytes as the two numbers fill,
      // so it relies on them leading the entry side by side. The check covers their size, not
      // their place.
      static_assert(sizeof(kEntry.groundNo) + sizeof(kEntry.destinationNo) == sizeof(kTarget.bytes));
      std::memcpy(kTarget.bytes.data(), &kEntry, kTarget.bytes.size());
      // Stored before the box opens, so that a yes finds this trip and not an earlier one.
      QdClientPartyMgr::Instance().SetMoveTarget(kTarget);
      std::wstring kText;
      QdTextTable::FormatText(kText, kMoveToGroundText, MoneyText(kTarget.cost).c_str());
      if (!QdClientPartyMgr::IsInExpedition()) ShowYesNoMsgBox(kText, kCharGuid, kMoveToGroundBox, 0, false);
      return;
    }
  }
  BoxText(kNoWayText);
}

std::wstring MoneyText(int64_t i64Cost) {
  const MoneyParts kParts = MoneyParts::Split(i64Cost);
  const int64_t aiParts[] = {kParts.gold, kParts.silver, kParts.copper};
  const int32_t aiUnits[] = {kGoldText, kSilverText, kCopperText};
  std::wstring kText;
  for (size_t i = 0; i < 3; ++i) {
    // Parts of 2, 0 and 5 give the gold and copper texts joined without a space. A fare whose
    // parts are all 0 gives an empty text.
    if (aiParts[i] != 0) kText += std::to_wstring(aiParts[i]) + TTW(aiUnits[i]);
  }
  return kText;
}

}  // namespace PartyMoveRequests
