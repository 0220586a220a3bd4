// The defence skill icon's tooltip text, for the current or the next level.
#include <climits>

#include "base/memory/TSingleton.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/SkillWeaponKinds.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace {

constexpr size_t kLineUnits = 500;
constexpr size_t kRateUnits = 499;
constexpr size_t kLevelUnits = 100;
constexpr int32_t kNeedSlots = 10;

// Formats one piece of text, then has FitTextBuffer hold it to the given number of units; the
// limit applies to this piece, not to the whole tooltip.
template <class... Args>
std::wstring Line(size_t units, const wchar_t* format, const Args&... args) {
  std::wstring out;
  crt::TryFormat(out, format, args...);
  FitTextBuffer(out, units);
  return out;
}

const CSkillDef* SkillDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

const wchar_t* SkillName(const CSkillDef& kDef) {
  const wchar_t* pcName = nullptr;
  return GetDefString(kDef.GetNameNo(), pcName) ? pcName : nullptr;
}

void AppendName(const CSkillDef& kDef, std::wstring& kText) {
  const wchar_t* pcName = SkillName(kDef);
  if (pcName == nullptr) {
    kText += L"Undefined Name";
    return;
  }
  const int32_t iLevel = kDef.GetAbil(1);
  // The level is added only when ability 1 is not zero; otherwise the name stands alone.
  kText += iLevel != 0 ? Line(kLineUnits, L"%s {C=0xFF000000}%s %d", pcName, TTW(224), iLevel) : pcName;
}

// Each skill the tree asks for first, marked met when the player's node of
// it is learned (or planned) at that level or above.
void AppendNeededSkills(int32_t iSkillNo, std::wstring& kText) {
  int32_t aiNeeds[kNeedSlots] = {};
  // When the tree has no needs to give, not even the heading is written.
  if (!g_kSkillTree.GetNeedSkills(iSkillNo, aiNeeds)) return;
  kText += TTW(40130) + L" : ";
  for (int32_t i = 0; i < kNeedSlots; ++i) {
    const int32_t iNeed = aiNeeds[i];
    if (iNeed == 0) continue;
    // A skill's levels are consecutive numbers under one key, and the tree has one node for them.
    // With key 5001, a need of 5003 is level 3, and the node meets it when its own number is 5003
    // or higher.
    const int32_t iKey = g_kSkillTree.GetKeySkillNo(iNeed);
    const QdSkillTree::stTreeNode* pkNode = g_kSkillTree.GetNode(iKey);
    if (pkNode == nullptr || pkNode->m_pkSkillDef == nullptr) continue;
    if (i > 0) kText += L", ";
    kText += TTW(pkNode->IsLearnedOrPlanned() && pkNode->m_iSkillNo >= iNeed ? 40106 : 40105);
    if (const wchar_t* pcName = SkillName(*pkNode->m_pkSkillDef)) {
      // Subtracted in 64 bits, so that no pair of 32-bit numbers can overflow.
      kText += std::wstring(pcName) + L" " + TTW(224) + std::to_wstring(int64_t{iNeed} - iKey + 1);
    }
  }
  kText += L"\n";
}

// A fixed value, or else a rate of the player's maximum in hundredths.
void AppendCost(int32_t iFixed, int32_t iRate, int32_t iLabel, int32_t iUnit, std::wstring& kText) {
  // The fixed value wins when both are set, and with neither above zero no line is written. The
  // division drops the rest: a rate of 1550 shows as 15%, one below 100 as 0%.
  if (iFixed > 0) {
    kText += Line(kLineUnits, L"%s : %d\n", TTW(iLabel), iFixed);
  } else if (iRate > 0) {
    kText += Line(kLineUnits, L"%s : %s %d%%\n", TTW(iLabel), TTW(iUnit), iRate / 100);
  }
}

void AppendTargetLine(const CSkillDef& kDef, std::wstring& kText) {
  const int32_t iCount = kDef.GetAbil(3504);
  const int32_t iRate = kDef.GetAbil(3506);
  // A count wins over a rate, and a rate of 500000 shows as 50%. Ability 3507 is asked only when
  // both are missing, and its line carries no number.
  if (iCount > 0 || iRate > 0) {
    kText += TTW(1306) + TTW(5061) + L" : ";
    kText += iCount > 0 ? std::to_wstring(iCount) : std::to_wstring(iRate / 10000) + L"%";
    kText += TTW(40011) + L"\n";
  } else if (kDef.GetAbil(3507) > 0) {
    kText += TTW(1306) + TTW(5045) + TTW(40011) + L"\n";
  }
}

void AppendLevelLimit(const CSkillDef& kDef, std::wstring& kText) {
  const int32_t iLimit = kDef.LevelLimit;
  const CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  // The mark goes in front of the limit line, so it has to be added first. Without a player unit
  // the limit is shown unmarked.
  if (pkPlayer != nullptr && pkPlayer->GetAbil(1) < iLimit) kText += TTW(225);
  if (iLimit > 0) kText += Line(kLevelUnits, L"%s : %d %s\n", TTW(230), iLimit, TTW(232));
}

