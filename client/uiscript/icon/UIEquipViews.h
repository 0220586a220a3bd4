#pragma once
// The worn equipment of another character or of the player's pet, copied
// into the view inventories the character-information windows draw.
struct lua_State;
class QdInventory;
class lwGUID;

namespace UIEquipViews {

// The copies; each keeps its contents until the next view replaces them.
QdInventory& OtherViewInventory();
QdInventory& PetViewInventory();

// Adds "ViewOtherEquip" and "ViewPetEquip".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// False without the character's pilot, unit or inventory.
bool ViewOtherEquip(lwGUID guid);
// False without the pet's inventory or an open character window.
bool ViewPetEquip();

}  // namespace UIEquipViews
