/*
 * Fills two list windows with player rows: the party's own members, and characters near the player
 * who have no party. Both refreshes find their target window, take rows one after another from
 * ReusedListRows, write owner GUID, number, name, class and level into them, and end with
 * DropRest. Member rows come from the installed party source, finder rows from the world's object
 * map, and the finder also hands the names it lists to the chat manager.
 */
#include "client/features/community/PartyListWindows.h"

#include <string>
#include <vector>

#include "client/actor/QdPilot.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/IPartyWindowSource.h"
#include "client/features/community/ReusedListRows.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/QdIWorldObject.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kCharacterKind = 1;
constexpr uint8_t kNearbyNameKind = 2;

// A given window is used as it is, and pcFrame is looked up only inside the active window. The
// result is null when that window is not active or lacks the frame, so callers must test it.
XUI::CXUI_Wnd* TargetOf(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcWindow, const wchar_t* pcFrame) {
  if (pkWindow != nullptr) return pkWindow;
  XUI::CXUI_Wnd* pkActive = GuildWindows::Active(pcWindow);
  return pkActive != nullptr ? pkActive->GetControl(pcFrame) : nullptr;
}

void SetText(XUI::CXUI_Wnd& kRow, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkWnd = kRow.GetControl(pcId)) pkWnd->VSetText(kText);
}

// The row's number among the drawn ones, from 1.
void NumberRow(XUI::CXUI_Wnd& kRow, int32_t iNumber) { kRow.SetCustomData(&iNumber, sizeof(iNumber)); }

void SetClassIcon(XUI::CXUI_Wnd& kRow, int32_t iClass) {
  UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(kRow.GetControl(L"IMG_CLASS")), iClass);
}

void DrawMember(XUI::CXUI_Wnd& kRow, const tagPartyMember& kMember, int32_t iNumber) {
  // Rows are reused, so the GUID, like the texts below, has to be written again on every draw;
  // otherwise the row would still point at the member it showed before.
  kRow.SetOwnerGuid(kMember.CharGuid);
  NumberRow(kRow, iNumber);
  SetText(kRow, L"FRM_NAME", kMember.Name);
  SetClassIcon(kRow, kMember.Class);
  SetText(kRow, L"FRM_LEVEL", std::to_wstring(kMember.Level));
  if (XUI::CXUI_Wnd* pkPlace = kRow.GetControl(L"FRM_LOCATION")) {
    // The member's ground index is turned into a place name and fitted to the control, with dots
    // as the ending handed over for a name that is too long.
    SetFitTextToWnd(pkPlace, BuildValueText(kMember.Location.Ground.iIndex), L"...", 0);
  }
  if (auto* pkHome = dynamic_cast<XUI::CXUI_Button*>(kRow.GetControl(L"BTN_MYHOME_GO"))) {
    // The home button stays in the row but can be pressed only when the member has a home address.
    pkHome->SetEnable(!kMember.HomeAddr.IsEmpty());
  }
}

// A player nearby who could be asked to a party.
const QdPilot* FinderCandidate(const QdIWorldObject& kObject, const Kt::GUID& kPlayer) {
  // Yields null for whatever may not be listed: objects without a pilot or unit, units that are
  // not players, characters already in a party, and the player himself.
  const QdPilot* pkPilot = kObject.GetPilot();
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkUnit == nullptr || !pkUnit->IsUnitType(UT_PLAYER)) return nullptr;
  if (pkUnit->GetPartyGuid().IsNotNull() || pkPilot->GetGuid() == kPlayer) return nullptr;
  return pkPilot;
}

}  // namespace

void PartyListWindows::RefreshPartyInfoWnd(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkTarget = TargetOf(pkWindow, L"SFRM_COMMUNITY", L"FRM_PARTY");
  if (pkTarget == nullptr) return;
  const IPartyWindowSource* pkSource = IPartyWindowSource::Installed();
  // Without an installed source the player counts as outside a party: the title is emptied and the
  // member list is drawn with no rows.
  const bool bInParty = pkSource != nullptr && pkSource->PartyGuid().IsNotNull();
  if (XUI::CXUI_Wnd* pkTitle = pkTarget->GetControl(L"SFRM_TITLE")) {
    pkTitle->VSetText(bInParty ? pkSource->PartyName() : std::wstring());
  }
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkTarget->GetControl(L"LST_PARTY_LIST"));
  if (pkList == nullptr) return;
  const std::vector<tagPartyMember> kMembers = pkSource != nullptr ? pkSource->Members() : std::vector<tagPartyMember>();
  ReusedListRows kRows(*pkList);
  int32_t iNumber = 0;
  for (const tagPartyMember& kMember : kMembers) {
    XUI::tagListItem* pkItem = kRows.Next();
    // The number advances even when no row window came back, so it stays the member's place in the
    // party, from 1, and not a count of the rows drawn.
    ++iNumber;
    if (pkItem != nullptr && pkItem->pWnd != nullptr) DrawMember(*pkItem->pWnd, kMember, iNumber);
  }
  // The loop clears nothing itself, so rows left from a longer earlier list depend on this call;
  // it must follow the last Next and also run for an empty party.
  kRows.DropRest();
}

void PartyListWindows::RefreshPartyPeopleFindWnd(XUI::CXUI_Wnd* pkWindow) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  XUI::CXUI_Wnd* pkTarget = TargetOf(pkWindow, L"SFRM_PARTY_PEOPLE_FIND", L"FRM_ITEM");
  auto* pkList = pkTarget != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkTarget->GetControl(L"LST_PARTY_PEOPLE_LIST"))
                                     : nullptr;
  if (pkList == nullptr) return;
  Kt::GUID kPlayer;
  IPilotRegistry::CurrentPlayerGuid(kPlayer);
  QdWorld::ObjectMap kObjects;
  pkWorld->GetObjectsByKind(kCharacterKind, kObjects);
  ReusedListRows kRows(*pkList);
  int32_t iNumber = 0;
  for (const auto& kEntry : kObjects) {
    // Characters that fail FinderCandidate do not count towards the limit: after 29 candidates
    // iNumber is 29 and the next pass stops, however many objects were skipped on the way.
    if (iNumber >= kMaxFinderRows) break;
    const QdPilot* pkPilot = kEntry.second != nullptr ? FinderCandidate(*kEntry.second, kPlayer) : nullptr;
    if (pkPilot == nullptr) continue;
    XUI::tagListItem* pkItem = kRows.Next();
    ++iNumber;
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
    const std::wstring kName = pkPilot->GetName();
    kRow.SetOwnerGuid(pkPilot->GetGuid());
    NumberRow(kRow, iNumber);
    SetText(kRow, L"FRM_NAME", kName);
    // The pilot's ability 2 serves as the class here and ability 1 as the level below, where a
    // party member's record has named fields for both.
    SetClassIcon(kRow, pkPilot->GetAbil(2));
    SetText(kRow, L"FRM_LEVEL", std::to_wstring(pkPilot->GetAbil(1)));
    // Ties the listed name to its GUID in the chat manager, under the kind kept for nearby names.
    QdChatMgrClient::Instance().AddUserInfo(kNearbyNameKind, kName, pkPilot->GetGuid());
  }
  kRows.DropRest();
}
