#pragma once
// The pet in the pet slot changed by an item or dyed with a random colour:
// the colour count of the pet item, the random colour that is never the
// current one, and the change request.
#include <cstdint>

class QdInventory;
struct SItemPos;
struct lua_State;

namespace PetDyeing {

// The local player's inventory; null without a player.
QdInventory* PlayerInventory();
// The first item of the use kind in the cash bag; false without one.
bool FindCashBagItem(const QdInventory& inventory, int32_t useKind, SItemPos& pos);

// The pet slot item's definition's colour count; 0 without one.
int32_t GetPetDyeingRandColorMax();
// A random colour other than the summoned pet's; 0 without colours or pet.
int32_t GetPetDyeingRandColorIndex();
// The colour of the draw (0 to max - 2) for the current colour: the draw
// steps past the current colour, wrapping to 1 after max.
int32_t ColorAfter(int32_t iDraw, int32_t iCurrent, int32_t iMax);
// 0 without a summoned pet or when it has the colour already; 10 when it
// may be dyed (with a change item when one is to be used), 1 when the
// change item is missing.
int32_t CheckPetColorChange(int32_t iColor, bool bUseItem);
// The dyeing button: refused (false, with a warning) while a unique window
// is open or for a pet that cannot be dyed; a pet item with colours asks
// the script "CallPetDyeingRandColorChk" with a random colour (false); else
// the colour window opens (true). True without a summoned pet.
bool OnClickDyeingBtn();
// Asks to change the pet by the kind (at most 12), with a change item when
// one is to be used.
void Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(int32_t iKind, bool bUseItem);

void RegisterScript(lua_State* L);

}  // namespace PetDyeing
