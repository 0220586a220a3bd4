/*
 * Ties the global combo advisor to its source of player state and to the hooks through which
 * actions and skill scripts report to it.
 */
#include "client/app/QdClientComboHooks.h"

#include "client/app/QdClientComboPlayer.h"
#include "client/script/skill/SkillServices.h"
#include "client/ui/QdComboAdvisor.h"
#include "client/world/actions/ActionSeams.h"

void InstallComboAdvisorHooks() {
  // The advisor is given this object's address, so it is static and outlives the function; a
  // second call hands over the same object.
  static QdClientComboPlayer s_kPlayer;
  g_kComboAdvisor.SetPlayer(&s_kPlayer);
  ActionSeams& kActions = ActionSeams::Get();
  kActions.comboNewActionEnter = [](const std::string& kAction, bool bCharge) {
    g_kComboAdvisor.OnNewActionEnter(kAction.c_str(), bCharge);
  };
  kActions.comboAddNextAction = [](const std::string& kAction) { g_kComboAdvisor.AddNextAction(kAction.c_str()); };
  kActions.comboClearNextAction = [] { g_kComboAdvisor.ClearNextAction(); };
  kActions.comboReset = [] { g_kComboAdvisor.ResetComboAdvisor(); };
  SkillServices& kSkills = SkillServices::Get();
  kSkills.comboHintBlink = [](bool bBlink) { g_kComboAdvisor.SetHintBlink(bBlink); };
  kSkills.comboFinal = [](bool bFinal) { g_kComboAdvisor.SetFinal(bFinal); };
}
