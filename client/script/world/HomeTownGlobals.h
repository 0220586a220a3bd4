#pragma once
// The script globals of the house towns: the towns of the home-town list,
// the visit request of a town, the name plate of a house and the town
// house's furniture buttons.
#include <cstdint>
#include <string>

#include "client/script/LuaValue.h"

struct lua_State;
class QdIWorldObject;

namespace HomeTownGlobals {

void Register(lua_State* L);

int32_t GetHomeTownCount();
// 0 for an index outside the list or an empty entry.
int32_t GetHomeTownNoAt(int32_t iIndex);
// Asks the server for the town's houses; nothing for a town number 0.
void OnClickHomeTown(int32_t iIndex);
// The GUID text a house's puppet carries as "CALLER_GUID"; empty for any
// other object.
std::string OnClickNamePlate(lua_tinker::Handle<QdIWorldObject> kObject);
// In a home town, the town house the local player stands for moves or
// removes its chosen piece.
void OnClickMoveFurniture();
void OnClickRemoveFurniture();

}  // namespace HomeTownGlobals
