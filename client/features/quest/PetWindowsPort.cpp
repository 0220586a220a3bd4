/*
 * Passes the icon logic's calls on to the care slots, the experience exchange slots, the pet page
 * and the skill check. It holds no state of its own; the slot singletons do.
 */
#include "client/features/quest/PetWindowsPort.h"

#include "client/features/quest/PetPageScripts.h"
#include "client/features/quest/PetSkillUsable.h"
#include "client/features/quest/QdPetCareSlots.h"
#include "client/features/quest/QdPetExpExchangeSlots.h"
#include "rules/items/QdInventory.h"

bool PetWindowsPort::UseCareItem(const SItemPos& position, int32_t slot) {
  return QdPetCareSlots::Instance().UseCareItem(position, slot);
}

void PetWindowsPort::FeedChosenCareItem(const SItemPos& position, int32_t slot) {
  QdPetCareSlots& slots = QdPetCareSlots::Instance();
  // Care item and pet are both put into the slot before the request for that same slot is made.
  slots.SetCareItem(position, slot);
  slots.SetPetItem(QdInventory::kPetSlot, slot);
  slots.Request(true, slot);
}

bool PetWindowsPort::DropPetItem(const SItemPos& position, XUI::CXUI_Wnd* window) {
  return QdPetCareSlots::Instance().DropPetItem(position, window);
}

bool PetWindowsPort::SetPetExpSourceItem(const SItemPos& position, int32_t slot) {
  return QdPetExpExchangeSlots::Instance().SetSourceItem(position, slot);
}

void PetWindowsPort::DrawPetCostumeSlotLabel(bool filled, int32_t slot) {
  PetPageScripts::DrawPetCostumeSlotLabel(filled, slot);
}

// The namespace has to be written out: the bare name would find this method and call itself
// without end.
bool PetWindowsPort::IsPetSkillUsable(int32_t skillNo) { return PetSkillUsable::IsPetSkillUsable(skillNo); }
