/*
 * Times a soul transfer and exchanges its packets with the server. Script asks
 * CanStartSoulTransProgress, then starts the run, whose duration and start time are kept as custom
 * data on the main frame. Each UpdateSoulTransProgress call works out the percent from the clock
 * and draws the bars; the call that reaches the end clears the record and sends the request for
 * the window's mode. The answer is handled apart from the timer and refreshes the window or
 * reports the failure.
 */
#include "client/features/enhance/soultransfer/SoulTransferProgress.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/soultransfer/SoulTransferSlots.h"
#include "client/features/enhance/soultransfer/SoulTransferWnd.h"
#include "client/net/DispatchOutput.h"
#include "client/script/LuaClass.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUISound.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/items/SoulTransferRules.h"
#include "rules/tables/Records164To208.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace SoulTransferProgress {
namespace {

using namespace SoulTransferSlots;

constexpr uint16_t PT_C_M_REQ_SOULABIL_EXTRACT = 20701;
constexpr uint16_t PT_C_M_REQ_SOULABIL_INSERT = 20702;
constexpr int32_t kSoulItemNo = 79000030;
constexpr uint16_t kMoneyAbil = 513;
constexpr uint8_t kExtractBag = 2;
// The main bar's percent at which the insurance and rate-up bars are full.
constexpr float kInsuranceFullAt = 22.0f;
constexpr float kRateUpFullAt = 43.0f;

// A duration of 0 means that no run is under way; StoreProgress writes two zeros to end one.
struct SProgress {
  float duration = 0.0f;
  float start = 0.0f;
};
// The record is stored and read back as raw bytes, so its size is pinned to two floats without
// padding.
static_assert(sizeof(SProgress) == 8);

// False when the window is closed or the frame has no record to copy.
bool ReadProgress(SProgress& kProgress) {
  XUI::CXUI_Wnd* pkFrame = MainFrame();
  return pkFrame != nullptr && pkFrame->CopyCustomDataTo(&kProgress, sizeof kProgress);
}

void StoreProgress(float fDuration, float fStart) {
  const SProgress kProgress{fDuration, fStart};
  if (XUI::CXUI_Wnd* pkFrame = MainFrame()) pkFrame->SetCustomData(&kProgress, sizeof kProgress);
}

// The bar's image is its layout size scaled by the percent in one direction.
void SetBar(const wchar_t* pcId, float fPercent, bool bWidth) {
  // The size comes from the control and not from its image, so repeated calls don't shrink the bar
  // further. A bar 200 wide at 25 percent gets an image 50 wide.
  XUI::CXUI_Wnd* pkBar = Control(pcId);
  if (pkBar == nullptr) return;
  // The clamp matters for the insurance and rate-up bars, whose percent passes 100 once the main
  // bar is beyond their full mark.
  const float fScale = std::clamp(fPercent, 0.0f, 100.0f) / 100.0f;
  const int32_t iWidth = pkBar->Width();
  const int32_t iHeight = pkBar->Height();
  pkBar->SetImgSize(bWidth ? POINT2(static_cast<int32_t>(static_cast<float>(iWidth) * fScale), iHeight)
                           : POINT2(iWidth, static_cast<int32_t>(static_cast<float>(iHeight) * fScale)));
}

// Shows the message and returns false, so a check can report and leave in one statement.
bool Fail(int32_t iCode) {
  SoulTransferWnd::ShowSoulTransMessage(iCode, 0);
  return false;
}

// The first of the item in the bags is readable and they hold at least the
// count of it.
bool BagsHoldCount(const QdInventory& kInventory, int32_t iItemNo, int32_t iCount) {
  SItemPos kFound;
  QdBase_Item kItem;
  // The total is compared first, then the first item found must also be readable. GetFirstItem
  // reports success as S_OK and GetItem as 0.
  return kInventory.GetTotalCountInBags(iItemNo) >= iCount &&
         kInventory.GetFirstItem(iItemNo, kFound, true, false) == Kt::S_OK && kInventory.GetItem(kFound, kItem) == 0;
}

// The order of the checks decides which message the player sees when several things are missing.
// Both items come first, because the cost row depends on them, and the costs follow.
bool CanStartInsert(const CUnit& kUnit, const QdInventory& kInventory, const QdBase_Item& kResource) {
  SItemPos kDestPos;
  QdBase_Item kDest;
  if (!ReadPosition(DEST, kDestPos, kDest)) return Fail(4);
  if (kDest.Count() == 0) return Fail(3);
  if (!CanTransferSoul(kResource, kDest)) return Fail(19);
  tagTblDefTable196 kCost;
  if (!FindCost(kDest, kResource, kCost)) return Fail(11);
  // The insurance item is required only when the player chose to use it, and then a single one is
  // enough.
  if (SoulTransferWnd::UseInsuranceItem() && !BagsHoldCount(kInventory, kCost.value[COST_INSURANCE_ITEM], 1)) {
    return Fail(12);
  }
  // The count in the slot is the number the player wants to spend: with 3 there, the bags must
  // hold at least 3 of the item the cost row names.
  const int32_t iRateUps = ReadItem(RATEUP).Count();
  if (iRateUps > 0 && !BagsHoldCount(kInventory, kCost.value[COST_RATEUP_ITEM], iRateUps)) return Fail(21);
  // A cost of 0 skips its check, so a row without souls or money asks for neither.
  const int32_t iSouls = kCost.value[COST_SOUL_COUNT];
  if (iSouls > 0 && !BagsHoldCount(kInventory, kSoulItemNo, iSouls)) return Fail(7);
  const int64_t llMoney = kCost.value[COST_MONEY];
  if (llMoney > 0 && kUnit.GetAbil64(kMoneyAbil) < llMoney) return Fail(6);
  return true;
}

bool CanStartExtract(const QdInventory& kInventory, const QdBase_Item& kResource) {
  if (!CanExtractSoul(kResource)) return Fail(5);
  // In this mode the slot is read as an item stored in the icon itself, whereas an insertion reads
  // it as a position in the bags.
  if (ReadItem(DEST).Count() == 0) return Fail(3);
  SItemPos kFree;
  // An extraction needs an empty place in bag 2.
  if (!kInventory.GetFirstEmptyPos(kExtractBag, kFree)) return Fail(20);
  return true;
}

bool ReadAnswer(Kt::Stream& kPacket, uint32_t& uResult, int32_t& iCode, int32_t& iItemNo) {
  if (!kPacket.Pop(uResult) || !kPacket.Pop(iCode)) return false;
  // The item number is read only after a result of 0. Any other result is complete with its code,
  // and the caller's item number keeps its value.
  return uResult != 0 || kPacket.Pop(iItemNo);
}

}  // namespace

