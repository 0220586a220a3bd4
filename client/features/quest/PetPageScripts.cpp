/*
 * Fills the character window's pet page for the Lua scripts and for the icon logic. The functions
 * take the page from the script or look it up under "CharInfo", read the pet-slot item or the
 * summoned pet unit, and write to the page's controls. Item and unit are separate sources: the
 * item exists without a summoned pet, so each function decides what a missing unit means. No state
 * is kept here, and a missing window or control ends the work quietly.
 */
#include "client/features/quest/PetPageScripts.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/quest/MyPetInfo.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPet.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace PetPageScripts {
namespace {

constexpr int32_t kDeadPetText = 354;
constexpr uint32_t kDeadTextFont = 0x10;
constexpr int32_t kStatusToolTipText = 360;
constexpr int32_t kCaptionTextOffset = 126;
constexpr int kSkillIcons = petskill::kSlots;

XUI::CXUI_Wnd* OpenPetPage() {
  XUI::CXUI_Wnd* pkCharInfo = XUI::CXUI_Manager::Instance().FindOpen(L"CharInfo");
  return pkCharInfo != nullptr ? pkCharInfo->GetControl(L"FRM_PET_INFO") : nullptr;
}

// The pet record of the player's pet-slot item.
bool PetSlotInfo(QdBase_Item& kItem, QdItem_PetInfo*& pkInfo) {
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  // GetPetSlotItem returns 0 on success, so the pet information is asked for only from an item
  // that was really filled in.
  return pkPlayer != nullptr && pkPlayer->GetInven()->GetPetSlotItem(kItem) == 0 && kItem.GetExtInfo(pkInfo) &&
         pkInfo != nullptr;
}

void EnableTurnButtons(XUI::CXUI_Wnd& kPage, bool bEnable) {
  for (const wchar_t* pcId : {L"BTN_TURN_LEFT", L"BTN_TURN_RIGHT"}) {
    if (XUI::CXUI_Wnd* pkButton = kPage.GetControl(pcId)) pkButton->SetEnable(bEnable);
  }
}

}  // namespace

// Three cases are told apart: a pet whose use time is over, a living pet that is not summoned, and
// a summoned one. The first is decided from the item alone, before the unit is looked at, because
// a dead pet needs no unit to be shown as such.
void DrawTextToPetState(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkPage = kWindow.IsNil() ? OpenPetPage() : kWindow.GetWnd();
  XUI::CXUI_Wnd* pkState = pkPage != nullptr ? pkPage->GetControl(L"FRM_STATE") : nullptr;
  XUI::CXUI_Wnd* pkDie = pkPage != nullptr ? pkPage->GetControl(L"FRM_DIE") : nullptr;
  QdBase_Item kItem;
  QdItem_PetInfo* pkInfo = nullptr;
  if (pkState == nullptr || pkDie == nullptr || !PetSlotInfo(kItem, pkInfo)) return;
  if (kItem.IsUseTimeOver()) {
    pkState->VSetText(FormatTTW(kDeadPetText, 1024, pkInfo->GetName().c_str()));
    // Half the control's width puts the text's anchor in the middle: a width of 200 gives x 100.
    pkState->SetTextPos(POINT2{pkState->VGetSize().x / 2, 5});
    // The flag is added to those already set, so the control's other font flags stay.
    pkState->SetFontFlag(pkState->FontFlags() | kDeadTextFont);
    pkDie->VVisible(true);
    EnableTurnButtons(*pkPage, false);
    return;
  }
  // A living pet that is not summoned leaves the page as it stands.
  if (UIScriptServices().PetUnit() == nullptr) return;
  // The buttons are enabled only on the change away from the dead state; at other times their
  // state is left alone.
  if (pkDie->VIsVisible()) {
    pkDie->VVisible(false);
    EnableTurnButtons(*pkPage, true);
  }
  pkState->VSetText(std::wstring());
}

void DrawPetCostumeSlotLabel(bool bFilled, int32_t iSlot) {
  // Each slot's caption control (index, and "2_" beside the second row)
  // and the first of its texts.
  struct SCaption {
    int32_t iSlot;
    int32_t iIndex;
    int32_t iTextBase;
  };
  static constexpr SCaption kCaptions[] = {{23, 0, 0},     {24, 1, 1},     {20, 2, 2},     {0, 3, 3},
                                           {6, 0, 69880},  {8, 1, 69882},  {9, 2, 69883},  {10, 3, 69884}};
  // A slot that is not in the table keeps these defaults, index 0 and text base 0, which are also
  // the values of slot 23.
  SCaption kCaption{iSlot, 0, 0};
  for (const SCaption& kEntry : kCaptions) {
    if (kEntry.iSlot == iSlot) kCaption = kEntry;
  }
  XUI::CXUI_Wnd* pkCharInfo = XUI::CXUI_Manager::Instance().FindActive(L"CharInfo");
  XUI::CXUI_Wnd* pkPage = pkCharInfo != nullptr ? pkCharInfo->GetControl(L"FRM_PET_INFO") : nullptr;
  if (pkPage == nullptr) return;
  // Text bases above 3 mark the second row. Slot 9 has index 2 and base 69883, so it gets
  // "IMG_COSTUM_ICON_BG2_2" and text 70009; slot 20, with index 2 and base 2, gets
  // "IMG_COSTUM_ICON_BG2" and text 128.
  const std::wstring kId = std::wstring(L"IMG_COSTUM_ICON_BG") + (kCaption.iTextBase > 3 ? L"2_" : L"") +
                           std::to_wstring(kCaption.iIndex);
  XUI::CXUI_Wnd* pkBack = pkPage->GetControl(kId);
  if (pkBack == nullptr) return;
  XUI::CXUI_Wnd* pkCaption = pkBack->GetControl(L"IMG_COSTUM");
  // A background without a caption control of its own carries the text itself.
  if (pkCaption == nullptr) pkCaption = pkBack;
  pkCaption->VSetText(bFilled ? std::wstring() : TTW(kCaption.iTextBase + kCaptionTextOffset));
}

