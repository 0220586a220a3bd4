/*
 * Fills the entry vote window from a vote packet and keeps its slots in step with the party. The
 * packet is read into a contents object, whose votes go one by one through a filler that takes the
 * slots in order from 1; slots left over are reset. What the filler learned about the player's own
 * slot and vote then decides the window's custom data and buttons. No state is kept here between
 * packets: the open window itself holds the votes, and the other functions look it up by name.
 */
#include "client/features/dungeon_events/HardCoreVote.h"

#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "rules/party/QdHardCoreDungeon.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace HardCoreVote {

namespace {

constexpr const wchar_t* kVoteWindow = L"SFRM_HCD_VOTE";
constexpr uint32_t kMyColor = 0xFFFFF568;
constexpr uint32_t kOtherColor = 0xFFFFFFFF;
constexpr int32_t kAskCell = 1;
constexpr int32_t kChosenCell = 3;
constexpr int32_t kOffCell = 4;
constexpr uint8_t kAccepted = 1;

// Slots are numbered from 1 without gaps; the loops below stop at the first number that has no
// control.
XUI::CXUI_Wnd* SlotOf(XUI::CXUI_Wnd& kWindow, int32_t iSlot) {
  return kWindow.GetControl(L"SFRM_VOTE_" + std::to_wstring(iSlot));
}

// Whether the slot has the image.
bool SetImage(XUI::CXUI_Wnd& kSlot, const wchar_t* pcImage, int32_t iCell, bool bEnabled) {
  XUI::CXUI_Wnd* pkImage = kSlot.GetControl(pcImage);
  if (pkImage == nullptr) return false;
  pkImage->SetUVIndex(iCell);
  pkImage->SetEnable(bEnabled);
  return true;
}

void ResetSlot(XUI::CXUI_Wnd& kSlot) {
  kSlot.VSetText(std::wstring());
  kSlot.ClearCustomData();
  SetImage(kSlot, L"IMG_OK", kOffCell, false);
  SetImage(kSlot, L"IMG_CANCEL", kOffCell, false);
}

// Carries the running slot number through the vote list. After three members iNextSlot is 4, which
// is where the reset of unused slots begins. iMySlot stays 0 if the player is not in the list.
struct tagVoteSlotFiller {
  XUI::CXUI_Wnd* pkWnd = nullptr;
  int32_t iNextSlot = 1;
  int32_t iMySlot = 0;
  const CUnit* pkPlayer = nullptr;
  bool bMyVoteDone = false;

  void Fill(const Kt::GUID& kMember, uint8_t byState) {
    // The number moves on even if the window lacks this slot, so later members keep their own
    // positions.
    const int32_t iSlot = iNextSlot++;
    XUI::CXUI_Wnd* pkSlot = SlotOf(*pkWnd, iSlot);
    if (pkSlot == nullptr) return;
    pkSlot->SetOwnerGuid(kMember);
    pkSlot->SetCustomData(&byState, sizeof(byState));
    const bool bMine = kMember == pkPlayer->GetID();
    if (bMine) {
      pkSlot->VSetText(pkPlayer->GetName());
      iMySlot = iSlot;
    } else {
      // Names of other members come from the party list; one not found there gets an empty name.
      tagPartyMember kRecord;
      pkSlot->VSetText(QdClientPartyMgr::Instance().FindMember(kMember, kRecord) ? kRecord.Name : std::wstring());
    }
    pkSlot->SetFontColor(bMine ? kMyColor : kOtherColor);
    // State 0 is a vote not yet given: only the player's own images are enabled and show the
    // asking cell, while those of others stay off.
    if (byState == 0) {
      SetImage(*pkSlot, L"IMG_OK", bMine ? kAskCell : kOffCell, bMine);
      SetImage(*pkSlot, L"IMG_CANCEL", bMine ? kAskCell : kOffCell, bMine);
      return;
    }
    // The player's vote counts as shown once an image shows it.
    const bool bShown = SetImage(*pkSlot, L"IMG_OK", byState == kAccepted ? kChosenCell : kOffCell, false);
    // Any state above 1 counts as a refusal: state 2 gives cell 4 on IMG_OK and cell 3 on
    // IMG_CANCEL. Both are disabled, as the vote is given.
    const bool bCancelShown = SetImage(*pkSlot, L"IMG_CANCEL", byState > kAccepted ? kChosenCell : kOffCell, false);
    if (bMine && (bShown || bCancelShown)) bMyVoteDone = true;
  }
};

void EnableButton(XUI::CXUI_Wnd& kWindow, const wchar_t* pcButton, bool bEnabled) {
  if (XUI::CXUI_Wnd* pkButton = kWindow.GetControl(pcButton)) pkButton->SetEnable(bEnabled);
}

}  // namespace

void ShowHardCoreDungeonVote(uint16_t, Kt::Stream& kPacket) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkPlayer == nullptr || pkManager == nullptr) return;
  pkManager->Close(L"FRM_PVP_SELECTOR");
  XUI::CXUI_Wnd* pkWindow = pkManager->Call(kVoteWindow, false, std::wstring());
  if (pkWindow == nullptr) return;
  // A vote list of a bad count reads as empty: every slot is reset.
  QdPartyContents_HardCoreDungeon kContents;
  // Must come before ForEachVote, which walks what was read here.
  kContents.ReadVoteFromPacket(kPacket);
  tagVoteSlotFiller kFiller;
  kFiller.pkWnd = pkWindow;
  kFiller.pkPlayer = pkPlayer;
  kContents.ForEachVote([&kFiller](const Kt::GUID& kMember, const SHardCoreVote& kVote) {
    kFiller.Fill(kMember, kVote.Answer);
    return true;
  });
  for (int32_t iSlot = kFiller.iNextSlot; XUI::CXUI_Wnd* pkSlot = SlotOf(*pkWindow, iSlot); ++iSlot) ResetSlot(*pkSlot);
  // A player without a party is treated like a party master.
  const bool bInCharge = pkPlayer->GetPartyGuid().IsNull() ||
                         QdClientPartyMgr::Instance().GetMasterGuid() == pkPlayer->GetID();
  // Only an ordinary member's window gets the slot number.
  if (!bInCharge) pkWindow->SetCustomData(&kFiller.iMySlot, sizeof(kFiller.iMySlot));
  // An ordinary member keeps the OK button until the own vote is shown and never has the cancel
  // button; whoever is in charge has both.
  EnableButton(*pkWindow, L"BTN_OK", bInCharge || !kFiller.bMyVoteDone);
  EnableButton(*pkWindow, L"BTN_CANCEL", bInCharge);
}

bool IsHardCoreDungeonVoting() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr && pkManager->FindActive(kVoteWindow) != nullptr;
}

void ClearHardCoreDungeonVoteSlot(const Kt::GUID& kCharGuid) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindActive(kVoteWindow) : nullptr;
  if (pkWindow == nullptr) return;
  // The slot is found by the owner guid that Fill stored, and the search ends at the first match.
  for (int32_t iSlot = 1; XUI::CXUI_Wnd* pkSlot = SlotOf(*pkWindow, iSlot); ++iSlot) {
    if (pkSlot->OwnerGuid() == kCharGuid) return ResetSlot(*pkSlot);
  }
}

}  // namespace HardCoreVote
