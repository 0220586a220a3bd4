/*
 * Runs a recipe window with up to two extras, an insurance item (ExtraA) and a rate-up item
 * (ExtraB), on one shared QdEqItemMixCreator. A recipe enters through UseEqItemMixRecipe or
 * DropEqItemMixRecipe, and RefreshEqItemMixCreatorUI then clears the window and repaints it from
 * the creator. StartEqItemMixing checks recipe, materials and money and starts the gears and bars;
 * repeated calls of UpdateEqItemMixCreatorUI advance them and send the request at the end. The
 * creator holds the recipe, extras and flags, while the controls keep positions and item numbers
 * as custom data, which CallEqItemMixToolTip reads back.
 */
#include "client/features/item_mixing/EqItemMixCreatorWnd.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixBars.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/QdEqItemMixCreator.h"
#include "client/features/item_mixing/SMixMakingDef.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUISound.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

using mixui::Child;
using mixui::Forget;
using mixui::Show;
using mixui::Store;

constexpr const wchar_t* kCreatorId = L"SFRM_ITEM_MIX_CREATOR";
constexpr int32_t kInsurancePlaceholder = 99600130;
constexpr int32_t kRateUpPlaceholder = 98001180;
constexpr uint32_t kShortColour = 0xFFFF4A51;
constexpr uint32_t kEnoughColour = 0xFF88FF27;

QdEqItemMixCreator& Creator() { return Kt::TSingleton<QdEqItemMixCreator>::Instance(); }

// -1 marks a missing builder, which SlotTotal has to tell apart from a builder with no slots.
int32_t BuilderSlots(XUI::CXUI_Wnd* pkWindow, const wchar_t* pwcId) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(Child(pkWindow, pwcId));
  return pkBuilder != nullptr ? pkBuilder->CountX() * pkBuilder->CountY() : -1;
}

// T, the slots of both builders; 0 unless both exist.
int32_t SlotTotal(XUI::CXUI_Wnd* pkWindow) {
  const int32_t iFirst = BuilderSlots(pkWindow, L"BLD_MATERIAL_SLOT1");
  const int32_t iSecond = BuilderSlots(pkWindow, L"BLD_MATERIAL_SLOT2");
  // Testing the sign before adding matters: a missing builder beside one of 4 slots gives 0 and
  // not 3.
  return iFirst < 0 || iSecond < 0 ? 0 : iFirst + iSecond;
}

XUI::CXUI_Wnd* CreatorSlot(XUI::CXUI_Wnd* pkWindow, int32_t i) {
  return Child(pkWindow, (L"FRM_MATERIAL_SLOT" + std::to_wstring(i)).c_str());
}

template <typename Visit>
void ForEachCreatorSlot(XUI::CXUI_Wnd* pkWindow, Visit visit) {
  const int32_t iTotal = SlotTotal(pkWindow);
  for (int32_t i = 0; i < iTotal; ++i) {
    if (XUI::CXUI_Wnd* pkSlot = CreatorSlot(pkWindow, i)) visit(i, pkSlot);
  }
}

bool FillCreatorSlot(XUI::CXUI_Wnd* pkSlot, int32_t iMultiplier, const SMixMaterial& kMaterial) {
  pkSlot->VVisible(!kMaterial.IsEmpty());
  if (kMaterial.IsEmpty()) return true;
  if (kMaterial.iHeld != 0) {
    Store(Child(pkSlot, L"ICN_MATERIAL"), &kMaterial.kPos, sizeof kMaterial.kPos);
  } else {
    // With none held there is no bag position to keep, so the tooltip falls back on the item
    // number stored in ICN_MATERIAL_BAG.
    Forget(Child(pkSlot, L"ICN_MATERIAL"));
  }
  Store(Child(pkSlot, L"ICN_MATERIAL_BAG"), &kMaterial.iItemNo, sizeof kMaterial.iItemNo);
  FitMixName(Child(pkSlot, L"FRM_ITEM_NAME"), MixPlayer::ItemName(kMaterial.iItemNo));
  // With a multiplier of 2 and 3 needed, the need is 6: 4 held reads 4 in the short colour, 9 held
  // reads 6 in the other, as the shown count stops at the need.
  const int32_t iNeed = iMultiplier * kMaterial.iNeeded;
  if (XUI::CXUI_Wnd* pkNeed = Child(pkSlot, L"FRM_CNT_NEED")) pkNeed->VSetText(std::to_wstring(iNeed));
  const bool bEnough = kMaterial.iHeld >= iNeed;
  if (XUI::CXUI_Wnd* pkHave = Child(pkSlot, L"FRM_CNT_HAVE")) {
    pkHave->SetFontColor(bEnough ? kEnoughColour : kShortColour);
    pkHave->VSetText(std::to_wstring(bEnough ? iNeed : kMaterial.iHeld));
  }
  return bEnough;
}

