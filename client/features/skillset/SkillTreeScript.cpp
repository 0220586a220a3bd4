/*
 * Lets Lua scripts query and change the skill tree, ask about learned skills and switch between
 * the two strategy tabs. The script object holds no state: its methods forward to the global
 * g_kSkillTree, usually by looking up a node from its key skill number. An unknown key is answered
 * with 0, false or a placeholder name instead of an error. The tab functions read two abilities of
 * the player's unit and merely send a request, so the tab that scripts see changes when the
 * ability does, not at the click. RegisterSkillTreeScript binds it all and has to run before a
 * script uses these names.
 */
#include "client/features/skillset/SkillTreeScript.h"

#include <iterator>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/skillset/ComboList.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/features/skillset/lwSkillTree.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwUnit.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/QdMySkill.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TableNames.h"
#include "rules/units/QdControlUnit.h"

namespace {

// This ability holds the number of the current tab; in the next one, bit 0 says whether the second
// tab is open.
constexpr uint16_t kStrategyTabAbil = 65009;
constexpr uint16_t kStrategyOpenAbil = 65008;
constexpr uint8_t kSpecialSkillKind = 6;

using Node = QdSkillTree::stTreeNode;

Node* NodeOf(int32_t iKeyNo) { return g_kSkillTree.GetNode(iKeyNo); }

// Null has two causes, no node or a node without a definition, and callers treat them alike.
const CSkillDef* DefOf(int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  return pkNode != nullptr ? pkNode->m_pkSkillDef : nullptr;
}

// The index-th node in ascending key order, or null.
const Node* NodeAt(int32_t iIndex) {
  // The index counts from 0. It is a position, not an identity: adding or removing a node with a
  // smaller key shifts it, so scripts should not keep it across tree changes.
  const QdSkillTree::CONT_NODE& kNodes = g_kSkillTree.GetNodes();
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= kNodes.size()) return nullptr;
  return std::next(kNodes.begin(), iIndex)->second;
}

// 0 stands for both a missing node and a missing definition. The three icon look-ups below share
// this rule.
int32_t ResNoOf(const Node* pkNode) {
  return pkNode != nullptr && pkNode->m_pkSkillDef != nullptr ? pkNode->m_pkSkillDef->GetResNo() : 0;
}

// Tab 0 is open to everyone, tab 1 needs bit 0 of the ability, and every other number is closed.
// An ability value of 3 opens tab 1, a value of 2 does not.
bool IsTabOpen(const QdControlUnit& kUnit, int32_t iTab) {
  return iTab == 0 || (iTab == 1 && (kUnit.GetAbil(kStrategyOpenAbil) & 0x1) != 0);
}

void SendStrategyTab(int32_t iTab) {
  Kt::Stream kPacket(PT_C_M_REQ_CHANGE_STRATEGY_SKILL);
  kPacket.Push(uint16_t{1});
  // The masked value has type int, not a byte. Casting it to uint8_t would hand Push a different
  // type and could change the packet's layout.
  kPacket.Push(iTab & 0xFF);
  g_kNetwork.SendPacket(kPacket);
}

lwSkillTree GetSkillTree() { return lwSkillTree(); }

// Collects the matching skills only to see whether there are any; without a player unit the answer
// is false.
bool IsMyPlayerLearnedAnySpecialSkill() {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  if (pkUnit == nullptr) return false;
  std::vector<int32_t> kSpecial;
  pkUnit->GetMySkill().GetSkillsOfDivideType(kSpecialSkillKind, kSpecial);
  return !kSpecial.empty();
}

bool GetHaveSkill(lwUnit kUnit, int32_t iSkillNo, bool bOrHigher) {
  // The script may pass any kind of unit. The cast gives null for one that is not a QdControlUnit,
  // and that counts as not having the skill.
  const auto* pkUnit = dynamic_cast<const QdControlUnit*>(kUnit.Get());
  return pkUnit != nullptr && pkUnit->GetMySkill().IsExist(iSkillNo, bOrHigher);
}

bool IsOpenStrategySkillSecond() {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  return pkUnit != nullptr && IsTabOpen(*pkUnit, 1);
}

// 0 means the first tab but is also the answer without a player unit.
int32_t GetStrategySkillTabNo() {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  return pkUnit != nullptr ? pkUnit->GetAbil(kStrategyTabAbil) : 0;
}

