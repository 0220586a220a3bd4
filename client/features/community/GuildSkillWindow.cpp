/*
 * Refreshes the skill icons in place: each icon's own key names its skill, and the definitions and
 * the player's learned skills decide its picture and greying.
 */
#include "client/features/community/GuildSkillWindow.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/community/GuildWindows.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/QdControlUnit.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t GUILD_SKILL_ICONS = 4;
constexpr int32_t GUILD_SKILL_ICON_GROUP = 102;

}  // namespace

bool GuildSkillWindow::UpdateGuildSkillUI(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) pkWindow = GuildWindows::Active(L"SFRM_GUILD_SKILL");
  const auto* pkPlayer = dynamic_cast<const QdControlUnit*>(IPilotRegistry::CurrentPlayerUnit());
  if (pkWindow == nullptr || pkPlayer == nullptr) return false;
  const CSkillDefMgr& kSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  // The layout ids count from 1, ICON_GUILD_SKILL_1 to ICON_GUILD_SKILL_4. A missing icon is
  // skipped and the result is still true.
  for (int32_t i = 1; i <= GUILD_SKILL_ICONS; ++i) {
    auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkWindow->GetControl(L"ICON_GUILD_SKILL_" + std::to_wstring(i)));
    if (pkIcon == nullptr) continue;
    const uint32_t uiSkillNo = pkIcon->IconInfo().key;
    // Without a definition the icon keeps its picture, but the greying below still applies. The
    // key is written back unchanged, so the next call finds the same skill.
    if (const CSkillDef* pkDef = kSkills.GetDef(static_cast<int32_t>(uiSkillNo))) {
      XUI::tagIconRecord kRecord;
      kRecord.group = GUILD_SKILL_ICON_GROUP;
      kRecord.key = uiSkillNo;
      kRecord.icon = pkDef->GetResNo();
      pkIcon->SetIconInfo(kRecord);
    }
    pkIcon->SetGrayScale(!pkPlayer->GetMySkill().IsExist(static_cast<int32_t>(uiSkillNo), false));
  }
  return true;
}