// Consecutive materials alternate between the two builders' halves.
void FillCreatorSlots(XUI::CXUI_Wnd* pkWindow, QdEqItemMixCreator& kCreator) {
  // The two builders are taken to be of equal size. With 8 slots iHalf is 4 and the filling order
  // is 0, 4, 1, 5, 2, 6, 3, 7.
  const int32_t iHalf = SlotTotal(pkWindow) / 2;
  const bool bRecipe = !kCreator.GetRecipe().IsEmpty();
  auto itNext = kCreator.GetMaterials().begin();
  for (int32_t i = 0; i < iHalf; ++i) {
    for (int32_t n = 0; n < 2; ++n) {
      XUI::CXUI_Wnd* pkSlot = CreatorSlot(pkWindow, n * iHalf + i);
      // A missing slot is passed over before a material is taken, so the next slot found shows it.
      if (pkSlot == nullptr) continue;
      SMixMaterial kMaterial;
      if (bRecipe && itNext != kCreator.GetMaterials().end()) kMaterial = (itNext++)->second;
      if (!FillCreatorSlot(pkSlot, kCreator.GetRecipe().iNeeded, kMaterial) || !bRecipe) {
        kCreator.SetLackMaterial(true);
      }
    }
  }
}

// The last result group's first item, whatever its amount.
void FillResultItem(XUI::CXUI_Wnd* pkWindow, int32_t iRecipeNo) {
  XUI::CXUI_Wnd* pkIcon = Child(Child(pkWindow, L"FRM_RESULT_ITEM"), L"ICN_SRC");
  XUI::CXUI_Wnd* pkName = Child(pkWindow, L"FRM_RESULT_ITEM_NAME");
  // Emptied up front, so that the early returns below leave no result of an earlier recipe on
  // show.
  Forget(pkIcon);
  if (pkName != nullptr) pkName->VSetText(std::wstring());
  SMixMakingDef kDef;
  if (!ReadMixMakingDef(MixPlayer::ItemAbil(iRecipeNo, QdIMixBase::kMakingNoAbil), kDef)) return;
  int32_t iShown = 0;
  for (const auto& akGroup : kDef.aakResults) {
    for (const SMixMakingEntry& kEntry : akGroup) {
      if (kEntry.iItemNo <= 0) continue;
      iShown = kEntry.iItemNo;
      // Leaves only the inner loop, so a later group overrides an earlier one: groups 100, 101 and
      // 0, 205 end with 205. A group without a positive number changes nothing.
      break;
    }
  }
  if (MixPlayer::ItemDef(iShown) == nullptr) return;
  Store(pkIcon, &iShown, sizeof iShown);
  if (pkName != nullptr) pkName->VSetText(MixPlayer::ItemName(iShown));
}

