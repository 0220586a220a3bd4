#pragma once
// The pet windows as the icon logic reaches them: the care window's entries
// the pet page's equipment captions and the pet skills' usability.
#include "client/uiscript/IUIPetPort.h"

class PetWindowsPort : public IUIPetPort {
 public:
  bool UseCareItem(const SItemPos& position, int32_t slot) override;
  void FeedChosenCareItem(const SItemPos& position, int32_t slot) override;
  bool DropPetItem(const SItemPos& position, XUI::CXUI_Wnd* window) override;
  bool SetPetExpSourceItem(const SItemPos& position, int32_t slot) override;
  void DrawPetCostumeSlotLabel(bool filled, int32_t slot) override;
  bool IsPetSkillUsable(int32_t skillNo) override;
};
