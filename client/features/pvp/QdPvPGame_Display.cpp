// The match display: its clock and the team point counters that count up
// to the points the team gained.
#include <cstdio>
#include <string>

#include "client/features/pvp/QdPvPGame.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kPlusCell = 11;
constexpr uint32_t kPlaces[] = {1000, 100, 10, 1};

void SetDigit(XUI::CXUI_Wnd* parent, const wchar_t* id, uint32_t digit) {
  if (XUI::CXUI_Wnd* image = parent->GetControl(id)) image->SetUVIndex(static_cast<int32_t>(digit) + 1);
}

// "IMG_POINT_1000", "IMG_POINT_PLUS_0100" ...
std::wstring PlaceId(const wchar_t* prefix, uint32_t place) {
  wchar_t id[32];
  std::swprintf(id, 32, L"%ls%04u", prefix, place);
  return id;
}

uint32_t DigitAt(int32_t value, uint32_t place) { return static_cast<uint32_t>(value) % (place * 10) / place; }

}  // namespace

void QdPvPGame::ShowRemainTime(uint32_t seconds) {
  XUI::CXUI_Wnd* main = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_MAIN");
  XUI::CXUI_Wnd* clock = main != nullptr ? main->GetControl(L"FRM_TIME") : nullptr;
  if (clock == nullptr) return;
  const uint32_t minutes = seconds / 60 % 100;
  SetDigit(clock, L"IMG_MIN10", minutes / 10);
  SetDigit(clock, L"IMG_MIN01", minutes % 10);
  SetDigit(clock, L"IMG_SEC10", seconds % 60 / 10);
  SetDigit(clock, L"IMG_SEC01", seconds % 10);
}

void QdPvPGame::UpdatePvPPoint(XUI::CXUI_Wnd* points, XUI::CXUI_Wnd* energy) {
  int32_t counter[2] = {0, 0};  // shown, pending
  // A negative increment would count up without end.
  if (points == nullptr || !points->CopyCustomDataTo(counter, sizeof(counter)) || counter[1] <= 0) return;
  int32_t& shown = counter[0];
  int32_t& pending = counter[1];
  ++shown;
  --pending;
  const bool more = pending >= 1;
  points->SetCustomData(counter, sizeof(counter));
  if (energy != nullptr) {
    if (XUI::CXUI_Wnd* bar = energy->GetControl(L"IMG_" + std::to_wstring(shown / 100))) bar->VVisible(true);
  }
  for (uint32_t place : kPlaces) {
    if (XUI::CXUI_Wnd* digit = points->GetControl(PlaceId(L"IMG_POINT_", place))) {
      digit->SetUVIndex(static_cast<int32_t>(DigitAt(shown, place)) + 1);
    }
    XUI::CXUI_Wnd* plus = points->GetControl(PlaceId(L"IMG_POINT_PLUS_", place));
    if (plus == nullptr) continue;
    plus->VVisible(more);
    if (place == 1000) {
      plus->SetUVIndex(kPlusCell);
    } else if (more) {
      plus->SetUVIndex(static_cast<int32_t>(DigitAt(pending, place)) + 1);
    }
  }
}
