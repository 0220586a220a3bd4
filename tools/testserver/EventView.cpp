#include "tools/testserver/EventView.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/text/PackedTime.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint32_t kFestivalNo = 1;
constexpr uint32_t kBasketNo = 1;
constexpr uint32_t kBasketItem = 30301;
constexpr int kItemPlaces = 10;

Kt::PackedTime Packed(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
  return Kt::PackedTime(win32::SYSTEMTIME{year, month, 0, day, hour, minute, 0, 0});
}

}  // namespace

void EventView::Register(WorldPacketTable& table) {
  table.Add(kEventListRequest, &EventView::OnEventList);
  table.Add(kCouponListRequest, &EventView::OnCouponList);
}

WorldAnswer EventView::OnEventList(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream list(kEventList);
  list.Push(uint32_t{1});
  list.Push(kFestivalNo);
  list.Push(Packed(2000, 1, 1, 0, 0));
  list.Push(Packed(2063, 12, 31, 23, 59));
  list.Push(std::wstring(L"Harvest Festival"));
  list.Push(std::wstring(L"Bring in the meadow's herbs."));
  list.Push(uint32_t{1});
  list.Push(kBasketNo);
  list.Push(kFestivalNo);
  list.Push(std::wstring(L"Festival basket"));
  for (int place = 0; place < kItemPlaces; ++place) list.Push(place == 0 ? kBasketItem : uint32_t{0});
  step.Log("event list asked for: the harvest festival with its basket (86)");
  step.Send(std::move(list));
  return WorldAnswer::Taken;
}

WorldAnswer EventView::OnCouponList(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream list(kCouponList);
  list.Push(uint32_t{0});
  step.Log("coupon event list asked for: none (17164)");
  step.Send(std::move(list));
  return WorldAnswer::Taken;
}

}  // namespace testserver
