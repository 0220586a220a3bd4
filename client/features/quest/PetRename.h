#pragma once
// Renaming the pet in the pet slot: the name check, the rename item, the
// price texts and the request kept on the confirmation window until it
// sends it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

#include "client/script/lwInt64.h"
#include "client/script/lwPacket.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace PetRename {

constexpr int64_t kRenamePrice = 50000;
constexpr int64_t kDyeingPrice = 100000;

// False without a pet; with the item wanted, whether a rename item is in
// the cash bag.
bool CheckPetNameChange(bool useItem);
// 1 refused by the word or character filter (with its warning), 0 the
// summoned pet's own name, 2 accepted.
int32_t CheckPetNameFiltering(lwWString name);
// The rename request (the packet's unread bytes, the name, the rename item
// when wanted) as the window's custom data; the window's data is emptied
// first and stays empty when the wanted item is missing.
void Net_PT_C_M_REQ_PET_RENAME(lwPacket packet, lwWString name, lwUIWnd window, bool useItem);

// The summoned pet of that pet item takes the name; nothing while it is
// not summoned.
void SetPetName(const Kt::GUID& pet, const std::wstring& name);

void RegisterScript(lua_State* L);

}  // namespace PetRename
