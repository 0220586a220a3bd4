/*
 * Keeps the small party window in step with the party: member frames with name, level, bars and
 * icons, and empty frames for free places. RefreshPartyStateWnd reads the party into a view and
 * draws either that or the state without a party. A frame's owner GUID links drawing to clicking,
 * since PartyStateCloseBtnDown reads it back to choose between the leave and the kick question.
 * EnablePartyBreakIn decides whether the last free place shows the master's switch instead of an
 * empty frame.
 */
#include "client/features/community/PartyStateWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/vstring.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/IPartyWindowSource.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Grounds whose window shows no party at all.
constexpr int32_t kNoPartyWindowGroundAttr = 0x28E2;
constexpr int32_t kLevelText = 224;
constexpr int32_t kLeaveText = 22004;
constexpr int32_t kKickText = 22005;
constexpr int32_t kFilledUV = 1;
constexpr int32_t kEmptyUV = 2;
constexpr uint32_t kMemberColor = 0xFFFFFFFF;
constexpr uint32_t kOwnColor = 0xFFFFFF00;
// The master turned break-in off for the party.
constexpr uint8_t kBreakInOffState = 0x01;

// A copy of the party for one refresh or click, so the member list stays the same while pointers
// into it are in use.
struct SPartyView {
  Kt::GUID kPlayer;
  Kt::GUID kMaster;
  std::vector<tagPartyMember> kMembers;
};

// The player's party as the window sees it; false outside a party or
// without a player.
bool ReadParty(SPartyView& kOut) {
  const IPartyWindowSource* pkSource = IPartyWindowSource::Installed();
  if (pkSource == nullptr || !IPilotRegistry::CurrentPlayerGuid(kOut.kPlayer)) return false;
  kOut.kMaster = pkSource->MasterGuid();
  // A null master GUID is what marks the player as having no party here; the members are not read
  // then.
  if (kOut.kMaster.IsNull()) return false;
  kOut.kMembers = pkSource->Members();
  return true;
}

// The result points into the given vector and is valid only while that vector lives unchanged.
const tagPartyMember* MemberOf(const std::vector<tagPartyMember>& kMembers, const Kt::GUID& kGuid) {
  auto kFound = std::find_if(kMembers.begin(), kMembers.end(),
                             [&](const tagPartyMember& kMember) { return kMember.CharGuid == kGuid; });
  return kFound == kMembers.end() ? nullptr : &*kFound;
}

void Show(XUI::CXUI_Wnd* pkWnd, bool bShow) {
  if (pkWnd != nullptr) pkWnd->VVisible(bShow);
}

void SetBar(XUI::CXUI_Wnd& kFrame, const wchar_t* pcId, int32_t iValue) {
  // Frames without this bar are passed over silently.
  if (auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(kFrame.GetControl(pcId))) pkBar->SetNow(iValue);
}

XUI::CXUI_Wnd* SlotFrame(XUI::CXUI_Wnd& kWindow, int32_t iSlot) {
  // Slots count from 0, so the four frames are PARTY_MEMBER_STATE0 to PARTY_MEMBER_STATE3.
  return kWindow.GetControl(L"PARTY_MEMBER_STATE" + std::to_wstring(iSlot));
}