bool CanStartSoulTransProgress() {
  if (Window() == nullptr) return false;
  const bool bInsert = IsInsertMode();
  SItemPos kResourcePos;
  QdBase_Item kResource;
  // The same empty slot has its own message in each mode: 2 for an insertion, 1 for an extraction.
  if (!ReadPosition(RESOURCE, kResourcePos, kResource)) return Fail(bInsert ? 2 : 1);
  const CUnit* pkUnit = IPilotRegistry::CurrentPlayerUnit();
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkUnit == nullptr || pkInventory == nullptr) return false;
  return bInsert ? CanStartInsert(*pkUnit, *pkInventory, kResource) : CanStartExtract(*pkInventory, kResource);
}

void StartSoulTransProgress(float fDuration) {
  if (MainFrame() == nullptr) return;
  // Comes before the store, because ResetProgress also zeroes the record and would end the run
  // just begun.
  ResetProgress();
  StoreProgress(fDuration, RuntimeGlobals::GetAccumTime());
  PlayUISound(L"soulpower-gauge");
}

// A zero in either field counts as ended. With the window closed there is no record, and the
// result is false.
bool IsEndSoulTransProgress() {
  SProgress kProgress;
  if (!ReadProgress(kProgress)) return false;
  return kProgress.start == 0.0f || kProgress.duration == 0.0f;
}

void UpdateSoulTransProgress() {
  SProgress kProgress;
  // The window's custom data must be exactly the one mode byte; without it the run can't tell
  // which request to send.
  if (Window() == nullptr || Window()->GetCustomDataSize() != 1 || !ReadProgress(kProgress) ||
      kProgress.duration == 0.0f) {
    return;
  }
  const bool bInsert = IsInsertMode();
  const float fElapsed = RuntimeGlobals::GetAccumTime() - kProgress.start;
  // Stays at 100 for the step that ends the run, so the bars are drawn full after the record is
  // cleared.
  float fPercent = 100.0f;
  if (fElapsed >= kProgress.duration) {
    // Cleared before the request goes out, so the next call stops at the duration check and a run
    // sends one request at most.
    StoreProgress(0.0f, 0.0f);
    QdUISound::StopSoundByIDScript("Item_Mix_Mixing");
    if (bInsert) {
      SendSoulAbilInsert();
    } else {
      SendSoulAbilExtract();
    }
  } else {
    // One second into a run of four gives 25 percent.
    fPercent = fElapsed * 100.0f / kProgress.duration;
  }
  SetProgressMain(fPercent);
  if (!bInsert) return;
  // Rescaled so that this bar fills while the main one goes from 0 to 22: at 11 it is half full.
  // At 25 it is already held at 100, while the rate-up bar stands at about 58.
  if (SoulTransferWnd::UseInsuranceItem()) SetProgressInsurance(fPercent * 100.0f / kInsuranceFullAt);
  if (ReadItem(RATEUP).Count() > 0) SetProgressRateUp(fPercent * 100.0f / kRateUpFullAt);
}

