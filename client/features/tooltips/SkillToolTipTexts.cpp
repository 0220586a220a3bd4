#include "client/features/tooltips/SkillToolTipTexts.h"

#include <list>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilot.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/QdMySkill.h"
#include "rules/tables/DefString.h"
#include "rules/units/QdControlUnit.h"

namespace {

constexpr size_t kDamageUnits = 499;
constexpr size_t kCaptionUnits = 100;

const CSkillDef* FindSkillDef(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

const wchar_t* SkillName(const CSkillDef& def) {
  const wchar_t* name = nullptr;
  return GetDefString(def.GetNameNo(), name) ? name : nullptr;
}

template <class... Args>
std::wstring Formatted(size_t units, const wchar_t* format, const Args&... args) {
  std::wstring out;
  crt::TryFormat(out, format, args...);
  FitTextBuffer(out, units);
  return out;
}

// One damage line: the rate over the hits and the flat addition over them.
void AppendDamageLine(const CSkillDef& def, uint16_t rateAbil, uint16_t addAbil, int32_t label, std::wstring& out) {
  const int32_t hits = def.GetAbil(2091);
  int32_t rate = def.GetAbil(rateAbil);
  int32_t add = def.GetAbil(addAbil);
  if (hits > 0) {
    rate /= hits;
    add /= hits;
  }
  if (rate <= 0) return;
  out += Formatted(kDamageUnits, L"%s : %.1f%%", TTW(label), rate * 0.01);
  if (add > 0) out += crt::Format(L" + %d", add);
  out += L"\n";
}

std::list<int32_t> PlayerCharges(int32_t skillNo) {
  std::list<int32_t> charges;
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const auto* pilot = dynamic_cast<const QdPilot*>(registry != nullptr ? registry->GetPlayerPilot() : nullptr);
  if (pilot == nullptr || !pilot->GetChargeComboNextSkills(skillNo, charges)) charges.clear();
  return charges;
}

int32_t CountLevels(int32_t skillNo) {
  int32_t levels = 0;
  while (FindSkillDef(skillNo + levels) != nullptr) ++levels;
  return levels;
}

bool PlayerLacksSkill(int32_t skillNo) {
  const auto* unit = dynamic_cast<const QdControlUnit*>(UIScriptServices().PlayerUnit());
  return unit != nullptr && !unit->GetMySkill().IsExist(skillNo, true);
}

}  // namespace

std::wstring SkillNameText(const CSkillDef& def) {
  const wchar_t* name = SkillName(def);
  return name != nullptr ? name : L"Undefined Name";
}

void AppendSkillDamageText(int32_t skillNo, std::wstring& out) {
  const CSkillDef* def = FindSkillDef(skillNo);
  if (def == nullptr) return;
  AppendDamageLine(*def, 2080, 7291, 40136, out);
  AppendDamageLine(*def, 2081, 7281, 40137, out);
  out += TTW(40011);
}

bool MakeChargeSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title) {
  title += TTW(799972);
  body.clear();
  const CSkillDef* def = FindSkillDef(skillNo);
  if (def == nullptr) return false;
  body += TTW(40102) + SkillNameText(*def);
  if (UIScriptServices().VisibleClassNo()) body += L"\n SkillNo : " + std::to_wstring(skillNo);
  body += L"\n\n" + TTW(40011);
  const std::list<int32_t> charges = PlayerCharges(skillNo);
  if (charges.empty()) {
    AppendSkillDamageText(skillNo, body);
  } else {
    body += TTW(799971) + L"\n";
    int32_t k = 0;
    for (int32_t charge : charges) {
      std::wstring line = TTW(799973);
      ReplaceAll(line, L"#CHARGE#", Kt::vstring(++k));
      body += line;
      AppendSkillDamageText(charge, body);
    }
  }
  body += TTW(40011);
  const wchar_t* description = nullptr;
  if (def->GetAbil(5001) != 0 && GetDefString(def->GetAbil(5001), description) && *description != L'\0') {
    body += Formatted(kCaptionUnits, L"%s : \n", TTW(231)) + TTW(1554) + description;
  }
  if (def->GetAbil(3681) > 0) body += L"\n\n" + TTW(750010) + TTW(791611);
  return true;
}

void MakeSkillLinkText(std::wstring& out, int32_t skillNo, int32_t level, bool header) {
  if (skillNo <= 0 || level == 0) return;
  const CSkillDef* def = FindSkillDef(skillNo);
  if (def == nullptr) return;
  const wchar_t* name = SkillName(*def);
  if (name == nullptr) return;
  if (header) out += TTW(40068) + TTW(40021);
  std::wstring line = TTW(790160);
  if (!line.empty()) {
    std::wstring firstClass;
    AppendFirstClassName(*def, firstClass);
    ReplaceAll(line, L"#CLASS#", Kt::vstring(firstClass));
    ReplaceAll(line, L"#NAME#", Kt::vstring(name));
    ReplaceAll(line, L"#LEVEL#", Kt::vstring(level));
    ReplaceAll(line, L"#MAX_LEVEL#", Kt::vstring(CountLevels(skillNo)));
    out += line;
  }
  out += L"\n";
  if (PlayerLacksSkill(skillNo)) out += L"{C=" + TTW(4101) + L"/}" + TTW(460511) + TTW(40011) + L"\n";
}