void CallPetStatusToolTip(int32_t iKind, lwPoint2 kPoint) {
  const auto* pkPet = dynamic_cast<const QdPet*>(UIScriptServices().PetUnit());
  // The cast of a null unit is null too, so this one test covers both no pet and a unit of another
  // class.
  if (iKind != 0 || pkPet == nullptr) return;
  const uint8_t byType = pkPet->GetPetType();
  if (byType == 1 || byType == 2) CallToolTipText(0, TTW(kStatusToolTipText), kPoint(), nullptr, 0, nullptr);
}

void UI_RefreshPetSkillUI(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkPage = kWindow.GetWnd();
  if (pkPage == nullptr) return;
  CUnit* pkPetUnit = UIScriptServices().PetUnit();
  const auto* pkPet = dynamic_cast<const QdControlUnit*>(pkPetUnit);
  // A unit that is there but is no QdControlUnit ends the refresh, while no unit at all goes on:
  // the icons are then drawn from the item alone and shown locked.
  if (pkPetUnit != nullptr && pkPet == nullptr) return;
  QdItem_PetInfo kInfo;
  QdClassPetDef kDef;
  const QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  if (!MyPetInfo::CopyMyPetItemInfo(kInfo)) return;
  const SClassKey& kKey = kInfo.GetClassKey();
  // The class definition is looked up by the item's class key; the row of its skill set is then
  // chosen by the pet's ability 1.
  if (!kDefs.GetClassPetDefMgr().GetDef(kKey.iClass, kKey.nLv, kDef)) return;
  const tagTblDefTable005Elem* pkRow =
      petskill::FindRow(kDef.GetSkillSetNo(), static_cast<int16_t>(kInfo.GetAbil(1)));
  XUI::CXUI_Wnd* pkSkills = pkPage->GetControl(L"FRM_SKILL");
  if (pkRow == nullptr || pkSkills == nullptr) return;
  bool bLocked = true;
  for (int i = 0; i < kSkillIcons; ++i) {
    const int32_t iSkill = petskill::SlotSkill(*pkRow, i);
    const CSkillDef* pkSkill = iSkill > 0 ? kDefs.GetSkillDefMgr().GetDef(iSkill) : nullptr;
    int32_t iIcon = 0;
    if (pkSkill != nullptr) {
      iIcon = pkSkill->GetResNo();
      bLocked = pkPet == nullptr || !pkPet->GetMySkill().IsExist(iSkill, false);
    }
    if (XUI::CXUI_Wnd* pkIcon = pkSkills->GetControl(L"ICN_SKILL" + std::to_wstring(i))) {
      // The script is called for a slot without a skill as well, with icon 0, so that an icon of
      // an earlier pet does not stay behind.
      CallScript("UI_RefreshSkillIconPet", lwUIWnd(pkIcon), iSkill, iIcon, bLocked);
    }
  }
}

void SetPetIdleBalloon(bool bHide, int32_t iCell) {
  XUI::CXUI_Wnd* pkPage = OpenPetPage();
  XUI::CXUI_Wnd* pkBalloon = pkPage != nullptr && pkPage->VIsVisible() ? pkPage->GetControl(L"IMG_BALLOON") : nullptr;
  if (pkBalloon == nullptr) return;
  // The cell is set before the balloon becomes visible, so it does not appear with its former
  // picture. When hiding, the cell is not used.
  if (!bHide) pkBalloon->SetUVIndex(iCell);
  pkBalloon->VVisible(!bHide);
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "DrawTextToPetState", &DrawTextToPetState);
  lua_tinker::def(L, "UI_RefreshPetSkillUI", &UI_RefreshPetSkillUI);
  lua_tinker::def(L, "ShowBalloonToIdleActionChange", +[](int32_t iCell) { SetPetIdleBalloon(false, iCell); });
  lua_tinker::def(L, "HideBalloonToIdleActionChange", +[]() { SetPetIdleBalloon(true, 1); });
  // The twinkle of the page's buttons is the layout's own.
  lua_tinker::def(L, "CallPetStatusToolTip", &CallPetStatusToolTip);
  // An empty function keeps the name callable: a script that calls a name Lua does not know would
  // stop with an error.
  lua_tinker::def(L, "TickTwinkleBtn", +[]() {});
}

}  // namespace PetPageScripts
