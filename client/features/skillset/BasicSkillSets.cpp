/*
 * Builds basic skill sets for the player's actor, tests whether a set's skills are learned, and
 * runs the help window for one set. ClearBasicSkillSet and SetBasicSkillSet touch the pending sets
 * alone; ApplyBasicSkillSetToSkillSet must follow to commit them. The two learned checks share
 * WalkTestedSkills and differ in what they do to an icon. The help window keeps its set number in
 * the key of its icon's record: CallHelpBasicSkillSet writes it there, and GetHelpSkillSetNo and
 * SetQuickInvBasicSkillSet read it back.
 */
#include "client/features/skillset/BasicSkillSets.h"

#include "client/actor/QdActor.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/features/skillset/SkillSetTreeNode.h"
#include "client/script/InterfaceText.h"
#include "client/features/skillset/SkillSetWindow.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPoint2.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/QdMySkill.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr size_t kHelpTextUnits = 260;

// A check number of 0 means the slot tests its own skill: skill 500 with check 0 tests 500, with
// check 700 it tests 700.
int32_t EffectiveSkill(const SSkillSet& kSet, int32_t i) {
  return kSet.iCheckSkillNo[i] != 0 ? kSet.iCheckSkillNo[i] : kSet.iSkillNo[i];
}

// The skills a learned check tests: the leading slots, without the pause.
template <typename Visit>
bool WalkTestedSkills(const SSkillSet& kSet, Visit visit) {
  for (int32_t i = 0; i < kSkillSetSlots; ++i) {
    const int32_t iSkillNo = EffectiveSkill(kSet, i);
    // The first empty slot ends the walk, so a skill behind a gap is not tested.
    if (iSkillNo == 0) break;
    if (iSkillNo == kSkillSetPauseSkill) continue;
    if (visit(iSkillNo)) return true;
  }
  // False means that no visit stopped the walk, which is also the result for an empty set.
  return false;
}

// The tree node's definition; without a node, the skill's own one when the
// tree has a node for the key of its name text number.
const CSkillDef* ResolveSetSkillDef(int32_t iSkillNo) {
  // A key node decides alone: if it has no definition the result is null, and the skill's own
  // definition is not tried.
  if (SkillSetKeyNode(iSkillNo) != nullptr) return SkillSetTreeDef(iSkillNo);
  const CSkillDef* pkOwn = SkillSetOwnDef(iSkillNo);
  return pkOwn != nullptr && SkillSetNameNode(*pkOwn) != nullptr ? pkOwn : nullptr;
}

// Accepts a null window, so callers can pass the manager's result on without a test of their own.
XUI::CXUI_Icon* HelpSetIcon(XUI::CXUI_Wnd* pkHelp) {
  XUI::CXUI_Wnd* pkSet = pkHelp != nullptr ? pkHelp->GetControl(L"SFRM_SKILLSET") : nullptr;
  return pkSet != nullptr ? dynamic_cast<XUI::CXUI_Icon*>(pkSet->GetControl(L"ICN_SKILLSET")) : nullptr;
}

XUI::CXUI_Wnd* CallHelpWindow() {
  return XUI::CXUI_Manager::Instance().Call(L"FRM_HELP_BASIC_SKILLSET", false, L"");
}

// State and visibility change together, so the hidden one of the two check buttons is also left
// unchecked.
void ShowHelpCheck(XUI::CXUI_Wnd* pkHelp, const wchar_t* pwcID, bool bShown) {
  auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkHelp->GetControl(pwcID));
  if (pkCheck == nullptr) return;
  pkCheck->SetCheckState(bShown);
  pkCheck->VVisible(bShown);
}

void SetHelpText(XUI::CXUI_Wnd* pkHelp, const wchar_t* pwcID, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkText = pkHelp->GetControl(pwcID)) pkText->VSetText(kText);
}

}  // namespace

void ClearBasicSkillSet() {
  if (QdActor* pkActor = SkillSetPlayerActor()) pkActor->GetSkillSetPlayer().SetPendingSkillSets(CONT_USER_SKILLSET());
}

