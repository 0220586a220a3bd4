// The rebirth count-down, the battle area selection and its automatic
// choice.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/Random.h"
#include "client/features/pvp/QdEmporiaBattleClient.h"
#include "client/net/state/ServerTime.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/world/objects/ClientServices.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

constexpr uint16_t PT_C_M_REQ_NO_BATTLE_AREA = 30580;
constexpr uint32_t kRebirthCycleMs = 10000;

XUI::CXUI_Manager& AreaWindows() { return XUI::CXUI_Manager::Instance(); }

// Gives null for a missing window, a missing control and a control of another class alike, so
// callers need a single test.
XUI::CXUI_Builder* BuilderOf(XUI::CXUI_Wnd* window) {
  return window != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(window->GetControl(L"BLD_ITEM")) : nullptr;
}

std::wstring Occupation(size_t count) {
  return std::to_wstring(count) + L"/" + std::to_wstring(QdEmporiaBattleClient::kAreaSideLimit);
}

void SelectArea(int32_t area) { CallScript("Net_Req_PT_C_M_REQ_SELECT_BATTLE_AREA", area); }

}  // namespace

// Rebirths come round every ten seconds, counted from m_iRebirthBase on the server clock. With
// 23500 ms gone, 3500 lie in the current cycle and 6500 remain, so the script gets 6; on an exact
// multiple it gets 10, and with under a second left 0. The unsigned subtraction stays right when
// the 32-bit clock wraps.
bool QdEmporiaBattleClient::CallRebirthUI() {
  if (GetStatus() != 5) return false;
  const uint32_t elapsed = ServerElapsedTime32() - m_iRebirthBase;
  const int32_t seconds = static_cast<int32_t>((kRebirthCycleMs - elapsed % kRebirthCycleMs) / 1000);
  CallScript("EMRebirthCall", seconds, static_cast<int32_t>(GetType()));
  return true;
}

void QdEmporiaBattleClient::OnRebirth(int32_t tab) {
  XUI::CXUI_Wnd* window = nullptr;
  if (tab != 0) {
    window = AreaWindows().Activate(L"FRM_SELECT_LOCATION_TAB", false, L"");
  } else {
    AreaWindows().Close(L"FRM_EMBATTLE_REBIRTHTIME");
    window = AreaWindows().Activate(L"FRM_SELECT_LOCATION", false, L"");
  }
  XUI::CXUI_Builder* builder = BuilderOf(window);
  if (builder == nullptr) return;
  const int32_t first = builder->StartIndex();
  const int32_t count = builder->CopyCount();
  // The item's index doubles as the area number, so the builder's numbering must match the areas'.
  // A number without an area still gets its row, shown as 0/10 on both sides.
  for (int32_t i = first; i < first + count; ++i) {
    XUI::CXUI_Wnd* item = window->GetControl(L"FRM_ITEM" + std::to_wstring(i));
    if (item == nullptr) continue;
    const auto area = m_kAreaList.find(i);
    const size_t attack = area != m_kAreaList.end() ? area->second.kAttackUser.size() : 0;
    const size_t defence = area != m_kAreaList.end() ? area->second.kDefenceUser.size() : 0;
    if (XUI::CXUI_Wnd* text = item->GetControl(L"FRM_ATK")) text->VSetText(Occupation(attack));
    if (XUI::CXUI_Wnd* text = item->GetControl(L"FRM_DEF")) text->VSetText(Occupation(defence));
    if (XUI::CXUI_Wnd* join = item->GetControl(L"BTN_JOIN")) {
      join->VSetText(Kt::vstring(TTW(71564)).Replace(L"#NUM#", std::to_wstring(i)).str());
    }
  }
}

// Counts the player's own side alone, so an area crowded with opponents is not full for him. An
// unknown area is not full either.
bool QdEmporiaBattleClient::IsFullBattleArea(int32_t area) {
  const auto found = m_kAreaList.find(area);
  return found != m_kAreaList.end() && found->second.OwnList(m_iMySide).size() >= kAreaSideLimit;
}

void QdEmporiaBattleClient::SelectRandomBattleArea() {
  XUI::CXUI_Builder* builder = BuilderOf(AreaWindows().FindOpen(L"FRM_SELECT_LOCATION"));
  const int32_t slots = builder != nullptr ? builder->CopyCount() : 0;
  std::map<size_t, int32_t> byCount;
  std::set<int32_t> excluded;
  for (const auto& [number, area] : m_kAreaList) {
    const size_t count = area.OwnList(m_iMySide).size();
    if (number != 0) {
      // Areas of equal occupation are chosen between by coin flips.
      const auto [at, inserted] = byCount.emplace(count, number);
      // One area is held for each count; a later area with the same count takes its place when the
      // draw gives 0.
      if (!inserted && Kt::RandomBelow(2) == 0) at->second = number;
    }
    if (number == 0 || count >= kAreaSideLimit) excluded.insert(number);
  }
  // The map is sorted by count, so the emptiest area comes first: with 4, 2 and 10 of the player's
  // side in areas 1, 2 and 3, area 2 is asked for. Area 0 was not entered above and cannot be
  // picked here.
  for (const auto& [count, number] : byCount) {
    if (count < kAreaSideLimit) {
      SelectArea(number);
      return;
    }
  }
  std::vector<int32_t> candidates;
  for (int32_t i = 1; i <= slots; ++i) {
    if (excluded.count(i) == 0) candidates.push_back(i);
  }
  for (size_t i = candidates.size(); i > 1; --i) {
    std::swap(candidates[i - 1], candidates[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(i)))]);
  }
  if (!candidates.empty()) {
    SelectArea(candidates.front() + 1);
    return;
  }
  // With no area left to ask for, the selection is closed and the server is told by a packet of
  // its own.
  AreaWindows().Close(L"FRM_SELECT_LOCATION");
  Kt::Stream packet(PT_C_M_REQ_NO_BATTLE_AREA);
  packet.Push(uint32_t{1});
  client::SendPacket(packet);
}