void SetProgressMain(float fPercent) { SetBar(L"FRM_PROGRESS_MAIN", fPercent, true); }

void SetProgressInsurance(float fPercent) { SetBar(L"FRM_PROGRESS_INSURANCE", fPercent, false); }

void SetProgressRateUp(float fPercent) { SetBar(L"FRM_PROGRESS_RATEUP", fPercent, false); }

void ResetProgress() {
  StoreProgress(0.0f, 0.0f);
  SetProgressMain(0.0f);
  SetProgressInsurance(0.0f);
  SetProgressRateUp(0.0f);
}

// The position is read again when the run ends, so nothing is sent if the item has left its place
// meanwhile.
void SendSoulAbilExtract() {
  SItemPos kResource;
  QdBase_Item kItem;
  if (!ReadPosition(RESOURCE, kResource, kItem)) return;
  Kt::Stream kPacket(PT_C_M_REQ_SOULABIL_EXTRACT);
  kPacket.Push(kResource);
  g_kNetwork.SendPacket(kPacket);
}

void SendSoulAbilInsert() {
  SItemPos kResource;
  SItemPos kDest;
  QdBase_Item kItem;
  // Both calls write the same item, because only the positions are needed; the reads confirm that
  // each place still holds something.
  if (!ReadPosition(RESOURCE, kResource, kItem) || !ReadPosition(DEST, kDest, kItem)) return;
  Kt::Stream kPacket(PT_C_M_REQ_SOULABIL_INSERT);
  kPacket.Push(kResource);
  kPacket.Push(kDest);
  // After the two positions come one byte for the insurance and four for the rate-up count, so the
  // casts fix the packet's layout.
  kPacket.Push(static_cast<uint8_t>(SoulTransferWnd::UseInsuranceItem() ? 1 : 0));
  kPacket.Push(static_cast<int32_t>(ReadItem(RATEUP).Count()));
  g_kNetwork.SendPacket(kPacket);
}

void RecvSoulAbilAnswer(uint16_t, Kt::Stream& kPacket) {
  uint32_t uResult = 0;
  int32_t iCode = 0;
  int32_t iItemNo = 0;
  if (!ReadAnswer(kPacket, uResult, iCode, iItemNo)) {
    NiLogger(8, "[SoulTransferProgress::RecvSoulAbilAnswer] the answer is too short to hold its fields");
    return;
  }
  // Read before the refresh below, so the later branch uses the mode that was set when the answer
  // came. A closed window counts as extraction.
  const bool bInsert = IsInsertMode();
  if (uResult == 0) {
    PlayUISound(L"EnchantSuccess");
    SoulTransferWnd::SoulTrans_RefreshWindow();
    if (bInsert) CallScript("PreChangeInvViewGroupTop", 2);
  } else {
    PlayUISound(L"EnchantFail");
    // After a failed insertion only the additional items are set again; a failed extraction
    // changes no slot here.
    if (bInsert) SoulTransferWnd::SetAdditionItem();
  }
  SoulTransferWnd::ShowSoulTransMessage(iCode, iItemNo);
}

// The two sends and ResetProgress are not offered to script, which reaches them through the update
// and the start.
void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "CanStartSoulTransProgress", &CanStartSoulTransProgress);
  lua_tinker::def(L, "IsEndSoulTransProgress", &IsEndSoulTransProgress);
  lua_tinker::def(L, "StartSoulTransProgress", &StartSoulTransProgress);
  lua_tinker::def(L, "UpdateSoulTransProgress", &UpdateSoulTransProgress);
  lua_tinker::def(L, "SetProgressMain", &SetProgressMain);
  lua_tinker::def(L, "SetProgressInsurance", &SetProgressInsurance);
  lua_tinker::def(L, "SetProgressRateUp", &SetProgressRateUp);
}

}  // namespace SoulTransferProgress