// Fills one frame for a member, measured against the player's own record: that comparison gives
// the colour, the walk icon and the close button.
void DrawMember(XUI::CXUI_Wnd& kFrame, const tagPartyMember& kMember, const tagPartyMember& kOwn,
                const Kt::GUID& kMaster) {
  const bool bOwn = kMember.CharGuid == kOwn.CharGuid;
  kFrame.VVisible(true);
  // Sets the filled look only when the frame does not have it yet, as after DrawEmptySlot.
  if (kFrame.UVInfo().Index != kFilledUV) kFrame.SetUVIndex(kFilledUV);
  kFrame.SetFontColor(bOwn ? kOwnColor : kMemberColor);
  kFrame.VSetText(kMember.Name);
  // The close button's handler finds the member again through this GUID.
  kFrame.SetOwnerGuid(kMember.CharGuid);
  Show(kFrame.GetControl(L"FRM_MASTER"), kMember.CharGuid == kMaster);
  if (XUI::CXUI_Wnd* pkLevel = kFrame.GetControl(L"FRM_LEVEL")) {
    pkLevel->VSetText(TTW(kLevelText) + L". " + std::to_wstring(kMember.Level));
  }
  SetBar(kFrame, L"BAR_MEMBER_HP", kMember.HP);
  SetBar(kFrame, L"BAR_MEMBER_MP", kMember.MP);
  if (XUI::CXUI_Wnd* pkClass = kFrame.GetControl(L"IMG_CLASS")) {
    pkClass->VVisible(true);
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkClass), kMember.Class);
  }
  // The walk icon marks a member on another ground than the player, so it never shows on the
  // player's own frame.
  Show(kFrame.GetControl(L"IMG_WALK"), kMember.Location.Ground.iIndex != kOwn.Location.Ground.iIndex);
  Show(kFrame.GetControl(L"BTN_CLOSE"), bOwn);
}

// Resets what DrawMember wrote but leaves the frame's own visibility alone. DrawParty relies on
// this, because the break-in switch may already have hidden the frame.
void DrawEmptySlot(XUI::CXUI_Wnd& kFrame) {
  // A null owner makes a close click on this frame do nothing.
  kFrame.SetOwnerGuid(Kt::GUID());
  kFrame.SetUVIndex(kEmptyUV);
  kFrame.VSetText(L" ");
  Show(kFrame.GetControl(L"FRM_MASTER"), false);
  if (XUI::CXUI_Wnd* pkLevel = kFrame.GetControl(L"FRM_LEVEL")) pkLevel->VSetText(L" ");
  SetBar(kFrame, L"BAR_MEMBER_HP", 0);
  SetBar(kFrame, L"BAR_MEMBER_MP", 0);
  for (const wchar_t* pcId : {L"IMG_CLASS", L"IMG_WALK", L"BTN_CLOSE"}) Show(kFrame.GetControl(pcId), false);
}

// The last slot, when free, offers the master's break-in switch in its place.
void DrawBreakInSlot(XUI::CXUI_Wnd& kWindow, XUI::CXUI_Wnd& kFrame) {
  const bool bBreakIn = PartyStateWindow::EnablePartyBreakIn();
  XUI::CXUI_Wnd* pkBreakIn = kWindow.GetControl(L"FRM_BREAK_IN");
  Show(pkBreakIn, bBreakIn);
  auto* pkCheck =
      pkBreakIn != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(pkBreakIn->GetControl(L"CHK_BREAK_IN")) : nullptr;
  const IPartyWindowSource* pkSource = IPartyWindowSource::Installed();
  if (pkCheck != nullptr && pkSource != nullptr) {
    // The state bit means off, so the box is ticked when the bit is clear: a state of 0 shows
    // break-in as on, a state of 1 as off.
    pkCheck->SetCheckState(bBreakIn && (pkSource->Option().State & kBreakInOffState) == 0);
  }
  // The switch takes the empty frame's place, so only one of the two is visible.
  if (bBreakIn) kFrame.VVisible(false);
}

void DrawParty(XUI::CXUI_Wnd& kWindow, const SPartyView& kParty) {
  const tagPartyMember* pkOwn = MemberOf(kParty.kMembers, kParty.kPlayer);
  // The player's own record is needed for every comparison in DrawMember, so a member list that
  // does not hold it yet leaves the window as it was.
  if (pkOwn == nullptr) return;
  // Counts members apart from slots, so a frame missing from the window does not cost a member:
  // the next existing frame takes him.
  size_t uiNext = 0;
  for (int32_t iSlot = 0; iSlot < PartyStateWindow::kSlots; ++iSlot) {
    XUI::CXUI_Wnd* pkFrame = SlotFrame(kWindow, iSlot);
    if (pkFrame == nullptr) continue;
    const bool bLast = iSlot == PartyStateWindow::kSlots - 1;
    if (uiNext < kParty.kMembers.size()) {
      // A full party has a member in the last slot, so a switch shown there earlier must go.
      if (bLast) Show(kWindow.GetControl(L"FRM_BREAK_IN"), false);
      DrawMember(*pkFrame, kParty.kMembers[uiNext++], *pkOwn, kParty.kMaster);
      continue;
    }
    // Shown first, then perhaps hidden again by DrawBreakInSlot. With two members, slots 2 and 3
    // are both empty, but only slot 3 can give way to the switch.
    pkFrame->VVisible(true);
    if (bLast) DrawBreakInSlot(kWindow, *pkFrame);
    DrawEmptySlot(*pkFrame);
  }
}

