#pragma once
// What the item icons ask of the crafting window: a bag stack put into one
// of its source slots.
struct SItemPos;
namespace XUI {
class CXUI_Wnd;
}

class IUICraftingPort {
 public:
  virtual ~IUICraftingPort() = default;

  // False when the slot does not take the stack.
  virtual bool DropSourceStack(XUI::CXUI_Wnd* sourceIcon, const SItemPos& stack) = 0;
};
