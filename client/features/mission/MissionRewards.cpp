/*
 * Fills the windows shown at the end of a defence stage and when the player may be revived. The
 * two reward windows take their item list from GetStageRewardItems and spread it over as many
 * slots as the window's builder control made, so the layout decides how much is visible. The
 * rebirth request goes either by revive item, with the cash shop as fallback, or by money, with
 * the cost split into coins. Missing controls are skipped or end the function early, and the
 * return values tell the script how it went.
 */
#include "client/features/mission/MissionRewards.h"

#include <list>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/trade/QdUtilAction_Revive.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMissionItemGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

constexpr int32_t kNextRewardText = 400943;
constexpr int32_t kRebirthText = 80023;
constexpr int32_t kTooPoorText = 80022;
constexpr int32_t kGoldText = 401111;
constexpr int32_t kSilverText = 401112;
constexpr int32_t kCopperText = 401113;
constexpr int32_t kReviveMoneyKind = 1;
constexpr uint16_t kMoneyAbil = 513;
constexpr uint8_t kReviveInventories[] = {2, 4};
constexpr int32_t kCashShopReviveKind = 6;

XUI::CXUI_Wnd* Control(XUI::CXUI_Wnd* pkWindow, const std::wstring& kId) {
  return pkWindow != nullptr ? pkWindow->GetControl(kId) : nullptr;
}

int32_t CopiesAcross(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcBuilder) {
  // A missing builder, or a control of another class, gives 0, so the loops over its copies simply
  // do not run.
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(Control(pkWindow, pcBuilder));
  return pkBuilder != nullptr ? pkBuilder->CopiesAcross() : 0;
}

XUI::CXUI_Wnd* CallWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return nullptr;
  // An active window is reused, and only otherwise is a new one activated. The result is null if
  // there is no manager or the activation fails.
  XUI::CXUI_Wnd* pkWindow = pkManager->FindActive(pcId);
  return pkWindow != nullptr ? pkWindow : pkManager->Activate(pcId, false, L"");
}

// The bonus slot shows the item, or its empty background once the items
// are used up or the item cannot be made.
void FillBonusSlot(XUI::CXUI_Wnd& kSlot, std::list<int32_t>& kItems) {
  XUI::CXUI_Wnd* pkIcon = kSlot.GetControl(L"IMG_BONUS");
  XUI::CXUI_Wnd* pkBack = kSlot.GetControl(L"IMG_BONUS_BG");
  if (pkIcon == nullptr || pkBack == nullptr) return;
  QdBase_Item kItem;
  // The front item is tried once and then removed whether or not it could be made. A failed item
  // therefore leaves this one slot empty, and the next slot goes on with the following item.
  const bool bItem = !kItems.empty() && CreateSItem(kItems.front(), 1, 0, kItem, false) == Kt::S_OK;
  if (!kItems.empty()) kItems.pop_front();
  if (bItem) {
    lwUIWnd(pkIcon).SetCustomDataAsSItem(kItem);
    UIMissionItemGlobals::DrawMissionRewardItem(lwUIWnd(pkIcon));
  } else {
    pkIcon->ClearCustomData();
  }
  // Icon and background exclude each other: the background shows exactly when the slot holds no
  // item.
  pkBack->VVisible(!bItem);
}

// Splits an amount into coins, 100 copper to a silver and 100 silver to a gold. 12345 becomes 1
// gold, 23 silver and 45 copper.
struct SMoneyParts {
  explicit SMoneyParts(int64_t iAmount)
      : iGold(iAmount / 10000), iSilver(iAmount % 10000 / 100), iCopper(iAmount % 100) {}
  int64_t iGold;
  int64_t iSilver;
  int64_t iCopper;
};

}  // namespace

void CallDefenceMissionReward(int32_t iStage, int32_t iLast) {
  XUI::CXUI_Wnd* pkWindow = CallWindow(L"FRM_DEFENCE_MISSION_RESULT");
  if (pkWindow == nullptr) return;
  std::vector<int32_t> kItems;
  GetStageRewardItems(iLast, kItems);
  if (kItems.empty()) pkWindow->VClose();
  const int32_t iPosition = CountRewardStages(iStage, iLast);
  const int32_t iSlots = CopiesAcross(pkWindow, L"BLD_ITEM");
  std::list<int32_t> kShown(kItems.begin(), kItems.end());
  int32_t iArrow = iPosition;
  // Scrolls the strip from the front until the stage's place is the last but one slot, and the
  // arrow moves back with each reward dropped. With 7 rewards, 4 slots and position 5, the limit
  // is 5 - 4 + 2 = 3: three rewards go, four stay, and the arrow ends at 2. Position 1 gives a
  // limit of -1, so nothing moves. The size test stops the scrolling once the remaining rewards
  // fit.
  for (int32_t k = 0; k < iPosition - iSlots + 2 && kShown.size() > static_cast<size_t>(iSlots); ++k) {
    kShown.pop_front();
    --iArrow;
  }
  for (int32_t j = 0; j < iSlots; ++j) {
    XUI::CXUI_Wnd* pkSlot = Control(pkWindow, L"ICN_ITEM" + std::to_wstring(j));
    if (pkSlot == nullptr) continue;
    // Slots beyond the last reward lose their old item data, as the window may have been open
    // already with other contents.
    const bool bItem = !kShown.empty();
    if (bItem) {
      const int32_t iItem = kShown.front();
      pkSlot->SetCustomData(&iItem, sizeof(iItem));
      kShown.pop_front();
    } else {
      pkSlot->ClearCustomData();
    }
    if (XUI::CXUI_Wnd* pkBack = pkSlot->GetControl(L"IMG_BG")) pkBack->VVisible(!bItem);
  }
  const int32_t iArrows = CopiesAcross(pkWindow, L"BLD_ARROW");
  for (int32_t k = 0; k < iArrows; ++k) {
    // Each arrow is set, not just the matching one, so the arrow of an earlier call disappears.
    if (XUI::CXUI_Wnd* pkArrow = Control(pkWindow, L"FRM_ARROW" + std::to_wstring(k))) pkArrow->VVisible(k == iArrow);
  }
  if (XUI::CXUI_Wnd* pkText = Control(pkWindow, L"FRM_TEXT")) {
    Kt::vstring kText(TTW(kNextRewardText));
    kText.Replace(L"#STAGE#", std::to_wstring(GetDefenceResultStage(iStage)));
    pkText->VSetText(kText.str());
  }
}