bool SetBasicSkillSet(int32_t iSetNo, int32_t iSkillNo, int32_t iCheckSkillNo, int32_t iDelay, int32_t iCount) {
  QdActor* pkActor = SkillSetPlayerActor();
  if (SkillSetPlayerUnit() == nullptr || pkActor == nullptr || !IsSkillSetNumber(iSetNo)) return false;
  // This is a copy: the changes below reach the actor only when the whole map is handed back at
  // the end.
  CONT_USER_SKILLSET kSets = pkActor->GetSkillSetPlayer().GetPendingSkillSets();
  const uint8_t bySetNo = static_cast<uint8_t>(iSetNo);
  SSkillSet kSet = kSets.count(bySetNo) != 0 ? kSets[bySetNo] : SSkillSet();
  // New slots start at the first one without a skill. With slots 0 and 1 filled and a count of 3,
  // slots 2 to 4 are written; what does not fit is dropped and the call still returns true.
  int32_t iSlot = 0;
  while (iSlot < kSkillSetSlots && kSet.iSkillNo[iSlot] != 0) ++iSlot;
  if (kSet.bySetNo == 0) kSet.bySetNo = bySetNo;
  for (int32_t j = 0; j < iCount && iSlot < kSkillSetSlots; ++j, ++iSlot) {
    kSet.iSkillNo[iSlot] = iSkillNo;
    kSet.iCheckSkillNo[iSlot] = iCheckSkillNo;
    kSet.byDelay[iSlot] = j == 0 ? SkillSetDelayByte(iDelay) : 0;
    // Without a tree definition the slot keeps the type it had.
    if (const CSkillDef* pkDef = SkillSetTreeDef(iSkillNo)) kSet.bySkillType[iSlot] = pkDef->GetType();
  }
  kSets[bySetNo] = kSet;
  pkActor->GetSkillSetPlayer().SetPendingSkillSets(kSets);
  return true;
}

void ApplyBasicSkillSetToSkillSet() {
  QdActor* pkActor = SkillSetPlayerActor();
  if (SkillSetPlayerUnit() == nullptr || pkActor == nullptr) return;
  pkActor->GetSkillSetPlayer().CommitSkillSets();
}

bool CheckUseSkillSetNo(int32_t iSetNo, bool bAll) {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  const QdActor* pkActor = SkillSetPlayerActor();
  if (pkUnit == nullptr || pkActor == nullptr) return false;
  const SSkillSet* pkSet = PlayerSkillSet(*pkActor, iSetNo);
  if (pkSet == nullptr) return false;
  const QdMySkill& kMySkill = pkUnit->GetMySkill();
  // The answer when no skill decides, so an empty set gives true for all and false for any.
  bool bAnswer = bAll;
  WalkTestedSkills(*pkSet, [&](int32_t iSkillNo) {
    // A skill whose state equals bAll settles nothing. For all, the first missing skill gives
    // false; for any, the first learned one gives true.
    if (kMySkill.IsExist(iSkillNo, true) == bAll) return false;
    bAnswer = !bAll;
    return true;
  });
  return bAnswer;
}

bool CheckUseSkillSetWnd(XUI::CXUI_Wnd* pkWnd, bool bAll) {
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkWnd);
  if (pkIcon == nullptr) return false;
  // The set number is the low byte of the icon's key: 0x11F gives 31.
  const int32_t iSetNo = static_cast<int32_t>(pkIcon->IconInfo().key & 0xFF);
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  if (pkUnit == nullptr) return false;
  const QdActor* pkActor = SkillSetPlayerActor();
  if (pkActor == nullptr) {
    pkIcon->SetGrayScale(true);
    return false;
  }
  const SSkillSet* pkSet = PlayerSkillSet(*pkActor, iSetNo);
  if (pkSet == nullptr) return false;
  const QdMySkill& kMySkill = pkUnit->GetMySkill();
  bool bAnswer = bAll;
  const bool bEarly = WalkTestedSkills(*pkSet, [&](int32_t iSkillNo) {
    // A skill without a definition greys the icon and gives false for both kinds of check.
    if (ResolveSetSkillDef(iSkillNo) == nullptr) {
      pkIcon->SetGrayScale(true);
      bAnswer = false;
      return true;
    }
    if (kMySkill.IsExist(iSkillNo, true) == bAll) return false;
    bAnswer = !bAll;
    return true;
  });
  if (bEarly) return bAnswer;
  // Reached when no skill decided: for all, everything tested is learned and the icon gets its
  // colours; for any, nothing is learned and it goes grey.
  pkIcon->SetGrayScale(!bAll);
  return bAll;
}