// A node that is neither learned nor planned reports 0, even if its definition has a level. bOver
// selects the node's over level, the same answer as GetOverSkillLevel, instead of the definition's
// level.
int32_t GetSkillLevel(const lwSkillTree&, int32_t iKeyNo, bool bOver) {
  const Node* pkNode = NodeOf(iKeyNo);
  if (pkNode == nullptr || !pkNode->IsLearnedOrPlanned()) return 0;
  return bOver ? pkNode->GetOverSkillLevel() : pkNode->DefLevel();
}

int32_t GetOverSkillLevel(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  return pkNode != nullptr && pkNode->IsLearnedOrPlanned() ? pkNode->GetOverSkillLevel() : 0;
}

// Unlike the two level queries above, this one also answers for skills not yet learned.
int32_t GetMaxSkillLevel(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  return pkNode != nullptr ? pkNode->m_iMaxLevel : 0;
}

lwWString GetSkillName(const lwSkillTree&, int32_t iKeyNo) {
  const CSkillDef* pkDef = DefOf(iKeyNo);
  const std::wstring* pkName = nullptr;
  // A missing node, a missing definition and a missing text all end in the same placeholder, so
  // scripts always get a string to show.
  if (pkDef == nullptr || !GetDefString(pkDef->GetNameNo(), pkName) || pkName == nullptr) return lwWString(L"Undefined");
  return lwWString(*pkName);
}

int32_t GetSkillIconKey(const lwSkillTree&, int32_t iKeyNo) { return ResNoOf(NodeOf(iKeyNo)); }

bool IsActiveSkill(const lwSkillTree&, int32_t iKeyNo) {
  const CSkillDef* pkDef = DefOf(iKeyNo);
  // Definition types 2 and 4 count as active; a skill without a definition does not.
  return pkDef != nullptr && (pkDef->GetType() == 2 || pkDef->GetType() == 4);
}

// Looks at the learned flag alone, so a skill that is only planned gives false here although
// GetSkillLevel may already report a level for it.
bool IsLearnedSkill(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  return pkNode != nullptr && pkNode->m_bLearned;
}

// Read from the table row itself: a definition built without the row
// still answers from the table.
bool IsCommandSkill(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  if (pkNode == nullptr) return false;
  const CONT_DEFSKILL* pkSkills = nullptr;
  // The call sets the pointer, which stays null if the table cannot be had; hence the check that
  // follows.
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(pkSkills);
  if (pkSkills == nullptr) return false;
  const auto kRow = pkSkills->find(tagTBL_KEY<int>(pkNode->m_iKeySkillNo));
  return kRow != pkSkills->end() && kRow->second.m130[1] != 0;
}

int32_t GetRemainSkillPoint(const lwSkillTree&) { return g_kSkillTree.GetRemainSkillPoint(); }
int32_t GetUsedSkillPoint(const lwSkillTree&) { return g_kSkillTree.GetUsedSkillPoint(); }
// The tree answers this one with a code in which 0 means allowed, hence the comparison.
// CanLevelDown is already a plain yes or no.
bool CanLevelUp(const lwSkillTree&, int32_t iKeyNo) { return g_kSkillTree.CanLevelUp(iKeyNo) == 0; }
bool CanLevelDown(const lwSkillTree&, int32_t iKeyNo) { return g_kSkillTree.CanLevelDown(iKeyNo); }

int32_t GetSkillNo(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  return pkNode != nullptr ? pkNode->m_iSkillNo : 0;
}

int32_t GetKeySkillNo(const lwSkillTree&, int32_t iSkillNo) { return g_kSkillTree.GetKeySkillNo(iSkillNo); }

void NewSkillLearned(const lwSkillTree&, int32_t iSkillNo, int32_t iPoints) {
  g_kSkillTree.NewSkillLearned(iSkillNo, iPoints);
}

void DeleteSkill(const lwSkillTree&, int32_t iSkillNo) { g_kSkillTree.DeleteSkill(iSkillNo); }

// Relies on the levels of a skill having consecutive numbers. A learned 101003 gives 101004, while
// an unlearned 101001 gives itself, because its first level is the next one to get.
int32_t GetNextLevelSkillNo(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  if (pkNode == nullptr) return 0;
  return pkNode->m_bLearned ? pkNode->m_iSkillNo + 1 : pkNode->m_iSkillNo;
}

