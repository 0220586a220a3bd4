/*
 * Starts a skill set on the player's actor and builds the tooltips for ordinary and basic sets.
 * All three entry points ask the actor's CheckUseSkillSet first and use its result to refuse the
 * set or leave out its lines. SkillSetLines fetches the lines with their slot numbers, and for a
 * basic set BasicSetLines adds marks and folds repeats. Both tooltips open through
 * OpenSkillToolTip.
 */
#include "client/features/skillset/SkillSetUse.h"

#include <string>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/features/skillset/BasicSkillSets.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/features/skillset/SkillSetTreeNode.h"
#include "client/features/skillset/SkillSetWindow.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Globals.h"

namespace {

// Results of the actor's set check that stop the set.
constexpr int32_t kSetClassGradeLow = 4;
// Stops use and empties the ordinary tooltip, but a basic set's tooltip still lists its skills.
constexpr int32_t kSetNoCountLeft = 5;

// Two parallel lists: kSlots[k] is the slot that kLines[k] describes, so they must stay in step.
struct SSetLines {
  std::vector<std::wstring> kLines;
  std::vector<int32_t> kSlots;
};

SSetLines SkillSetLines(const QdActor& kActor, int32_t iSetNo) {
  SSetLines kLines;
  // A number outside one byte gives no lines, where the cast would have picked another set.
  if (IsSkillSetNumber(iSetNo)) {
    kActor.GetSkillSetPlayer().GetSkillSetNames(static_cast<uint8_t>(iSetNo), kLines.kLines, &kLines.kSlots);
  }
  return kLines;
}

void OpenSkillToolTip(const std::wstring& kText) {
  const POINT3INT kMouse = XUI::Globals().mousePos;
  // Opens three units right of and below the mouse position.
  CallToolTipText(0, kText, POINT2(kMouse.x + 3, kMouse.y + 3), "ToolTip_Skill", 0, nullptr);
}

// Whether the player can use the slot's skill now: 799406, else 799407 (a
// command below the slot's skill counts as not usable); false for a skill
// the tree does not know.
bool UsableMark(int32_t iSkillNo, std::wstring& kMark) {
  // The pause is no skill of the tree, so it is marked usable before the node lookup could reject
  // it.
  if (iSkillNo == kSkillSetPauseSkill) {
    kMark = TTW(799406);
    return true;
  }
  const QdSkillTree::stTreeNode* pkNode = SkillSetNode(iSkillNo);
  if (pkNode == nullptr || pkNode->m_pkSkillDef == nullptr) return false;
  const int32_t iCommand = pkNode->m_pkSkillDef->Command;
  // A temporarily changed level also counts as not usable. For skill 500, command 0 or 600 passes
  // and command 300 does not.
  const bool bUsable = pkNode->m_bLearned && !pkNode->IsTemporaryLevelChanged() &&
                       (iCommand == 0 || iCommand >= iSkillNo);
  kMark = TTW(bUsable ? 799406 : 799407);
  return true;
}

// Each line after its mark; a run of equal skills shows once, with its length.
std::wstring BasicSetLines(const SSkillSet& kSet, const SSetLines& kLines) {
  std::wstring kText;
  int32_t iRun = 1;
  for (size_t k = 0; k < kLines.kLines.size(); ++k) {
    const int32_t iSlot = kLines.kSlots[k];
    // Keeps the slot within the set's array before it is used as an index.
    if (iSlot < 0 || iSlot >= kSkillSetSlots) continue;
    const int32_t iSkillNo = kSet.iSkillNo[iSlot];
    std::wstring kMark;
    if (!UsableMark(iSkillNo, kMark)) continue;
    // Compares with the set's next slot, not the next line; the bound comes first so that the last
    // slot does not read past the end.
    if (iSlot + 1 < kSkillSetSlots && kSet.iSkillNo[iSlot + 1] == iSkillNo) {
      ++iRun;
      continue;
    }
    // With skill 500 in slots 0 to 2 and 600 in slot 3, the first two lines only raise iRun, the
    // third is written with a count of 3, and 600 starts again from 1.
    kText += kMark + kLines.kLines[k];
    if (iRun > 1) kText += FormatTTWOrEmpty(799408, 260, iRun);
    kText += L"\n";
    iRun = 1;
  }
  return kText;
}

}  // namespace

void UseSkillSet(int32_t iSetNo) {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  QdActor* pkActor = SkillSetPlayerActor();
  if (pkUnit == nullptr || pkActor == nullptr || !IsSkillSetNumber(iSetNo)) return;
  const int32_t iCheck = pkActor->CheckUseSkillSet(pkUnit, iSetNo);
  if (iCheck == kSetClassGradeLow || iCheck == kSetNoCountLeft) return;
  QdSkillSetPlayer& kSets = pkActor->GetSkillSetPlayer();
  uint32_t uiCoolMs = 0;
  // A failed query ends the call without a message; only a cool time still running gives the chat
  // line below.
  if (!kSets.GetSkillSetCoolTime(pkActor, static_cast<uint8_t>(iSetNo), uiCoolMs)) return;
  if (uiCoolMs > 0) {
    AddModeChatLine(TTW(235), 2, true, true);
    return;
  }
  // The set has to be prepared before its step is played on the next line.
  kSets.PrepareSkillSet(static_cast<uint8_t>(iSetNo));
  pkActor->PlaySkillSetStep(pkActor);
}

void ShowSkillSetToolTip(int32_t iSetNo) {
  const QdActor* pkActor = SkillSetPlayerActor();
  if (pkActor == nullptr) return;
  const int32_t iCheck = pkActor->CheckUseSkillSet(SkillSetPlayerUnit(), iSetNo);
  SSetLines kLines;
  // A refused set still gets its tooltip, with the title alone.
  if (iCheck != kSetClassGradeLow && iCheck != kSetNoCountLeft) kLines = SkillSetLines(*pkActor, iSetNo);
  std::wstring kText = TTW(401605) + TTW(401600) + std::to_wstring(iSetNo) + TTW(401606);
  // Each line below brings its own leading break, so this one leaves an empty line under the
  // title.
  if (!kLines.kLines.empty()) kText += L"\n";
  for (const std::wstring& kLine : kLines.kLines) kText += L"\n" + kLine;
  OpenSkillToolTip(kText);
}

void ShowBasicSkillSetToolTip(int32_t iSetNo) {
  const QdActor* pkActor = SkillSetPlayerActor();
  if (pkActor == nullptr) return;
  SSetLines kLines;
  if (pkActor->CheckUseSkillSet(SkillSetPlayerUnit(), iSetNo) != kSetClassGradeLow) {
    kLines = SkillSetLines(*pkActor, iSetNo);
  }
  // Shows the number less the offset: set 31 appears as 1.
  std::wstring kText = TTW(401605) + TTW(799402) + std::to_wstring(iSetNo - kBasicSkillSetShownOffset) + TTW(401606);
  if (!kLines.kLines.empty()) kText += L"\n";
  const SSkillSet* pkSet = PlayerSkillSet(*pkActor, iSetNo);
  // These lines end in a break instead of starting with one, so the list follows directly under
  // the title.
  if (pkSet != nullptr) kText += BasicSetLines(*pkSet, kLines);
  OpenSkillToolTip(kText);
}
