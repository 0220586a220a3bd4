/*
 * Registers the one global through which scripts memorize a place, passing the call straight on to
 * the shared QdMemTransCard object.
 */
#include "client/features/item_processing/memory_card/lwMemTransCard.h"

#include "client/features/item_processing/memory_card/QdMemTransCard.h"
#include "client/script/LuaClass.h"

namespace lwMemTransCard {
namespace {

void SendRegMemPortalReq() { QdMemTransCard::Instance().SendRegMemPortalReq(); }

}  // namespace

void RegisterWrapper(lua_State* L) { lua_tinker::def(L, "SendRegMemPortalReq", &SendRegMemPortalReq); }

}  // namespace lwMemTransCard