void DrawNoParty(XUI::CXUI_Wnd& kWindow) {
  Show(kWindow.GetControl(L"BTN_SWITCH"), false);
  for (int32_t iSlot = 0; iSlot < PartyStateWindow::kSlots; ++iSlot) {
    if (XUI::CXUI_Wnd* pkFrame = SlotFrame(kWindow, iSlot)) {
      pkFrame->VVisible(false);
      // Owners are cleared along with the frames, so no hidden frame keeps the GUID of a former
      // member.
      pkFrame->SetOwnerGuid(Kt::GUID());
    }
  }
  Show(kWindow.GetControl(L"FRM_BREAK_IN"), false);
}

}  // namespace

void PartyStateWindow::RefreshPartyStateWnd() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld != nullptr && pkWorld->IsGroundAttr(kNoPartyWindowGroundAttr)) return;
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  XUI::CXUI_Wnd* pkWindow = GuildWindows::Active(L"FRM_PARTY_STATE");
  if (pkWindow == nullptr) return;
  SPartyView kParty;
  if (!ReadParty(kParty)) {
    DrawNoParty(*pkWindow);
    return;
  }
  // DrawNoParty hides this button, so it has to be brought back once there is a party.
  Show(pkWindow->GetControl(L"BTN_SWITCH"), true);
  DrawParty(*pkWindow, kParty);
}

void PartyStateWindow::PartyStateCloseBtnDown(XUI::CXUI_Wnd* pkFrame) {
  SPartyView kParty;
  if (pkFrame == nullptr || !ReadParty(kParty)) return;
  const Kt::GUID kTarget = pkFrame->OwnerGuid();
  // The party is read afresh, so a click on a frame whose member has left meanwhile finds nobody
  // and asks nothing.
  const tagPartyMember* pkMember = kTarget.IsNull() ? nullptr : MemberOf(kParty.kMembers, kTarget);
  if (pkMember == nullptr) return;
  // On the player's own frame the question is about leaving, even for the master. On another
  // member's frame only the master gets a question, the one about kicking; for anyone else nothing
  // happens.
  if (kTarget == kParty.kPlayer) {
    ShowYesNoMsgBox(TTW(kLeaveText), kTarget, kLeaveBoxType, 0, false);
  } else if (kParty.kMaster == kParty.kPlayer) {
    Kt::vstring kText(TTW(kKickText));
    // The kick text carries a placeholder for the name of the member concerned.
    kText.Replace(L"#PLAYER#", pkMember->Name);
    ShowYesNoMsgBox(kText, kTarget, kKickBoxType, 0, false);
  }
}

// Break-in needs a world, a party source, a free place, a party outside any expedition and a map
// that allows it, and a player who is not the master is refused.
bool PartyStateWindow::EnablePartyBreakIn() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  const IPartyWindowSource* pkSource = IPartyWindowSource::Installed();
  if (pkWorld == nullptr || pkSource == nullptr) return false;
  // A party of four has no free slot; with three members one is left.
  if (pkSource->Members().size() >= static_cast<size_t>(kSlots)) return false;
  Kt::GUID kPlayer;
  if (IPilotRegistry::CurrentPlayerUnit() != nullptr &&
      (!IPilotRegistry::CurrentPlayerGuid(kPlayer) || pkSource->MasterGuid().IsNull() ||
       pkSource->MasterGuid() != kPlayer)) {
    return false;
  }
  if (pkSource->IsInExpedition()) return false;
  // The map row's one single byte holds whether break-in may open there.
  const tagTblDefMap* pkMap = QdWorld::GetMapDef(pkWorld->GetMapNo());
  return pkMap != nullptr && pkMap->f19 != 0;
}
