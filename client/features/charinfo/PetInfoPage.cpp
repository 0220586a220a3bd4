/*
 * Fills the pet page from the pet's unit when it has one, otherwise from the record of the item in
 * the local player's pet slot. Both ways gather an SPetFields and pass it to FillCommonFields; the
 * ability panel and the skill tab are filled only from a unit. The cover over the page is found
 * through the own character window, not through the page handed in, and is hidden at the start of
 * each FillPetInfo. Use time and colour change come from the pet slot item in either case.
 */
#include "client/features/charinfo/PetInfoPage.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/quest/PetPageScripts.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPet.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace charinfo {
namespace {

constexpr uint8_t kPlainPet = 0;
constexpr uint8_t kRidingPet = 2;
constexpr int32_t kFullTiredness = 100;
constexpr int64_t kSecondsPerHour = 3600;
// Grounds where a pet cannot be summoned.
constexpr int32_t kNoPetSummonGround = 8226;
constexpr int32_t kPetSkillIcons = 18;

// What the page shows of a pet, from its unit or from its item's record.
struct SPetFields {
  uint8_t type = kPlainPet;
  int32_t level = 0;
  std::wstring name;
  int32_t tiredMax = 0;
  int32_t tired = 0;
  // Borrowed: it points to a local of the filling function and is valid only until that returns.
  // Null leaves the type text as it was.
  const QdClassPetDef* def = nullptr;
};

void SetText(XUI::CXUI_Wnd& page, const wchar_t* id, const std::wstring& text) {
  if (XUI::CXUI_Wnd* control = page.GetControl(id)) control->VSetText(text);
}

void Show(XUI::CXUI_Wnd& page, const wchar_t* id, bool shown) {
  if (XUI::CXUI_Wnd* control = page.GetControl(id)) control->VVisible(shown);
}

// Reads the local player's pet slot and takes no GUID, so the item is that slot's whichever pet
// the page was asked to show.
bool PlayerPetItem(QdBase_Item& item) {
  CUnit* player = PlayerUnit();
  return player != nullptr && player->GetInven()->GetPetSlotItem(item) == Kt::S_OK;
}

// Types other than 0 and 2 always may change colour. Those two need an item whose definition has a
// nonzero ability 4070, so without an item the answer is no.
bool ColourChangeAllowed(uint8_t type, const QdBase_Item* item) {
  if (type != kPlainPet && type != kRidingPet) return true;
  const CItemDef* def =
      item != nullptr ? Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item->ItemNo()) : nullptr;
  return def != nullptr && def->GetAbil(4070) != 0;
}

std::wstring UseTimeText() {
  QdBase_Item item;
  if (!PlayerPetItem(item)) return TTW(179);
  const int64_t left = item.GetUseTimeLeft();
  if (left > 0) {
    // Whole hours, rounded down: 100000 seconds are 27 hours, shown as 1 day and 3 hours. Less
    // than an hour shows as 0 and 0.
    const int64_t hours = left / kSecondsPerHour;
    return FormatTTWOrEmpty(122, 260, static_cast<int32_t>(hours / 24), static_cast<int32_t>(hours % 24));
  }
  // With no time left, a set expiry time gives the same text as a missing item; an expiry time of
  // 0 gives text 178.
  return TTW(item.GetUseExpireTime() != 0 ? 179 : 178);
}

void FillCommonFields(XUI::CXUI_Wnd& page, const SPetFields& pet) {
  Show(page, L"IMG_BALLOON", false);
  QdBase_Item item;
  const bool hasItem = PlayerPetItem(item);
  if (XUI::CXUI_Wnd* button = page.GetControl(L"BTN_COLOR_CHANGE")) {
    button->SetEnable(ColourChangeAllowed(pet.type, hasItem ? &item : nullptr));
  }
  const bool riding = pet.type == kRidingPet;
  Show(page, L"FRM_TIRED_TEXT", !riding);
  SetText(page, L"FRM_TIRED_TEXT", pet.type == kPlainPet ? std::wstring() : TTW(7509));
  if (auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(page.GetControl(L"BAR_TIRED"))) {
    bar->VVisible(!riding);
    // A plain pet has no tiredness of its own here, so its bar stands full at 100 of 100 with no
    // text beside it. A riding pet hides both bar and text.
    bar->SetMax(pet.type == kPlainPet ? kFullTiredness : pet.tiredMax);
    bar->SetNow(pet.type == kPlainPet ? kFullTiredness : pet.tired);
  }
  SetText(page, L"SFRM_NAME_SHADOW", pet.name);
  SetText(page, L"SFRM_USE_SHADOW", UseTimeText());
  SetText(page, L"FRM_LV_TEXT", FormatTTWOrEmpty(5013, 29, pet.level));
  if (pet.def != nullptr) {
    const wchar_t* kind = nullptr;
    // The && matters: kind is read only after GetDefString has run and succeeded. Otherwise the
    // text is emptied.
    SetText(page, L"SFRM_TYPE_SHADOW",
            GetDefString(pet.def->GetAbil(2030), kind) && kind != nullptr ? std::wstring(kind) : std::wstring());
  }
}