// With bLearned every skill of the set must be learned, without it one is enough; the flag also
// picks the texts, the check button and the pair of script functions.
bool CallHelpBasicSkillSet(int32_t iSetNo, bool bLearned) {
  if (!CheckUseSkillSetNo(iSetNo, bLearned)) return false;
  if (CallScriptBool(bLearned ? "GetLearnBasicSkill" : "GetReadyBasicSkill", iSetNo)) return false;
  const int32_t iShown = iSetNo - kBasicSkillSetShownOffset;
  XUI::CXUI_Wnd* pkHelp = XUI::CXUI_Manager::Instance().Activate(L"FRM_HELP_BASIC_SKILLSET", false, L"");
  if (pkHelp == nullptr) return false;
  SetHelpText(pkHelp, L"FRM_HELP_TITLE",
              bLearned ? FormatTTWOrEmpty(799403, kHelpTextUnits, iShown) : FormatTTWOrEmpty(799411, kHelpTextUnits));
  SetHelpText(pkHelp, L"FRM_HELP_CONTENTS",
              bLearned ? FormatTTWOrEmpty(799409, kHelpTextUnits, iShown, iShown) : FormatTTWOrEmpty(799412, kHelpTextUnits));
  ShowHelpCheck(pkHelp, L"FRM_HELP_AUTOSET", bLearned);
  ShowHelpCheck(pkHelp, L"FRM_HELP_CALL_SKILLSET", !bLearned);
  XUI::CXUI_Icon* pkIcon = HelpSetIcon(pkHelp);
  if (pkIcon == nullptr) return false;
  // Starting from the icon's present record keeps its group, which SetQuickInvBasicSkillSet later
  // sends as the entry's kind.
  XUI::tagIconRecord kRecord = pkIcon->IconInfo();
  kRecord.key = static_cast<uint32_t>(iSetNo);
  pkIcon->SetIconInfo(kRecord);
  // Comes last, so a missing window or icon returns before the script is told that the set was
  // announced.
  CallScript(bLearned ? "SetLearnBasicSkill" : "SetReadyBasicSkill", iSetNo, 1);
  return true;
}

int32_t GetHelpSkillSetNo() {
  const XUI::CXUI_Icon* pkIcon = HelpSetIcon(CallHelpWindow());
  return pkIcon != nullptr ? static_cast<int32_t>(pkIcon->IconInfo().key) : 0;
}

void SetQuickInvBasicSkillSet(int32_t iPosition) {
  const XUI::CXUI_Icon* pkIcon = HelpSetIcon(CallHelpWindow());
  // Key 0 counts as no set, matching the 0 that GetHelpSkillSetNo gives without an icon.
  if (pkIcon == nullptr || pkIcon->IconInfo().key == 0) return;
  auto* pkPlayer = dynamic_cast<QdPlayer*>(SkillSetPlayerUnit());
  if (pkPlayer == nullptr) return;
  QdQuickInventory::SlotInfo kEntry;
  kEntry.byKind = static_cast<uint8_t>(pkIcon->IconInfo().group);
  kEntry.iNumber = static_cast<int32_t>(pkIcon->IconInfo().key);
  // The position is turned into a slot index by the player's quick slots before it is sent.
  const uint32_t uiSlot = pkPlayer->GetQuickSlot().GetSlotIndex(static_cast<uint32_t>(iPosition));
  SendQuickSlotSet(static_cast<int32_t>(uiSlot), kEntry);
}

void CallHelpSkillSetToolTip(int32_t iSetNo, const lwPoint2& kPoint) {
  std::wstring kText;
  // Sets 31 and 32 differ only in the letter put into the text; for other numbers the text stays
  // empty.
  if (iSetNo == 31) kText = FormatTTWOrEmpty(799404, kHelpTextUnits, L"A");
  if (iSetNo == 32) kText = FormatTTWOrEmpty(799404, kHelpTextUnits, L"S");
  CallMutableToolTipText(kText, kPoint(), 0, nullptr, true);
}
