#pragma once
// The gem store's calls the window scripts make; installed by the gem
// store.
#include <cstdint>

#include "base/text/GUID.h"

enum class UIGemStorePage : int32_t;

namespace XUI {
class CXUI_Wnd;
}

class IGemStoreScriptPort {
 public:
  virtual ~IGemStoreScriptPort() = default;

  virtual void SetGemStoreNpc(const Kt::GUID& npc, bool classFilter) = 0;
  virtual int32_t GemStoreType() = 0;
  virtual void SetGemStoreType(int32_t type) = 0;
  virtual void ClearGemStore() = 0;
  virtual bool SendGemTrade(bool tree) = 0;
  virtual int32_t GemStoreTitleMenu() = 0;
  // The product of the slot (its build index) in the store window.
  virtual void SelectGemStoreEntry(int32_t itemNo, int32_t slot) = 0;
  virtual void DeselectGemStoreEntry() = 0;
  virtual void DrawGemStoreIconImage(XUI::CXUI_Wnd* icon) = 0;
  virtual bool IsGemStoreItemTree(int32_t itemNo, int32_t orderIndex) = 0;
  virtual void ItemTreeClear() = 0;
  virtual void SetGemStoreItemTree(int32_t itemNo, int32_t orderIndex) = 0;
  virtual void DrawGemStoreIconTooltip(XUI::CXUI_Wnd* icon) = 0;
  virtual void TurnGemStorePage(UIGemStorePage page, XUI::CXUI_Wnd* button) = 0;
  // The game tables' def store of the NPC offers a product of the type.
  virtual bool DefGemStoreHasMenu(const Kt::GUID& npc, int32_t type) = 0;
};