// A value row's value: no text and no ability behind it.
void ClearValue(XUI::CXUI_Wnd* row, const wchar_t* valueId) {
  XUI::CXUI_Wnd* value = row != nullptr ? row->GetControl(valueId) : nullptr;
  if (value == nullptr) return;
  value->VSetText(std::wstring());
  value->ClearCustomData();
}

void StoreGuid(XUI::CXUI_Wnd& page, const Kt::GUID& pet) { page.SetCustomData(&pet, sizeof pet); }

// An option of 0 counts as not set and becomes group 100. The value is passed on as it is, without
// the subtraction of one that the character page makes.
void FillPanel(XUI::CXUI_Wnd& page) {
  int32_t group = lwConfig_GetValue("CHARINFO", "PETINFO_LEFT");
  if (group == 0) group = 100;
  SetCharAbilInfo(page.GetControl(L"FRM_INFO"), group, "L", true);
}

// Null when the own character window isn't active, so each caller has to check.
XUI::CXUI_Wnd* PetCover() {
  XUI::CXUI_Wnd* charInfo = XUI::CXUI_Manager::Instance().FindActive(L"CharInfo");
  XUI::CXUI_Wnd* page = charInfo != nullptr ? charInfo->GetControl(L"FRM_PET_INFO") : nullptr;
  return page != nullptr ? page->GetControl(L"FRM_NOT_EXIST_PET_COVER") : nullptr;
}

void ShowCover(XUI::CXUI_Wnd& cover, bool show, int32_t textNo) {
  cover.VVisible(show);
  cover.VSetText(TTW(textNo));
}

}  // namespace

XUI::CXUI_Wnd* ShowPetCover(bool show) {
  XUI::CXUI_Wnd* cover = PetCover();
  if (cover != nullptr) ShowCover(*cover, show, 146);
  return cover;
}

XUI::CXUI_Wnd* UpdatePetCover(const QdBase_Item& item) {
  XUI::CXUI_Wnd* cover = PetCover();
  if (cover == nullptr) return nullptr;
  float worldTime = 0.0f;
  // One shared bit with the mask is enough to forbid summoning: the mask is 8192 + 32 + 2. A
  // missing world time counts the same, and the item is then not looked at.
  if (!UIScriptServices().WorldTime(worldTime) || (UIScriptServices().GroundAttr() & kNoPetSummonGround) != 0) {
    ShowCover(*cover, true, 149);
    return cover;
  }
  // An item without expiry or with time left shows the cover; an expired one hides it. The text is
  // set in both cases.
  ShowCover(*cover, item.GetUseExpireTime() == 0 || item.GetUseTimeLeft() > 0, 146);
  return cover;
}

void RefreshPetSkillIcons(XUI::CXUI_Wnd* page) {
  PetPageScripts::UI_RefreshPetSkillUI(lwUIWnd(page));
}

// The value control is called FRM_VALUE in the left rows and SFRM_VALUE in the right ones, hence
// two loops. A missing row or icon is skipped.
void ClearPetInfoWindow(XUI::CXUI_Wnd* page) {
  XUI::CXUI_Wnd* info = page != nullptr ? page->GetControl(L"FRM_INFO") : nullptr;
  if (info != nullptr) {
    for (int32_t i = 0; i < 4; ++i) ClearValue(info->GetControl(L"FRM_INFO_L" + std::to_wstring(i)), L"FRM_VALUE");
    for (int32_t i = 0; i < 2; ++i) ClearValue(info->GetControl(L"FRM_INFO_R" + std::to_wstring(i)), L"SFRM_VALUE");
  }
  XUI::CXUI_Wnd* skills = page != nullptr ? page->GetControl(L"FRM_SKILL") : nullptr;
  if (skills == nullptr) return;
  // No skill, no icon, not locked.
  for (int32_t i = 0; i < kPetSkillIcons; ++i) {
    if (XUI::CXUI_Wnd* icon = skills->GetControl(L"ICN_SKILL" + std::to_wstring(i))) {
      CallScript("UI_RefreshSkillIconPet", lwUIWnd(icon), 0, 0, false);
    }
  }
}

