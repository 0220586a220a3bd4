#pragma once
// The script classes "ItemEventBoxWnd" and "ItemGambleWnd": the box
// windows' scripts over their program-wide manager; the wrapped window is
// not used.
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"

template <class Mgr>
class lwUIItemDrawBox {
 public:
  explicit lwUIItemDrawBox(lwUIWnd) {}

  static void Register(lua_State* L) {
    const SDrawBoxKind& kKind = Manager().Kind();
    lua_tinker::ClassChain<lwUIItemDrawBox>(L, kKind.pcClass)
        .template SetConstructor<lwUIWnd>()
        .AddMethod("Clear", &lwUIItemDrawBox::Clear)
        .AddMethod(kKind.pcSend, &lwUIItemDrawBox::SendReq)
        .AddMethod("GetAgainSend", &lwUIItemDrawBox::GetAgainSend)
        .AddMethod("GetInProcess", &lwUIItemDrawBox::GetInProcess)
        .AddMethod(kKind.pcCount, &lwUIItemDrawBox::GetItemCount);
    lua_tinker::def(L, kKind.pcUpdate, &lwUIItemDrawBox::ItemUpdate);
  }

  // The first value (the use type) is not read.
  static void ItemUpdate(int32_t /*useType*/, int32_t iItemNo, SItemPos kPos) { Manager().ItemUpdate(iItemNo, kPos); }

  void Clear() { Manager().Clear(); }
  void SendReq() { Manager().SendReq(); }
  bool GetAgainSend() { return Manager().GetAgainSend(); }
  bool GetInProcess() { return Manager().GetInProcess(); }
  int32_t GetItemCount() { return Manager().GetItemCount(); }

 private:
  static Mgr& Manager() { return Kt::TSingleton<Mgr>::Instance(); }
};