void AppendCastTime(const CSkillDef& kDef, std::wstring& kText) {
  const int32_t iMs = kDef.GetAbil(2012);
  if (iMs <= 0) return;
  // Whole seconds print without a decimal: 2000 gives 2, while 1500 gives 1.5.
  if (iMs % 1000 != 0) {
    kText += Line(kRateUnits, L"%s : %.1f%s\n", TTW(250), iMs * 0.001, TTW(54));
  } else {
    kText += Line(kLineUnits, L"%s : %d%s\n", TTW(250), iMs / 1000, TTW(54));
  }
}

void AppendDuration(const CSkillDef& kDef, std::wstring& kText) {
  // The effect is looked up under the skill's own number; a skill without one gets no duration
  // line.
  const CEffectDef* pkEffect = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(kDef.No());
  if (pkEffect == nullptr) return;
  // Anything under a second divides to 0 and is left out: 999 writes nothing.
  const int64_t iSeconds = pkEffect->GetDurationTime() / 1000;
  if (iSeconds <= 0) return;
  kText += Line(kLineUnits, L"%s : ", TTW(40135));
  MakeDurationText(iSeconds, kText, true);
  kText += L"\n";
}

void AppendDescription(const CSkillDef& kDef, std::wstring& kText) {
  const wchar_t* pcDescription = nullptr;
  // No line for a text number of 0, a text that is not found or an empty one.
  if (kDef.GetAbil(5001) == 0 || !GetDefString(kDef.GetAbil(5001), pcDescription) || *pcDescription == L'\0') return;
  kText += TTW(40050) + TTW(226) + pcDescription;
}

}  // namespace

// Builds the text from top to bottom, so the order of the calls is the order on screen. False
// means there is no such skill, and kText is then empty. For the next level kKindText is left as
// the caller had it.
bool QdMissionMgr::MakeSkillToolTip(int32_t iGuardianKey, int32_t iSkillNo, std::wstring& kText,
                                    std::wstring& kKindText, bool bNext) const {
  kText.clear();
  // Tested before the increment, which would overflow on this value.
  if (bNext && iSkillNo == INT32_MAX) return false;
  // The next level is the next skill number, so all that follows, the learning cost included, is
  // about that level.
  if (bNext) ++iSkillNo;
  const CSkillDef* pkDef = SkillDef(iSkillNo);
  if (pkDef == nullptr) return false;
  const CSkillDef& kDef = *pkDef;
  const std::wstring& kEnd = TTW(bNext ? 226 : 40011);
  kText += TTW(bNext ? 234 : 40102);
  AppendName(kDef, kText);
  if (!bNext) kKindText = TTW(40140 + kDef.GetType());
  if (kDef.GetAbil(2092) == 3) kText += L"\n " + TTW(400823);
  if (UIScriptServices().VisibleClassNo()) kText += L"\n SkillNo : " + std::to_wstring(iSkillNo);
  const int32_t iCost = GetSkillLearnCost(iGuardianKey, iSkillNo);
  // Points equal to the cost are enough: 401144 is used only when the player has fewer.
  kText += L"\n\n" + TTW(GetDefencePoint() < iCost ? 401144 : 401143) + TTW(401140) + std::to_wstring(iCost);
  kText += L"\n\n" + kEnd;
  // The skills asked for first are listed for the current level only.
  if (!bNext) {
    AppendNeededSkills(iSkillNo, kText);
    kText += kEnd;
  }
  if (kDef.GetAbil(3420) == 0) {
    const int32_t iLevel = kDef.GetAbil(2028);
    if (iLevel > 0) {
      kText += TTW(40131) + L" : ";
      // The same mark as for an unmet needed skill, here when fewer skill points remain than the
      // level costs.
      if (g_kSkillTree.GetRemainSkillPoint() < iLevel) kText += TTW(40105);
      kText += Line(kLineUnits, L"%d\n", iLevel);
    }
    kText += kEnd;
  }
  // Skills of type 3 get neither this first cost nor a target line; the second cost below is
  // written for all types.
  if (kDef.GetType() != 3) {
    AppendCost(kDef.Abil7261, kDef.GetAbil(2104), 40133, 512, kText);
    AppendTargetLine(kDef, kText);
  }
  AppendCost(kDef.Abil7271, kDef.GetAbil(2103), 40134, 511, kText);
  const CSkillDef* pkLinked = SkillDef(kDef.GetAbil(250));
  // Damage comes from the linked skill when ability 250 names an existing one, otherwise from the
  // skill itself. The other lines stay with kDef.
  const CSkillDef& kDamage = pkLinked != nullptr ? *pkLinked : kDef;
  AppendSkillDamageLine(kDamage, 255, 7291, 40136, kText);
  AppendSkillDamageLine(kDamage, 256, 7281, 40137, kText);
  kText += TTW(40011) + kEnd;
  AppendLevelLimit(kDef, kText);
  kText += kEnd;
  AppendWeaponKinds(kDef, kText);
  AppendCastTime(kDef, kText);
  AppendDuration(kDef, kText);
  AppendDescription(kDef, kText);
  return true;
}