void ResetPetActorView(const Kt::GUID& pet) {
  QdMyActorViewMgr& views = QdMyActorViewMgr::Instance();
  // The old actor goes first, so that the view is built from the pet passed in and not from the
  // one shown before.
  views.DeleteActor("PetActor");
  views.UpdatePetView("PetActor", pet);
  PetPageScripts::DrawTextToPetState(lwUIWnd());
}

void FillPetInfo(XUI::CXUI_Wnd* page, const Kt::GUID& pet) {
  if (page == nullptr) return;
  StoreGuid(*page, pet);
  ShowPetCover(false);
  CUnit* unit = FindUnit(pet);
  if (unit == nullptr) {
    QdBase_Item item;
    // UpdatePetCover decides whether the cover is visible; its text is then replaced by 149
    // whatever was chosen there. If the item gives no usable record, the cover is shown with text
    // 146.
    if (FillPetInfoFromItem(page, pet) && PlayerPetItem(item)) {
      if (XUI::CXUI_Wnd* cover = UpdatePetCover(item)) cover->VSetText(TTW(149));
    } else {
      ShowPetCover(true);
    }
    // Comes last because FillPetInfoFromItem refreshes the skill icons; cleared earlier, they
    // could be filled again.
    ClearPetInfoWindow(page);
    return;
  }
  const auto* petUnit = dynamic_cast<const QdPet*>(unit);
  // A unit that isn't a pet leaves the page as it was, apart from the stored GUID and the hidden
  // cover.
  if (petUnit == nullptr) return;
  SPetFields fields;
  fields.type = petUnit->GetPetType();
  fields.tiredMax = unit->GetAbil(7023);
  fields.tired = unit->GetAbil(105);
  fields.name = unit->GetName();
  fields.level = unit->GetAbil(1);
  // Declared at this level because fields.def points to it until FillCommonFields has read it.
  QdClassPetDef def;
  const QdClassPetDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr();
  if (defs.GetDef(unit->GetAbil(2), static_cast<int16_t>(unit->GetAbil(1)), def)) fields.def = &def;
  FillCommonFields(*page, fields);
  if (auto* skill = dynamic_cast<XUI::CXUI_CheckButton*>(page->GetControl(L"CBTN_SKILL"))) {
    skill->VVisible(fields.type != kPlainPet);
    // A checked skill button is left alone, so a refresh doesn't call the tab script while the
    // skills are chosen.
    if (!skill->GetCheckState()) CallScript("UI_PetInfoTab", lwUIWnd(skill), 0);
  }
  FillPanel(*page);
  RefreshPetSkillIcons(page);
}

// The GUID is only stored; the data are those of the pet slot's item. Type and tiredness limit
// come from the class definition for the record's class and level, while current tiredness and
// name come from the record. On false no field of the page has been changed.
bool FillPetInfoFromItem(XUI::CXUI_Wnd* page, const Kt::GUID& pet) {
  if (page == nullptr) return false;
  StoreGuid(*page, pet);
  QdBase_Item item;
  QdItem_PetInfo* record = nullptr;
  if (!PlayerPetItem(item) || !item.GetExtInfo(record) || record == nullptr) return false;
  QdClassPetDef def;
  const SClassKey& key = record->GetClassKey();
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr().GetDef(key.iClass, key.nLv, def)) return false;
  SPetFields fields;
  fields.type = def.GetPetType();
  fields.tiredMax = def.GetAbil(7023);
  fields.tired = record->GetAbil(105);
  fields.name = record->GetName();
  fields.level = key.nLv;
  fields.def = &def;
  FillCommonFields(*page, fields);
  RefreshPetSkillIcons(page);
  PetPageScripts::DrawTextToPetState(lwUIWnd(page));
  return true;
}

// Differs from FillPetInfo when there is no unit: the cover and the panel rows stay untouched, and
// the result tells whether the item could fill the page.
bool FillPetInfoPanel(XUI::CXUI_Wnd* page, const Kt::GUID& pet) {
  if (page == nullptr) return false;
  if (FindUnit(pet) == nullptr) return FillPetInfoFromItem(page, pet);
  FillPetInfo(page, pet);
  return true;
}

bool IsRidingPet() {
  CUnit* player = PlayerUnit();
  Kt::GUID pet;
  if (player == nullptr || player->GetInven()->GetPetSlotGuid(pet) != Kt::S_OK) return false;
  // A pet that lies in the slot but has no unit makes the cast give null, so it doesn't count as a
  // riding pet.
  const auto* unit = dynamic_cast<const QdPet*>(FindUnit(pet));
  return unit != nullptr && unit->IsUnitType(UT_PET) && unit->GetPetType() == kRidingPet;
}

}  // namespace charinfo
