/*
 * Fills the combo list and the combo notice from the skill tree's basic combo table. CallComboUI
 * clears the list, reads the player's weapon, class and level, and adds an item per combo id;
 * SetComboAlramUI draws one combo straight into the window it is given. Both end in ShowCombo,
 * which sets the limit text, the stars and the steps, passing bAvailable down to choose between
 * colour and grey. Controls are found by name, and the helpers return quietly when one is missing.
 */
#include "client/features/skillset/ComboList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/actor/QdActor.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/UITextBuilders.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefResRow.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kStars = 5;
constexpr int32_t kSteps = 6;
// The start type for which the start picture is shown.
constexpr int32_t kDashStart = 2;
constexpr int32_t kZKey = 1044;
constexpr int32_t kXKey = 1045;
constexpr uint16_t kClassGroupAbil = 4009;
// Moves a class limit into the upper bits of the 64-bit mask; ShowComboLimitText decides when.
constexpr int32_t kClassLimitShift = 50;

// By key (X, Z) and direction (none, left, right, up, down); the charged
// plain key apart.
const wchar_t* const kKeyImages[2][5] = {
    {L"IMG_KEY_X", L"IMG_KEY_X_LEFT", L"IMG_KEY_X_RIGHT", L"IMG_KEY_X_UP", L"IMG_KEY_X_DOWN"},
    {L"IMG_KEY_Z", L"IMG_KEY_Z_LEFT", L"IMG_KEY_Z_RIGHT", L"IMG_KEY_Z_UP", L"IMG_KEY_Z_DOWN"},
};
// Same key order as the table above, X then Z, because one index serves both.
const wchar_t* const kChargeImages[2] = {L"IMG_KEY_X_CHARGE", L"IMG_KEY_Z_CHARGE"};

const QdBasicComboTable& Combos() { return g_kSkillTree.GetBasicCombo(); }

// Puts n into a control name: IMG_STAR#NUM# with 3 becomes IMG_STAR3.
std::wstring Numbered(const wchar_t* pwcName, int32_t n) { return Kt::vstring(pwcName).Replace(L"#NUM#", n).str(); }

// The existing combo ids of the weapon above 0, in ascending order.
std::vector<int32_t> ComboIds(int32_t iWeaponType) {
  std::vector<int32_t> kIds;
  QdBasicComboTable::CONT_COMBO kCombos;
  // A weapon without a combo list gives no ids, and the window's list stays empty.
  if (!Combos().FindComboList(iWeaponType, kCombos)) return kIds;
  for (const SBasicCombo& kCombo : kCombos) {
    if (kCombo.iComboID > 0) kIds.push_back(kCombo.iComboID);
  }
  // Sorting must come first, since unique drops only equal neighbours: 3, 1, 3 becomes 1, 3, 3 and
  // then 1, 3.
  std::sort(kIds.begin(), kIds.end());
  kIds.erase(std::unique(kIds.begin(), kIds.end()), kIds.end());
  return kIds;
}

// These classes see only the combos they can use with their own weapon.
bool ListsOnlyAvailable(int32_t iClass, int32_t iWeaponType) {
  // Class and weapon must both match: class 8 with weapon type 4 hides unusable combos, while with
  // weapon type 5 it sees them greyed.
  const bool bFirstClasses = iClass == 6 || iClass == 14 || iClass == 22;
  return (bFirstClasses && iWeaponType == 1) || (iClass == 8 && iWeaponType == 4) ||
         (iClass == 10 && iWeaponType == 6) || (iClass == 12 && iWeaponType == 8);
}

void ClearComboList(XUI::CXUI_Wnd* pkWindow) {
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_COMBO"))) pkList->ClearList();
}

void ShowComboWeaponText(XUI::CXUI_Wnd* pkWindow, int32_t iWeaponType) {
  XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_WEAPON_TEXT");
  std::wstring kName;
  if (pkText != nullptr && GetWeaponTypeName(iWeaponType, kName)) pkText->VSetText(kName);
}

