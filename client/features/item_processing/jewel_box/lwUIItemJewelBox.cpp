/*
 * Exposes the jewel box to Lua as a class and one global function, which forward to the
 * QdItemJewelBoxMgr singleton, so all script objects work on the same pair of positions.
 */
#include "client/features/item_processing/jewel_box/lwUIItemJewelBox.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/jewel_box/QdItemJewelBoxMgr.h"
#include "client/script/LuaClass.h"

void lwUIItemJewelBox::Register(lua_State* L) {
  lua_tinker::ClassChain<lwUIItemJewelBox>(L, "ItemJewelBoxWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("Clear", &lwUIItemJewelBox::Clear)
      .AddMethod("SendReqJewelBox", &lwUIItemJewelBox::SendReqJewelBox);
  lua_tinker::def(L, "JewelBoxItemUpdate", &lwUIItemJewelBox::ItemUpdate);
}

void lwUIItemJewelBox::ItemUpdate(int32_t /*iUseType*/, int32_t iItemNo, SItemPos kPos) {
  Kt::TSingleton<QdItemJewelBoxMgr>::Instance().ItemUpdate(iItemNo, kPos);
}

void lwUIItemJewelBox::Clear() { Kt::TSingleton<QdItemJewelBoxMgr>::Instance().Clear(); }

// The result is dropped, so the script cannot tell a refused request from a sent one.
void lwUIItemJewelBox::SendReqJewelBox() { Kt::TSingleton<QdItemJewelBoxMgr>::Instance().SendRequest(); }
