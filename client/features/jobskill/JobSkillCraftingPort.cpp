/*
 * Passes dropped bag stacks and the actor's created stack on to the crafting slots' functions,
 * through one static port that outlives the Install call.
 */
#include "client/features/jobskill/JobSkillCraftingPort.h"

#include "client/actor/ActorServices.h"
#include "client/features/jobskill/JobSkillNeedSlots.h"
#include "client/uiscript/UIFeaturePorts.h"

void JobSkillCraftingPort::Install() {
  static JobSkillCraftingPort s_kPort;
  FeaturePorts().crafting = &s_kPort;
  ActorServices::Get().showCreatedItem = &ShowJobSkillCreatedStack;
}

bool JobSkillCraftingPort::DropSourceStack(XUI::CXUI_Wnd* sourceIcon, const SItemPos& stack) {
  return JobSkillItem3DropSourceStack(sourceIcon, stack);
}