void ShowComboLimitText(XUI::CXUI_Wnd* pkWindow, int64_t iClassLimit, int32_t iLevel) {
  XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"FRM_TEXT");
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  if (pkText == nullptr || pkUnit == nullptr) return;
  const int32_t iGroup = pkUnit->GetAbil(kClassGroupAbil);
  // Unsigned, so that bits shifted past the top simply fall away.
  uint64_t uiMask = static_cast<uint64_t>(iClassLimit);
  // For a group outside 1 to 36 the limit moves up by 50 bits: bit 0 becomes bit 50, which is bit
  // 18 of the upper half passed below.
  if (iGroup < 1 || iGroup > 36) uiMask <<= kClassLimitShift;
  std::wstring kClass;
  AppendClassLimitName(static_cast<uint32_t>(uiMask), static_cast<uint32_t>(uiMask >> 32), kClass);
  Kt::vstring kText(TTW(799968));
  pkText->VSetText(kText.Replace(L"#CLASS_LIMIT#", kClass).Replace(L"#LEVEL_LIMIT#", iLevel).str());
}

void ShowComboStars(XUI::CXUI_Wnd* pkWindow, int32_t iCount, bool bAvailable) {
  for (int32_t n = 0; n < kStars; ++n) {
    XUI::CXUI_Wnd* pkStar = pkWindow->GetControl(Numbered(L"IMG_STAR#NUM#", n));
    if (pkStar == nullptr) return;
    // Star controls count from 0, so a count of 3 shows stars 0 to 2 and hides 3 and 4.
    pkStar->VVisible(n < iCount);
    pkStar->SetGrayScale(!bAvailable);
  }
}

void ShowComboStartType(XUI::CXUI_Wnd* pkStepFrame, int32_t iStartType, bool bAvailable) {
  XUI::CXUI_Wnd* pkImage = pkStepFrame->GetControl(L"IMG_START_TYPE");
  if (iStartType != kDashStart || pkImage == nullptr) return;
  pkImage->VVisible(true);
  pkImage->SetGrayScale(!bAvailable);
}

// Returns false when a control, definition or resource row is missing, and ShowComboSteps then
// hides the whole step element.
bool ShowComboStepSkill(XUI::CXUI_Wnd* pkElement, int32_t iSkillNo, bool bAvailable) {
  XUI::CXUI_Wnd* pkSkill = pkElement->GetControl(L"ICN_SKILL");
  XUI::CXUI_Wnd* pkConnect = pkElement->GetControl(L"ICN_SKILL_CONNECT");
  if (pkSkill == nullptr || pkConnect == nullptr) return false;
  // Skill 0 is a step without a skill of its own; the connecting picture takes the icon's place.
  if (iSkillNo == 0) {
    pkSkill->VVisible(false);
    pkConnect->VVisible(true);
  } else {
    const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
    if (pkDef == nullptr) return false;
    const tagTblDefRes* pkRow = FindDefResRow(pkDef->GetResNo());
    // The lookups are all done before the first change, so a failure leaves both controls as they
    // were.
    if (pkRow == nullptr) return false;
    pkSkill->VVisible(true);
    pkConnect->VVisible(false);
    pkSkill->SetDefaultImgName(pkRow->f2);
    pkSkill->SetUVInfo(XUI::SUVInfo(pkRow->f4[0], pkRow->f4[1], pkRow->f4[2]));
    pkSkill->SetCustomData(&iSkillNo, sizeof iSkillNo);
  }
  pkSkill->SetGrayScale(!bAvailable);
  return true;
}

bool ShowComboStepKey(XUI::CXUI_Wnd* pkElement, const SBasicComboStep& kStep, bool bAvailable) {
  std::vector<XUI::CXUI_Wnd*> kImages;
  for (int32_t k = 0; k < 2; ++k) {
    for (const wchar_t* pwcName : kKeyImages[k]) kImages.push_back(pkElement->GetControl(pwcName));
    kImages.push_back(pkElement->GetControl(kChargeImages[k]));
  }
  // All twelve pictures (two keys with five directions and one charge each) must exist; otherwise
  // nothing is changed and the step is refused.
  if (std::find(kImages.begin(), kImages.end(), nullptr) != kImages.end()) return false;
  // Hiding everything first leaves at most one picture visible, whatever the element showed
  // before.
  for (XUI::CXUI_Wnd* pkImage : kImages) pkImage->VVisible(false);
  // The index follows the picture tables: X is 0, Z is 1, and another key gives -1, which shows no
  // picture.
  const int32_t iKey = kStep.iInputKey == kXKey ? 0 : (kStep.iInputKey == kZKey ? 1 : -1);
  const int32_t iDirection = kStep.iAddDirect;
  if (iKey >= 0 && iDirection >= 0 && iDirection <= 4) {
    // The charge picture stands only for a step without a direction: a charged X step with
    // direction 2 shows IMG_KEY_X_RIGHT.
    const wchar_t* pwcShown = iDirection == 0 && kStep.bIsCharge ? kChargeImages[iKey] : kKeyImages[iKey][iDirection];
    // No null test is needed, as the same name was found for the list above.
    pkElement->GetControl(pwcShown)->VVisible(true);
  }
  for (XUI::CXUI_Wnd* pkImage : kImages) pkImage->SetGrayScale(!bAvailable);
  return true;
}