void FillExtraFrame(XUI::CXUI_Wnd* pkFrame, const SMixMaterial& kExtra, int32_t iPlaceholder) {
  const bool bRegistered = !kExtra.IsEmpty();
  const int32_t iShown = bRegistered ? kExtra.iItemNo : iPlaceholder;
  Store(Child(pkFrame, L"ICN_RATEUP_BAG"), &iShown, sizeof iShown);
  // The buttons keep the state ClearExtraFrame gave them, so that function has to run before this
  // one.
  if (!bRegistered) return;
  Store(Child(pkFrame, L"ICN_RATEUP"), &kExtra.kPos, sizeof kExtra.kPos);
  Show(Child(pkFrame, L"BTN_DEREG"), true);
  Show(Child(pkFrame, L"BTN_REG"), false);
}

void ClearExtraFrame(XUI::CXUI_Wnd* pkFrame) {
  Forget(Child(pkFrame, L"ICN_RATEUP_BAG"));
  Forget(Child(pkFrame, L"ICN_RATEUP"));
  Show(Child(pkFrame, L"BTN_DEREG"), false);
  Show(Child(pkFrame, L"BTN_REG"), true);
}

int32_t CreatorStartRefusal(const QdEqItemMixCreator& kCreator) {
  // The first failed test decides the message, and money equal to the cost passes. -1, for no
  // player unit, stops the start without a message.
  if (kCreator.GetRecipe().IsEmpty()) return 50707;
  if (kCreator.IsLackMaterial()) return 50708;
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit == nullptr) return -1;
  return pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < kCreator.GetCost() ? 403078 : 0;
}

// Tests the same flag and money as the start does, so the image is not blinked while either would
// refuse it.
void BlinkWhenMixable(XUI::CXUI_Wnd* pkImage, const QdEqItemMixCreator& kCreator) {
  const CUnit* pkUnit = MixPlayer::Unit();
  if (kCreator.IsLackMaterial() || pkUnit == nullptr || pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < kCreator.GetCost()) {
    return;
  }
  BlinkMixImage(pkImage, EBlinkStep::FromKeptTime);
}

}  // namespace

void UseEqItemMixRecipe(const SItemPos& kPos) {
  // The creator is not reset here; DropEqItemMixRecipe does that first to begin anew.
  if (Creator().SetSourceByPos(kPos)) RefreshEqItemMixCreatorUI();
}

void DropEqItemMixRecipe(const SItemPos& kPos) {
  Creator().Reset();
  UseEqItemMixRecipe(kPos);
}

void RefreshEqItemMixCreatorUI() {
  QdEqItemMixCreator& kCreator = Creator();
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kCreatorId, false, L"");
  if (pkWindow == nullptr) {
    kCreator.Reset();
    return;
  }
  // Needed before the fills, which set only what is present and leave the rest as found.
  ClearEqItemMixCreatorUI(pkWindow);
  Store(Child(pkWindow, L"ICN_RECIPE"), &kCreator.GetRecipe().kPos, sizeof(SItemPos));
  FillResultItem(pkWindow, kCreator.GetRecipe().iItemNo);
  FillExtraFrame(Child(pkWindow, L"FRM_INSURANCE_SCROLL"), kCreator.ExtraA(), kInsurancePlaceholder);
  Show(Child(pkWindow, L"IMG_INSURANCE_RECIPE"), !kCreator.ExtraA().IsEmpty());
  FillExtraFrame(Child(pkWindow, L"FRM_RATE_UP_SCROLL"), kCreator.ExtraB(), kRateUpPlaceholder);
  FillCreatorSlots(pkWindow, kCreator);
  if (XUI::CXUI_Wnd* pkNotice = Child(pkWindow, L"SFRM_NOTICE")) {
    pkNotice->VSetText(TTW(65) + L" " + TTW(401111) + L" : " + MakeMoneyText(kCreator.GetCost(), true, true));
  }
  // With the last recipe used up there is nothing left to mix, so the mix is ended and the window
  // closed.
  if (kCreator.GetRecipe().iHeld == 0) {
    kCreator.SetMixing(false);
    pkWindow->VClose();
  }
}

