#pragma once
// The crafting window as the item icons reach it: a bag stack put into a
// source slot.
#include "client/uiscript/IUICraftingPort.h"

class JobSkillCraftingPort : public IUICraftingPort {
 public:
  // Installs the port and the actor's display of a split stack.
  static void Install();

  bool DropSourceStack(XUI::CXUI_Wnd* sourceIcon, const SItemPos& stack) override;
};
