/*
 * Binds the character window's functions to Lua. The adapters unwrap lwUIWnd and lwGUID arguments,
 * turn C strings into std::string and pass the rest on unchanged, so the checks on windows and
 * values stay in the charinfo functions. RegisterCharInfoScript defines the names in the state it
 * is given and has to run for each state that uses them.
 */
#include "client/features/charinfo/CharInfoScripts.h"

#include <string>

#include "client/features/charinfo/AbilValueTooltip.h"
#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/CharInfoEquipIcons.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/features/charinfo/CharInfoWindow.h"
#include "client/features/charinfo/PetInfoPage.h"
#include "client/features/charinfo/PetPageToggle.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

namespace charinfo {

// The order matters: FillCharInfo sets the window's owner GUID, and ViewEquipIconInitialize finds
// the pilot by that owner. Swapped, the icons would be those of the previous owner.
void SetCharInfoToUI(XUI::CXUI_Wnd* window, const Kt::GUID& guid) {
  FillCharInfo(window, guid, true);
  ViewEquipIconInitialize(window, IsMyPlayer(guid) ? kOwnNormalView : kOtherNormalView);
}

}  // namespace charinfo

namespace {

// A std::string made from a null pointer is undefined behaviour, and Lua can pass nil for a
// string, so null becomes an empty string.
std::string Text(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

void SetCharInfoToUIScript(lwUIWnd window, lwGUID guid) { charinfo::SetCharInfoToUI(window.GetWnd(), guid.GetGUID()); }

void SetCharInfoScript(lwUIWnd window, int32_t page) { charinfo::SetCharInfo(window.GetWnd(), page); }

void SetCharAbilInfoScript(lwUIWnd window, int32_t group, const char* side, bool save) {
  charinfo::SetCharAbilInfo(window.GetWnd(), group, Text(side), save);
}

void CallInfoDropScript(lwUIWnd window, const char* type, const char* option) {
  charinfo::CallInfoDrop(window.GetWnd(), Text(type), Text(option));
}

lwWString ViewPlusAbilValueScript(lwUIWnd value) { return lwWString(charinfo::ViewPlusAbilValue(value.GetWnd())); }

bool ViewEquipIconInitializeScript(lwUIWnd window, int32_t view) {
  return charinfo::ViewEquipIconInitialize(window.GetWnd(), view);
}

void ChangeInfoTabScript(lwUIWnd tab, int32_t index) { charinfo::ChangeInfoTab(tab.GetWnd(), index); }

void ChangeOtherInfoTabScript(lwUIWnd tab, int32_t index) { charinfo::ChangeOtherInfoTab(tab.GetWnd(), index); }

// Works for a pet without a unit too, since FillPetInfo then turns to the item in the player's pet
// slot.
void SetPetInfoToUIScript(lwUIWnd page, lwGUID pet) { charinfo::FillPetInfo(page.GetWnd(), pet.GetGUID()); }

}  // namespace

void RegisterCharInfoScript(lua_State* L) {
  lua_tinker::def(L, "SetCharInfoToUI", &SetCharInfoToUIScript);
  lua_tinker::def(L, "SetCharInfo", &SetCharInfoScript);
  lua_tinker::def(L, "SetCharAbilInfo", &SetCharAbilInfoScript);
  lua_tinker::def(L, "ViewPlusAbilValue", &ViewPlusAbilValueScript);
  lua_tinker::def(L, "CallInfoDrop", &CallInfoDropScript);
  lua_tinker::def(L, "ViewEquipIconInitialize", &ViewEquipIconInitializeScript);
  lua_tinker::def(L, "ChangeInfoTab", &ChangeInfoTabScript);
  lua_tinker::def(L, "ChangeOtherInfoTab", &ChangeOtherInfoTabScript);
  lua_tinker::def(L, "SetPetInfoToUI", &SetPetInfoToUIScript);
  // Takes no window or GUID to unwrap, so it is bound without an adapter.
  lua_tinker::def(L, "IsRidingPet", &charinfo::IsRidingPet);
  // Replaces the HUD's toggle of the same name, registered before.
  lua_tinker::def(L, "CallPetUI", &charinfo::CallPetUI);
}