void ClearEqItemMixCreatorUI(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) return;
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  Forget(Child(pkBackground, L"IMG_GEAR_L"));
  Forget(Child(pkBackground, L"IMG_GEAR_R"));
  Forget(Child(pkWindow, L"ICN_RECIPE"));
  ClearExtraFrame(Child(pkWindow, L"FRM_INSURANCE_SCROLL"));
  ClearExtraFrame(Child(pkWindow, L"FRM_RATE_UP_SCROLL"));
  Show(Child(pkWindow, L"IMG_INSURANCE_RECIPE"), false);
  ForEachCreatorSlot(pkWindow, [](int32_t, XUI::CXUI_Wnd* pkSlot) {
    // The empty material makes this return before the 0 is used. It does not touch the slot's bar,
    // which is therefore reset separately.
    FillCreatorSlot(pkSlot, 0, SMixMaterial());
    ResetMixBar(Child(pkSlot, L"IMG_SUBPROG"));
  });
  ResetMixBar(Child(pkWindow, L"IMG_MAIN_PROGBAR"));
  Forget(Child(Child(pkWindow, L"FRM_RESULT_ITEM"), L"ICN_SRC"));
  if (XUI::CXUI_Wnd* pkName = Child(pkWindow, L"FRM_RESULT_ITEM_NAME")) pkName->VSetText(std::wstring());
  if (XUI::CXUI_Wnd* pkMix = Child(pkWindow, L"BTN_MIX")) pkMix->SetEnable(true);
}

void RebuildEqItemMixCreator() {
  QdEqItemMixCreator& kCreator = Creator();
  // The recipe number and the two extras must be read before Reset. The recipe is then looked up
  // by item number, since its old bag position may no longer hold it.
  const int32_t iRecipeNo = kCreator.GetRecipe().iItemNo;
  const bool bInsurance = !kCreator.ExtraA().IsEmpty();
  const bool bRateUp = !kCreator.ExtraB().IsEmpty();
  kCreator.Reset();
  kCreator.SetSourceByItemNo(iRecipeNo);
  if (bInsurance) kCreator.FindExtraA(false);
  if (bRateUp) kCreator.FindExtraB(false);
  RefreshEqItemMixCreatorUI();
}

void StartEqItemMixing(XUI::CXUI_Wnd* pkWindow) {
  QdEqItemMixCreator& kCreator = Creator();
  const int32_t iRefusal = CreatorStartRefusal(kCreator);
  if (iRefusal > 0) CallScript("CommonMsgBoxByTextTable", iRefusal, 1);
  if (iRefusal != 0 || pkWindow == nullptr) return;
  const float fNow = RuntimeGlobals::GetAccumTime();
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  StartMixGear(Child(pkBackground, L"IMG_GEAR_L"), fNow);
  StartMixGear(Child(pkBackground, L"IMG_GEAR_R"), fNow);
  StartMixBar(Child(pkWindow, L"IMG_MAIN_PROGBAR"), kMixSeconds, fNow);
  // The remainder keeps the index from 0 to 3, so slot 6 starts with the same value as slot 2.
  ForEachCreatorSlot(pkWindow, [fNow](int32_t i, XUI::CXUI_Wnd* pkSlot) { StartMixSubBar(Child(pkSlot, L"IMG_SUBPROG"), fNow, i % 4); });
  if (XUI::CXUI_Wnd* pkMix = Child(pkWindow, L"BTN_MIX")) pkMix->SetEnable(false);
  kCreator.SetMixing(true);
  PlayUISound(L"Item_Mix_Mixing");
}

