/*
 * Builds a text about a skill or an effect from the definition managers and shows it in a message
 * box. The Show functions each start with the number asked for, append the definition's lines and
 * its abilities if there is one, and hand the text to Show. Install binds them to their script
 * names.
 */
#include "client/script/feature/AbilityListGlobals.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdError.h"
#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/UITextBuilders.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"

namespace {

const CSkillDef* SkillDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

const CEffectDef* EffectDef(int32_t iEffectNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectNo);
}

// "SkillNo : n", then the skill's lines and abilities when it exists.
const CSkillDef* AppendSkill(int32_t iSkillNo, std::wstring& kText) {
  // Written before the lookup, so an unknown skill still gives a box with its number.
  kText += L"SkillNo : " + std::to_wstring(iSkillNo) + L"\n";
  const CSkillDef* pkSkill = SkillDef(iSkillNo);
  if (pkSkill != nullptr) {
    MakeSkillDebugText(*pkSkill, kText, true);
    AppendAbilListText(*pkSkill, kText, true);
  }
  // Null for an unknown skill; ShowSkillEffectAbil uses this to decide whether there is an effect
  // to go on to.
  return pkSkill;
}

void AppendEffect(const CEffectDef* pkEffect, std::wstring& kText) {
  // Callers pass the lookup result straight in, so an unknown effect adds nothing after its
  // number.
  if (pkEffect == nullptr) return;
  AppendEffectDefText(*pkEffect, kText, true);
  AppendAbilListText(*pkEffect, kText, true);
}

// The text goes in as an argument to "%s", so a percent sign inside a definition is printed and
// not read as a format.
void Show(const char* pcCaption, const std::wstring& kText) { _QdMessageBox(pcCaption, "%s", MB(kText).c_str()); }

}  // namespace

void AbilityListGlobals::ShowSkillAbil(int32_t iSkillNo) {
  std::wstring kText;
  AppendSkill(iSkillNo, kText);
  Show("SkillAbilList", kText);
}

void AbilityListGlobals::ShowEffectAbil(int32_t iEffectNo) {
  std::wstring kText = L"EffectID :" + std::to_wstring(iEffectNo) + L"\n";
  AppendEffect(EffectDef(iEffectNo), kText);
  Show("EffectAbilList", kText);
}

void AbilityListGlobals::ShowSkillEffectAbil(int32_t iSkillNo) {
  std::wstring kText;
  // Without a skill there is no effect number to read, and the box shows the skill number alone.
  if (const CSkillDef* pkSkill = AppendSkill(iSkillNo, kText)) {
    const int32_t iEffectNo = pkSkill->GetEffectNo();
    kText += L"\n\nEffectID :" + std::to_wstring(iEffectNo) + L"\n";
    AppendEffect(EffectDef(iEffectNo), kText);
  }
  Show("AbilList", kText);
}

void AbilityListGlobals::Install() {
  using lua_tinker::Body;
  lwBase::SetBody("ShowSkillAbil", Body<&ShowSkillAbil>::Call);
  lwBase::SetBody("ShowEffectAbil", Body<&ShowEffectAbil>::Call);
  lwBase::SetBody("ShowSkillEffectAbil", Body<&ShowSkillEffectAbil>::Call);
}
