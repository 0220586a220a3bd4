/*
 * Connects the emporia battle's windows and scripts to the battle object. The kill effect window
 * carries its points until it closes, and only then are they applied to the battle. Calls made
 * while another mode, or none, is running do nothing or return false.
 */
#include "client/features/pvp/EmporiaBattleScripts.h"

#include <cstdint>
#include <vector>

#include "client/features/pvp/QdEmporiaBattleClient.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

QdEmporiaBattleClient* Battle() { return dynamic_cast<QdEmporiaBattleClient*>(g_pkContents); }

// The count the digits show: cell 1 is digit 0.
uint16_t ShownCount(const XUI::CXUI_Wnd& effect) {
  uint32_t count = 0;
  uint32_t weight = 1;
  for (const wchar_t* id : {L"FRM_ONE", L"FRM_TEN", L"FRM_HUN"}) {
    const XUI::CXUI_Wnd* digit = effect.GetControl(id);
    // A digit that is hidden or absent adds nothing, but the weight still grows. Cell 4 in the
    // ones and cell 3 in the tens with hidden hundreds give 3 + 20 = 23.
    if (digit != nullptr && digit->VIsVisible()) count += static_cast<uint32_t>(digit->UVInfo().Index - 1) * weight;
    weight *= 10;
  }
  return static_cast<uint16_t>(count);
}

void LuaCloseKillEffect(lwUIWnd window) {
  QdEmporiaBattleClient* battle = Battle();
  const XUI::CXUI_Wnd* effect = window.GetWnd();
  if (battle == nullptr || effect == nullptr) return;
  std::vector<uint8_t> data;
  effect->GetCustomDataVector(data);
  // Byte 0 is the core flag, and bytes 1 and 2 are the amount, low byte first: 1, 232, 3 is a core
  // kill of 232 + 3 * 256 = 1000. Empty data counts as no core kill, and fewer than three bytes
  // leave the amount to the digits.
  const bool coreKill = !data.empty() && data[0] != 0;
  // The digits show three places; the whole amount rides along after the
  // flag, so a kill of 1,000 or more lands whole.
  const uint16_t amount = data.size() >= 3 ? static_cast<uint16_t>(data[1] | data[2] << 8) : ShownCount(*effect);
  battle->ApplyKillEffectPoint(coreKill, amount);
}

void LuaEmporiaCoreHPRefresh(lwUIWnd window) {
  QdEmporiaBattleClient* battle = Battle();
  const XUI::CXUI_Wnd* hp = window.GetWnd() != nullptr ? window.GetWnd()->GetControl(L"FRM_CORE_HP") : nullptr;
  // The core is found through the control's owner GUID, so a control without an owner has nothing
  // to refresh.
  if (battle == nullptr || battle->GetStatus() != 5 || hp == nullptr || hp->OwnerGuid().IsNull()) return;
  battle->RefreshCoreHP(hp->OwnerGuid());
}

bool LuaIsFullEmporiaBattleArea(int32_t area) {
  return g_pkContents != nullptr && g_pkContents->IsFullBattleArea(area);
}

void LuaRandomMoveBattleArea() {
  if (QdEmporiaBattleClient* battle = Battle()) battle->SelectRandomBattleArea();
}

}  // namespace

void RegisterEmporiaBattleScripts(lua_State* L) {
  lua_tinker::def(L, "CloseKillEffect", &LuaCloseKillEffect);
  lua_tinker::def(L, "EmporiaCoreHPRefresh", &LuaEmporiaCoreHPRefresh);
  lua_tinker::def(L, "IsFullEmporiaBattleArea", &LuaIsFullEmporiaBattleArea);
  lua_tinker::def(L, "RandomMoveBattleArea", &LuaRandomMoveBattleArea);
}
