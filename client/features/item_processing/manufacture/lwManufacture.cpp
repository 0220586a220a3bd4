/*
 * Gives scripts access to the one QdManufacture object through plain functions that lua_tinker
 * registers as globals. The functions hold no state, so calls from scripts and from native code
 * act on the same remembered tool and the same bundle window.
 */
#include "client/features/item_processing/manufacture/lwManufacture.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/manufacture/QdManufacture.h"
#include "client/script/LuaClass.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace lwManufacture {
namespace {

QdManufacture& Manufacture() { return Kt::TSingleton<QdManufacture>::Instance(); }

// The script's number is cut to its low eight bits: 1 stays 1, 256 becomes 0.
bool SendReqManufacture(int32_t iFlag) { return Manufacture().SendReqManufacture(static_cast<uint8_t>(iFlag)); }
bool CheckCanUseManufacture() { return Manufacture().CheckCanUse(); }
// Material 0 empties the icon, which also sets the count to 0 and disables the window's button.
void RemoveBundleManMtrl() { Manufacture().SetBundleMaterial(0); }
void SetBundleManMtrlCount(int32_t iCount) { Manufacture().SetBundleCount(iCount); }
int32_t GetBundleManMtrlCount() { return Manufacture().GetBundleCount(); }
bool SendReqBundleMan() { return Manufacture().SendReqBundle(); }
// The position is not read.
bool InsertBundleManMtrl(QdBase_Item kItem, SItemPos /*kPos*/) { return Manufacture().InsertBundleMaterial(kItem.ItemNo()); }

}  // namespace

void RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "SendReqManufacture", &SendReqManufacture);
  lua_tinker::def(L, "CheckCanUseManufacture", &CheckCanUseManufacture);
  lua_tinker::def(L, "InsertBundleManMtrl", &InsertBundleManMtrl);
  lua_tinker::def(L, "RemoveBundleManMtrl", &RemoveBundleManMtrl);
  lua_tinker::def(L, "SetBundleManMtrlCount", &SetBundleManMtrlCount);
  lua_tinker::def(L, "GetBundleManMtrlCount", &GetBundleManMtrlCount);
  lua_tinker::def(L, "SendReqBundleMan", &SendReqBundleMan);
}

}  // namespace lwManufacture