// Together with GetKeySkillNoByIndex this lets a script visit every node, with indexes from 0 to
// the total minus 1.
int32_t GetTotalSkill(const lwSkillTree&) { return static_cast<int32_t>(g_kSkillTree.GetNodes().size()); }

int32_t GetKeySkillNoByIndex(const lwSkillTree&, int32_t iIndex) {
  const Node* pkNode = NodeAt(iIndex);
  return pkNode != nullptr ? pkNode->m_iKeySkillNo : 0;
}

int32_t GetKeySkillResNoByIndex(const lwSkillTree&, int32_t iIndex) { return ResNoOf(NodeAt(iIndex)); }

int32_t GetKeySkillResNoBySkillNo(const lwSkillTree&, int32_t iSkillNo) {
  // Takes the number of any level: it is first mapped to the key skill number, since nodes are
  // stored under that.
  return ResNoOf(NodeOf(g_kSkillTree.GetKeySkillNo(iSkillNo)));
}

int32_t GetNeedSkillPoint(const lwSkillTree&, int32_t iSkillNo) { return g_kSkillTree.GetNeedSkillPoint(iSkillNo); }
void LevelUpTemporary(const lwSkillTree&, int32_t iKeyNo) { g_kSkillTree.LevelUpTemporary(iKeyNo); }
void LevelDownTemporary(const lwSkillTree&, int32_t iKeyNo) { g_kSkillTree.LevelDownTemporary(iKeyNo); }
void ResetTemporary(const lwSkillTree&) { g_kSkillTree.ResetTemporary(); }
void ConfirmTemporary(const lwSkillTree&) { g_kSkillTree.ConfirmTemporary(); }

bool IsTemporaryLevelChanged(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  return pkNode != nullptr && pkNode->IsTemporaryLevelChanged();
}

bool IsTemporaryRemainSkillPoint(const lwSkillTree&, int32_t iSkillNo) {
  return g_kSkillTree.IsTemporaryRemainSkillPoint(iSkillNo);
}

void SetRemainSkillPoint(const lwSkillTree&, int32_t iPoints) { g_kSkillTree.SetRemainSkillPoint(iPoints); }

bool GetCanLearn(const lwSkillTree&, int32_t iSkillNo, int32_t iNeedKeyNo) {
  return g_kSkillTree.GetCanLearn(iSkillNo, iNeedKeyNo);
}

bool CheckAllNeedSkill(const lwSkillTree&, int32_t iSkillNo) { return g_kSkillTree.CheckAllNeedSkill(iSkillNo); }

int32_t GetOriginalSkill(const lwSkillTree&, int32_t iKeyNo) {
  const Node* pkNode = NodeOf(iKeyNo);
  if (pkNode == nullptr) return 0;
  // Counts up from the key by level: key 101001 at definition level 3 gives 101001 + 3 - 1 =
  // 101003. An unlearned skill gives the key itself.
  return pkNode->m_bLearned ? iKeyNo + pkNode->DefLevel() - 1 : iKeyNo;
}

bool IsNil(const lwSkillTree& kSelf) { return kSelf.IsNil(); }

// The Script prefix keeps these wrappers apart from the combo list functions they call; Lua sees
// the names without it.
void ScriptCallComboUI(const lwSkillTree&, lwUIWnd kWindow, int32_t) { CallComboUI(kWindow.GetWnd()); }
int32_t ScriptGetMaxComboCount(const lwSkillTree&, int32_t iWeaponType) { return GetMaxComboCount(iWeaponType); }

void ScriptSetComboAlramUI(const lwSkillTree&, lwUIWnd kWindow, int32_t iWeaponType, int32_t iComboID) {
  // A nil window is dropped here, before its window pointer is asked for.
  if (!kWindow.IsNil()) SetComboAlramUI(kWindow.GetWnd(), iWeaponType, iComboID);
}

}  // namespace

void OnClickStrategySkill(int32_t iTab) {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  // Nothing is sent without a player unit, for the tab already current or for a closed tab. The
  // current tab comes from the ability, so a repeated click sends again until that ability has
  // changed.
  if (pkUnit == nullptr || iTab == pkUnit->GetAbil(kStrategyTabAbil) || !IsTabOpen(*pkUnit, iTab)) return;
  SendStrategyTab(iTab);
}

