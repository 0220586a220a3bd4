#pragma once
// The pet page of the own character window: the pet of the player's pet
// slot, from its unit while it is summoned, else from the pet record the
// item carries.
#include "base/text/GUID.h"

class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}

namespace charinfo {

void FillPetInfo(XUI::CXUI_Wnd* page, const Kt::GUID& pet);
// False without a player, its pet item, the item's pet record or the
// record's class.
bool FillPetInfoFromItem(XUI::CXUI_Wnd* page, const Kt::GUID& pet);
// The summoned pet's page, else the item's; false when neither shows.
bool FillPetInfoPanel(XUI::CXUI_Wnd* page, const Kt::GUID& pet);
// The player's pet is in the world as a riding pet.
bool IsRidingPet();
// The cover of the open character window's pet page, saying there is no
// pet; null without the cover.
XUI::CXUI_Wnd* ShowPetCover(bool show);
// The cover over the page of a pet that is not summoned: shown without a
// world or where pets cannot be summoned, else while the pet item's time
// lasts.
XUI::CXUI_Wnd* UpdatePetCover(const QdBase_Item& item);
// The page's ability values emptied (their abilities too) and its skill
// icons drawn empty.
void ClearPetInfoWindow(XUI::CXUI_Wnd* page);
// The page's preview "PetActor" made again from the pet's actor.
void ResetPetActorView(const Kt::GUID& pet);
// The page's skill icons: the skills of the pet item's class and level,
// locked by what the pet learned.
void RefreshPetSkillIcons(XUI::CXUI_Wnd* page);

}  // namespace charinfo
