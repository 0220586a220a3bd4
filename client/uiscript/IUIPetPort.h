#pragma once
// What the icon logic asks of the pet windows: a care item used from the
// bags opens the care window, a pet item placed while it is open fills its
// entry, a drawn pet equipment slot shows or hides its caption, and a pet
// skill's icon turns grey while the pet cannot use it.
#include <cstdint>

struct SItemPos;

namespace XUI {
class CXUI_Wnd;
}

class IUIPetPort {
 public:
  virtual ~IUIPetPort() = default;

  // The care item for the care kind's entry; false when it is refused.
  virtual bool UseCareItem(const SItemPos& position, int32_t slot) = 0;
  // The care item chosen in the item selector feeds the care slot (0 to 4)
  // with the pet's worn item, and the feeding is asked for.
  virtual void FeedChosenCareItem(const SItemPos& position, int32_t slot) = 0;
  // The pet item for the entry the open window holds.
  virtual bool DropPetItem(const SItemPos& position, XUI::CXUI_Wnd* window) = 0;
  // The item whose experience goes to the pet, for the exchange's slot.
  virtual bool SetPetExpSourceItem(const SItemPos& position, int32_t slot) = 0;
  // An empty equipment slot of the pet page names what goes there.
  virtual void DrawPetCostumeSlotLabel(bool filled, int32_t slot) = 0;
  // Whether the summoned pet has learned the skill and holds its mana cost.
  virtual bool IsPetSkillUsable(int32_t skillNo) = 0;
};
