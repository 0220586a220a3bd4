/*
 * Opens the skill tooltips: a text maker fills a body and a title, and if it answers true
 * ShowSkillText passes both to CallToolTipText, the title going into the form's sub box. When a
 * maker answers false, no window is opened. The icon, node and effect entry points look up the
 * player's node in the global skill tree and then choose one of the other calls; the debug tooltip
 * builds its own text and uses two forms.
 */
#include "client/features/tooltips/SkillToolTips.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/ui/QdUIScript.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/UITextBuilders.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"

namespace {

const char* const kSkillForm = "ToolTip_Skill";
const char* const kSkillDebugForm = "ToolTip_SkillDebug";
const char* const kEffectDebugForm = "ToolTip_EffectDebug";

void ShowSkillText(const std::wstring& body, POINT2 position, const std::wstring& title) {
  // Item number 0 has no effect here, since the card lookup runs only when no form id is given.
  // Owner 0 is stamped on the window, so a later CloseToolTip that names a nonzero owner leaves it
  // open.
  CallToolTipText(0, body, position, kSkillForm, 0, MB(title).c_str());
}

}  // namespace

void CallSkillToolTip(const QdSkillTree::stTreeNode& node, POINT2 position, int32_t skillNo, bool plain,
                      bool addLevel) {
  std::wstring body;
  std::wstring title;
  if (MakeSkillToolTipText(node, body, title, skillNo, plain, addLevel)) ShowSkillText(body, position, title);
}

void CallSkillTreeToolTip(int32_t skillNo, POINT2 position) {
  std::wstring body;
  std::wstring title;
  if (MakeSkillTreeToolTipText(skillNo, body, title)) ShowSkillText(body, position, title);
}

void CallSkillLevelToolTip(const QdSkillTree::stTreeNode& node, POINT2 position) {
  std::wstring body;
  std::wstring nextBody;
  std::wstring title;
  if (!MakeSkillLevelToolTipText(node, body, false, title)) return;
  // Both makers must succeed before anything opens. At the last level the second one answers true
  // with an empty body, so the current level is shown alone, without the blank lines.
  if (!MakeSkillLevelToolTipText(node, nextBody, true, title)) return;
  if (!nextBody.empty()) body += L"\n\n\n" + nextBody;
  ShowSkillText(body, position, title);
}

void CallChargeSkillToolTip(int32_t skillNo, POINT2 position) {
  std::wstring body;
  std::wstring title;
  if (MakeChargeSkillToolTipText(skillNo, body, title)) ShowSkillText(body, position, title);
}

void CallPetSkillToolTip(int32_t skillNo, POINT2 position) {
  std::wstring body;
  std::wstring title;
  if (MakePetSkillToolTipText(skillNo, body, title)) ShowSkillText(body, position, title);
}

void CallSkillDebugToolTip(int32_t skillNo, POINT2 position) {
  QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
  std::wstring text = L"SkillNo : " + std::to_wstring(skillNo) + L"\n";
  const CSkillDef* skill = defs.GetSkillDefMgr().GetDef(skillNo);
  if (skill != nullptr) {
    MakeSkillDebugText(*skill, text, true);
    AppendAbilListText(*skill, text, true);
  }
  CallToolTipText(0, text, position, kSkillDebugForm, 0, nullptr);
  // An unknown skill has already shown its number in the first window; effect number 0 means there
  // is no second one.
  if (skill == nullptr || skill->GetEffectNo() == 0) return;
  std::wstring effectText = L"EffectID :" + std::to_wstring(skill->GetEffectNo()) + L"\n";
  if (const CEffectDef* effect = defs.GetEffectDefMgr().GetDef(skill->GetEffectNo())) {
    AppendEffectDefText(*effect, effectText, true);
    AppendAbilListText(*effect, effectText, true);
  }
  CallToolTipText(0, effectText, position, kEffectDebugForm, 0, nullptr);
}

// The player's node of the skill: the level tooltip in the skill window,
// the node's own skill in a quick slot; the testers' script may ask for the
// debug tooltip instead. A skill the player has no node of shows by number.
void CallSkillIconToolTip(int32_t skillNo, bool quickSlot, POINT2 position) {
  // Nodes are looked up by key skill number, so the skill shown is the node's own m_iSkillNo,
  // which may differ from the number passed in.
  const int32_t keyNo = g_kSkillTree.GetKeySkillNo(skillNo);
  const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(keyNo);
  if (node == nullptr) {
    CallSkillTreeToolTip(keyNo, position);
  } else if (QdUIScript::CallBool("GetSkillDebugDialog")) {
    CallSkillDebugToolTip(node->m_iSkillNo, position);
  } else if (quickSlot) {
    CallSkillToolTip(*node, position, node->m_iSkillNo, false, true);
  } else {
    CallSkillLevelToolTip(*node, position);
  }
}

void CallSkillNodeToolTip(int32_t skillNo, POINT2 position) {
  const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(skillNo));
  if (node != nullptr) CallSkillToolTip(*node, position, node->m_iSkillNo, false, true);
}

// An effect the player's skill gives shows that skill; another skill's
// effect shows the skill alone, plainly.
void CallEffectSkillToolTip(int32_t effectNo, POINT2 position) {
  if (const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(effectNo))) {
    CallSkillToolTip(*node, position, effectNo, false, false);
    return;
  }
  const CSkillDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(effectNo);
  if (def == nullptr) return;
  // A stand-alone node built around the definition lets the node-based call serve a skill the
  // player has no node of. It lives on the stack, which suffices because the text is made before
  // the call returns.
  const QdSkillTree::stTreeNode shown(effectNo, effectNo, def, true);
  CallSkillToolTip(shown, position, effectNo, true, false);
}