void ShowComboSteps(XUI::CXUI_Wnd* pkStepFrame, int32_t iWeaponType, int32_t iComboID, bool bAvailable) {
  ShowComboStartType(pkStepFrame, Combos().GetStartType(iWeaponType, iComboID), bAvailable);
  for (int32_t s = 1; s <= kSteps; ++s) {
    // Steps count from 1 and elements from 0, so step 1 goes into FRM_COMBO_STEP_ELEMENT0.
    XUI::CXUI_Wnd* pkElement = pkStepFrame->GetControl(Numbered(L"FRM_COMBO_STEP_ELEMENT#NUM#", s - 1));
    if (pkElement == nullptr) return;
    SBasicComboStep kStep;
    // A step the combo lacks hides its element, and the loop goes on so that the remaining
    // elements are set as well.
    if (!Combos().FindStep(iWeaponType, iComboID, s, kStep)) {
      pkElement->VVisible(false);
      continue;
    }
    pkElement->VVisible(true);
    // The key is drawn only after the skill succeeded; if either fails the element is hidden
    // again, so no half-filled step is seen.
    const bool bShown = ShowComboStepSkill(pkElement, kStep.iSkillNo, bAvailable) &&
                        ShowComboStepKey(pkElement, kStep, bAvailable);
    if (!bShown) pkElement->VVisible(false);
  }
}

// Limits, stars and steps of one combo in a list item or the notice.
void ShowCombo(XUI::CXUI_Wnd* pkWindow, int32_t iWeaponType, int32_t iComboID, bool bAvailable) {
  ShowComboLimitText(pkWindow, Combos().GetComboClassLimit(iWeaponType, iComboID),
                     Combos().GetComboLevel(iWeaponType, iComboID));
  ShowComboStars(pkWindow, Combos().GetStarCount(iWeaponType, iComboID), bAvailable);
  if (XUI::CXUI_Wnd* pkSteps = pkWindow->GetControl(L"FRM_COMBO_STEP")) {
    ShowComboSteps(pkSteps, iWeaponType, iComboID, bAvailable);
  }
}

void AddComboListItem(XUI::CXUI_Wnd* pkWindow, int32_t iWeaponType, int32_t iComboID, bool bAvailable) {
  // The weapon text belongs to the window itself, while the rest is drawn into the new item's own
  // window.
  ShowComboWeaponText(pkWindow, iWeaponType);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_COMBO"));
  XUI::tagListItem* pkItem = pkList != nullptr ? pkList->AddItem(std::wstring(), 0) : nullptr;
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  ShowCombo(pkItem->pWnd, iWeaponType, iComboID, bAvailable);
}

}  // namespace

void CallComboUI(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) return;
  // Cleared before the player is looked up, so without a player the list is empty and shows no old
  // combos.
  ClearComboList(pkWindow);
  const QdActor* pkActor = SkillSetPlayerActor();
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  if (pkActor == nullptr || pkUnit == nullptr) return;
  const int32_t iWeaponType = pkActor->GetEquippedWeaponType();
  const int32_t iClass = pkUnit->GetAbil(2);
  const int32_t iLevel = pkUnit->GetAbil(1);
  const bool bOnlyAvailable = ListsOnlyAvailable(iClass, iWeaponType);
  for (const int32_t iComboID : ComboIds(iWeaponType)) {
    const bool bAvailable = Combos().IsComboUsable(iWeaponType, iComboID, iLevel, iClass);
    // An unusable combo is either left out or added in grey, depending on the class and weapon
    // pair.
    if (!bOnlyAvailable || bAvailable) AddComboListItem(pkWindow, iWeaponType, iComboID, bAvailable);
  }
}

int32_t GetMaxComboCount(int32_t iWeaponType) { return Combos().GetComboCount(iWeaponType); }

void SetComboAlramUI(XUI::CXUI_Wnd* pkWindow, int32_t iWeaponType, int32_t iComboID) {
  if (pkWindow != nullptr) ShowCombo(pkWindow, iWeaponType, iComboID, true);
}