void SwapStrategySkill() {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  if (pkUnit == nullptr) return;
  // Tab 0 leads to 1 and any other value leads back to 0. The way back always works, because
  // IsTabOpen never refuses tab 0; the way to 1 still depends on the opening bit.
  const int32_t iOther = pkUnit->GetAbil(kStrategyTabAbil) == 0 ? 1 : 0;
  if (IsTabOpen(*pkUnit, iOther)) SendStrategyTab(iOther);
}

void RegisterSkillTreeScript(lua_State* L) {
  // The quoted names are what scripts call. Renaming a C++ function is harmless, but changing its
  // string breaks the scripts that use it.
  lua_tinker::def(L, "GetSkillTree", &GetSkillTree);
  lua_tinker::def(L, "IsMyPlayerLearnedAnySpecialSkill", &IsMyPlayerLearnedAnySpecialSkill);
  lua_tinker::def(L, "GetHaveSkill", &GetHaveSkill);
  lua_tinker::def(L, "IsOpenStrategySkillSecond", &IsOpenStrategySkillSecond);
  lua_tinker::def(L, "GetStrategySkillTabNo", &GetStrategySkillTabNo);
  lua_tinker::def(L, "SwapStrategySkill", &SwapStrategySkill);
  lua_tinker::def(L, "OnClickStrategySkill", &OnClickStrategySkill);
  // The lwSkillTree parameter that opens each of these functions is the script object, so a script
  // passes just the arguments after it.
  lua_tinker::ClassChain<lwSkillTree>(L, "SkillTree")
      .AddFunction<&GetSkillLevel>("GetSkillLevel")
      .AddFunction<&GetOverSkillLevel>("GetOverSkillLevel")
      .AddFunction<&GetMaxSkillLevel>("GetMaxSkillLevel")
      .AddFunction<&GetSkillName>("GetSkillName")
      .AddFunction<&GetSkillIconKey>("GetSkillIconKey")
      .AddFunction<&IsActiveSkill>("IsActiveSkill")
      .AddFunction<&IsLearnedSkill>("IsLearnedSkill")
      .AddFunction<&IsCommandSkill>("IsCommandSkill")
      .AddFunction<&GetRemainSkillPoint>("GetRemainSkillPoint")
      .AddFunction<&GetUsedSkillPoint>("GetUsedSkillPoint")
      .AddFunction<&CanLevelUp>("CanLevelUp")
      .AddFunction<&CanLevelDown>("CanLevelDown")
      .AddFunction<&GetSkillNo>("GetSkillNo")
      .AddFunction<&GetKeySkillNo>("GetKeySkillNo")
      .AddFunction<&NewSkillLearned>("NewSkillLearned")
      .AddFunction<&DeleteSkill>("DeleteSkill")
      .AddFunction<&GetNextLevelSkillNo>("GetNextLevelSkillNo")
      .AddFunction<&GetTotalSkill>("GetTotalSkill")
      .AddFunction<&GetKeySkillNoByIndex>("GetKeySkillNoByIndex")
      .AddFunction<&GetKeySkillResNoByIndex>("GetKeySkillResNoByIndex")
      .AddFunction<&GetKeySkillResNoBySkillNo>("GetKeySkillResNoBySkillNo")
      .AddFunction<&GetNeedSkillPoint>("GetNeedSkillPoint")
      .AddFunction<&LevelUpTemporary>("LevelUpTemporary")
      .AddFunction<&LevelDownTemporary>("LevelDownTemporary")
      .AddFunction<&ResetTemporary>("ResetTemporary")
      .AddFunction<&ConfirmTemporary>("ConfirmTemporary")
      .AddFunction<&IsTemporaryLevelChanged>("IsTemporaryLevelChanged")
      .AddFunction<&IsTemporaryRemainSkillPoint>("IsTemporaryRemainSkillPoint")
      .AddFunction<&SetRemainSkillPoint>("SetRemainSkillPoint")
      .AddFunction<&GetCanLearn>("GetCanLearn")
      .AddFunction<&CheckAllNeedSkill>("CheckAllNeedSkill")
      .AddFunction<&GetOriginalSkill>("GetOriginalSkill")
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&ScriptCallComboUI>("CallComboUI")
      .AddFunction<&ScriptGetMaxComboCount>("GetMaxComboCount")
      .AddFunction<&ScriptSetComboAlramUI>("SetComboAlramUI");
}
