/*
 * Turns a weapon's effect abilities into tooltip text. AppendWeaponEffectText walks four groups of
 * ten indexes and lets AppendEffectProcLine read one effect, its rate and its target from three
 * parallel ability ranges.
 */
#include "client/features/tooltips/WeaponEffectText.h"

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/tables/DefString.h"

namespace {

// Equals the distance between the bases below: effects 6110 to 6119 pair with rates 6120 to 6129,
// so a larger count would read into the next range.
constexpr int32_t kEffectsAGroup = 10;
constexpr uint16_t kEffectNameAbil = 2030;

struct EffectGroup {
  uint16_t effectBase;
  uint16_t rateBase;
  uint16_t targetBase;
  int32_t heading;
};

constexpr EffectGroup kGroups[] = {
    {6110, 6120, 6130, 5031},
    {6140, 6150, 6160, 5032},
    {6170, 6180, 6190, 5033},
    {6200, 6210, 6220, 5034},
};

}  // namespace

void AppendEffectProcLine(const CItemDef& def, int32_t index, uint16_t effectBase, uint16_t rateBase,
                          uint16_t targetBase, std::wstring& out) {
  const int32_t effectNo = def.GetAbil(static_cast<uint16_t>(effectBase + index));
  if (effectNo == 0) return;
  const CEffectDef* effect = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(effectNo);
  const wchar_t* name = nullptr;
  // Every early return comes before the first append, so a skipped effect leaves the text
  // untouched.
  if (effect == nullptr || !GetDefString(effect->GetAbil(kEffectNameAbil), name)) return;
  const int32_t rate = def.GetAbil(static_cast<uint16_t>(rateBase + index));
  const int32_t target = def.GetAbil(static_cast<uint16_t>(targetBase + index));
  out += name;
  out += L"(";
  MakeDurationText(effect->GetDurationTime() / 1000, out, false);
  // A rate of 2550 prints as 25.50%.
  out += L") : " + crt::Format(L"%0.2f", static_cast<double>(rate) / 10000.0 * 100.0) + L"% : ";
  out += TTW(target > 0 ? 5028 : 5029);
}

void AppendWeaponEffectText(const CItemDef& def, std::wstring& out) {
  for (const EffectGroup& group : kGroups) {
    // Collected apart from the output so that the heading is written only when the group has at
    // least one effect.
    std::wstring lines;
    for (int32_t i = 0; i < kEffectsAGroup; ++i) {
      AppendEffectProcLine(def, i, group.effectBase, group.rateBase, group.targetBase, lines);
    }
    if (!lines.empty()) out += L"\n" + TTW(group.heading) + L"\n" + lines + L"\n\n";
  }
}