void UpdateEqItemMixCreatorUI(XUI::CXUI_Wnd* pkWindow) {
  QdEqItemMixCreator& kCreator = Creator();
  if (pkWindow == nullptr) return;
  BlinkWhenMixable(Child(pkWindow, L"IMG_MIX"), kCreator);
  if (!kCreator.IsMixing()) return;
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  AdvanceMixGear(Child(pkBackground, L"IMG_GEAR_L"));
  AdvanceMixGear(Child(pkBackground, L"IMG_GEAR_R"));
  ForEachCreatorSlot(pkWindow, [](int32_t, XUI::CXUI_Wnd* pkSlot) { AdvanceMixBar(Child(pkSlot, L"IMG_SUBPROG")); });
  XUI::CXUI_Wnd* pkMainBar = Child(pkWindow, L"IMG_MAIN_PROGBAR");
  if (!AdvanceMixBar(pkMainBar) && !IsMixBarFull(pkMainBar)) return;
  // The request goes first because the refresh resets the creator when it gets no window.
  // SetMixing(false) then keeps a later call from sending again.
  kCreator.SendMixRequest();
  ClearEqItemMixCreatorUI(pkWindow);
  RefreshEqItemMixCreatorUI();
  kCreator.SetMixing(false);
}

void StopEqItemMixing() {
  Creator().SetMixing(false);
  // Of the two extras only the rate-up item is dropped here; the insurance item is left
  // registered.
  Creator().ExtraB().Clear();
  QdUISound::StopSoundByIDScript("Item_Mix_Mixing");
}

void UpdateEqItemMixExtra(XUI::CXUI_Wnd* pkButton, bool bInsurance) {
  QdEqItemMixCreator& kCreator = Creator();
  if (kCreator.IsMixing()) {
    AddWarnDataTT(50714, false);
    return;
  }
  // A null button gives a null frame and so no icon, which ends the call before pkButton is used
  // below.
  XUI::CXUI_Wnd* pkFrame = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* pkIcon = Child(pkFrame, L"ICN_RATEUP");
  if (pkIcon == nullptr) return;
  const bool bRegister = pkButton->ID() == L"BTN_REG";
  XUI::CXUI_Wnd* pkOther = Child(pkFrame, bRegister ? L"BTN_DEREG" : L"BTN_REG");
  if (pkOther == nullptr) return;
  // A reference into the creator, so the position read after a successful search is the one the
  // creator now holds.
  SMixMaterial& kExtra = bInsurance ? kCreator.ExtraA() : kCreator.ExtraB();
  if (bRegister) {
    // A failed search leaves the two buttons as they were, so registering stays on offer.
    if (!(bInsurance ? kCreator.FindExtraA(true) : kCreator.FindExtraB(true))) {
      pkIcon->ClearCustomData();
      return;
    }
    pkIcon->SetCustomData(&kExtra.kPos, sizeof kExtra.kPos);
  } else {
    kExtra.Clear();
    pkIcon->ClearCustomData();
  }
  pkButton->VVisible(false);
  pkOther->VVisible(true);
  if (bInsurance) Show(Child(pkFrame->Parent(), L"IMG_INSURANCE_RECIPE"), !kCreator.ExtraA().IsEmpty());
}

void CallEqItemMixToolTip(XUI::CXUI_Wnd* pkIcon) {
  if (pkIcon == nullptr) return;
  const POINT3INT kMouse = XUI::Globals().mousePos;
  const POINT2 kAt(kMouse.x + 3, kMouse.y + 3);
  SItemPos kPos;
  QdBase_Item kItem;
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkIcon->CopyCustomDataTo(&kPos, sizeof kPos) && kPos != SItemPos() && pkInven != nullptr &&
      pkInven->GetItem(kPos, kItem) == 0 && kItem.ItemNo() != 0) {
    UIScriptServices().ShowItemToolTip(kPos, kAt);
    return;
  }
  // No item could be read through a stored position, so it is dropped and the tooltip comes from
  // the partner control named with _BAG, such as ICN_MATERIAL_BAG for ICN_MATERIAL.
  pkIcon->ClearCustomData();
  int32_t iItemNo = 0;
  XUI::CXUI_Wnd* pkBag = Child(pkIcon->Parent(), (pkIcon->ID() + L"_BAG").c_str());
  if (pkBag != nullptr && pkBag->CopyCustomDataTo(&iItemNo, sizeof iItemNo)) {
    UIScriptServices().ShowSimpleItemToolTip(iItemNo, kAt);
  }
}