bool StrategyDefenceResultUI(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  // The default window is activated only when the caller passed none; a window that was given
  // works even without a manager.
  if (pkWindow == nullptr && pkManager != nullptr) pkWindow = pkManager->Activate(L"FRM_DEFENCE_RESULT", false, L"");
  if (pkWindow == nullptr) return false;
  const QdMissionComplete& kScreen = QdMissionComplete::Instance();
  const QdMission_ResultC& kResult = kScreen.GetResult();
  // After the last stage the result itself names the stage. Before that, the manager's stage less
  // one is used, so a defence stage of 6 reads the rewards for 5.
  const int32_t iStage =
      kResult.IsLastStage() ? kResult.GetResultStage() : QdMissionMgr::Instance().GetDefenceStage() - 1;
  std::vector<int32_t> kItems;
  GetStageRewardItems(iStage, kItems);
  std::list<int32_t> kLeft(kItems.begin(), kItems.end());
  const int32_t iSlots = CopiesAcross(pkWindow, L"BLD_BONUS");
  for (int32_t i = 0; i < iSlots; ++i) {
    // kLeft is shared by all slots and FillBonusSlot takes from its front, so the order of this
    // loop is the order of the rewards on screen.
    if (XUI::CXUI_Wnd* pkSlot = Control(pkWindow, L"SFRM_BONUS" + std::to_wstring(i))) FillBonusSlot(*pkSlot, kLeft);
  }
  pkWindow->SetInvalidate(true);
  kScreen.ShowCoinPanel(*pkWindow);
  return true;
}

// A part of the cost that is 0 leaves its control's text as it was.
bool CallMissionRebirthUI(bool bByCoin) {
  QdPilot* pkPilot = QdPilotMan::Get().GetPlayerPilot();
  CUnit* pkPlayer = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkPlayer == nullptr) return false;
  const int32_t iLevel = pkPlayer->GetAbil(1);
  // Without an inventory a coin request falls through to the money window below.
  if (bByCoin && pkPlayer->GetInven() != nullptr) {
    const QdUtilAction_Revive kRevive(QdUtilAction_Revive::ITEM_BY_LEVEL, pkPilot);
    for (const uint8_t byKind : kReviveInventories) {
      if (!kRevive.HasReviveItem(byKind)) continue;
      XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
      // The first inventory kind with a usable revive item settles the answer. An open request
      // window is left alone, and true is returned even if none could be opened.
      if (pkManager != nullptr && pkManager->FindActive(L"SFRM_REBIRTH_REQ_BY_COIN") == nullptr) {
        pkManager->Activate(L"SFRM_REBIRTH_REQ_BY_COIN", false, L"");
      }
      return true;
    }
    CallScript("OnCallStaticCashItemBuy", kCashShopReviveKind, iLevel);
    return false;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Activate(L"SFRM_REBIRTH_REQ", false, L"") : nullptr;
  if (pkWindow == nullptr) return true;
  const int32_t iFlag = 0;
  pkWindow->SetCustomData(&iFlag, sizeof(iFlag));
  if (XUI::CXUI_Wnd* pkColor = pkWindow->GetControl(L"SFRM_COLOR")) pkColor->VSetText(TTW(kRebirthText));
  XUI::CXUI_Wnd* pkGold = pkWindow->GetControl(L"SFRM_GOLD");
  XUI::CXUI_Wnd* apkParts[] = {Control(pkGold, L"FRM_GOLD"), Control(pkGold, L"FRM_SILVER"),
                               Control(pkGold, L"FRM_COPPER")};
  // All three coin controls are needed before the cost is worked out. If one is missing, the
  // function answers true without comparing the player's money.
  if (apkParts[0] == nullptr || apkParts[1] == nullptr || apkParts[2] == nullptr) return true;
  const int32_t iCost = Kt::TSingleton<QdControlDefMgr>::Instance().GetSpendMoneyMgr().GetMoney(kReviveMoneyKind, iLevel);
  const SMoneyParts kCost(iCost);
  const int64_t aiParts[] = {kCost.iGold, kCost.iSilver, kCost.iCopper};
  for (int32_t i = 0; i < 3; ++i) {
    if (aiParts[i] > 0) apkParts[i]->VSetText(std::to_wstring(aiParts[i]));
  }
  // The comparison comes after the window is filled, so a player who cannot pay still sees the
  // cost. The warning names all three coin parts, zeros included, and the amounts are compared in
  // 64 bits.
  if (pkPlayer->GetAbil64(kMoneyAbil) >= static_cast<int64_t>(iCost)) return true;
  AddWarnData(TTW(kTooPoorText) + std::to_wstring(kCost.iGold) + TTW(kGoldText) + std::to_wstring(kCost.iSilver) +
                  TTW(kSilverText) + std::to_wstring(kCost.iCopper) + TTW(kCopperText),
              1, false);
  return false;
}
