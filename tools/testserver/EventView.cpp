/*
 * Answers the event list, the coupon list and the coupon reward request with fixed content. The
 * handlers are static and share no state, so an answer depends on the request alone. Each checks
 * that its body is fully read before it builds a packet. The values are pushed in the order the
 * packet holds them, so moving, adding or dropping a Push shifts everything after it.
 */
#include "tools/testserver/EventView.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/TimeStamp.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint32_t kFestivalNo = 1;
constexpr uint32_t kBasketNo = 1;
constexpr uint32_t kBasketItem = 30301;
constexpr int kItemPlaces = 10;
constexpr uint32_t kSpringCouponNo = 7;
constexpr uint32_t kClaimableKind = 1001;
constexpr int kCouponItemPlaces = 3;
constexpr int kCouponExtraBytes = 24;
constexpr int kCouponKeptGuids = 3;
constexpr int kCouponKeptTexts = 3;
// The failure the client shows as its text 4504.
constexpr uint32_t kNoSuchCoupon = 0x80004E21;

// The third field of SYSTEMTIME is the day of the week, which is why a 0 stands between month and
// day; it is not worked out from the date.
win32::SYSTEMTIME Calendar(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
  return win32::SYSTEMTIME{year, month, 0, day, hour, minute, 0, 0};
}

Kt::PackedTime Packed(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
  return Kt::PackedTime(Calendar(year, month, day, hour, minute));
}

// The spring coupon in its wire form; what the client only keeps stays
// empty.
void PushSpringCoupon(Kt::Stream& list) {
  list.Push(kSpringCouponNo);
  list.Push(kClaimableKind);
  list.Push(std::wstring(L"Spring coupon"));
  list.Push(std::wstring(L"A spring gift for every traveller."));
  // The coupon's period is sent as TimeStamp values, unlike the event's, which uses PackedTime;
  // the two forms are not interchangeable in their packets.
  list.Push(Kt::TimeStamp(Calendar(2000, 1, 1, 0, 0)));
  list.Push(Kt::TimeStamp(Calendar(2063, 12, 31, 23, 59)));
  list.Push(uint32_t{0});
  for (int place = 0; place < kCouponItemPlaces; ++place) list.Push(uint32_t{0});
  for (int at = 0; at < kCouponExtraBytes; ++at) list.Push(uint8_t{0});
  for (int guid = 0; guid < kCouponKeptGuids; ++guid) list.Push(Kt::GUID());
  for (int text = 0; text < kCouponKeptTexts; ++text) list.Push(std::wstring());
}

}  // namespace

void EventView::Register(WorldPacketTable& table) {
  table.Add(kEventListRequest, &EventView::OnEventList);
  table.Add(kCouponListRequest, &EventView::OnCouponList);
  table.Add(kCouponRewardRequest, &EventView::OnCouponReward);
}

WorldAnswer EventView::OnEventList(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream list(kEventList);
  // A count comes before each group of entries: one event here, and one reward group further down.
  // Another entry needs its count raised as well.
  list.Push(uint32_t{1});
  list.Push(kFestivalNo);
  list.Push(Packed(2000, 1, 1, 0, 0));
  list.Push(Packed(2063, 12, 31, 23, 59));
  list.Push(std::wstring(L"Harvest Festival"));
  list.Push(std::wstring(L"Bring in the meadow's herbs."));
  list.Push(uint32_t{1});
  list.Push(kBasketNo);
  // The reward group names the event it belongs to, so this number must match the one pushed for
  // the festival above.
  list.Push(kFestivalNo);
  list.Push(std::wstring(L"Festival basket"));
  // All ten places are written even though one is filled: place 0 gets 30301 and places 1 to 9 get
  // 0.
  for (int place = 0; place < kItemPlaces; ++place) list.Push(place == 0 ? kBasketItem : uint32_t{0});
  step.Log("event list asked for: the harvest festival with its basket (86)");
  step.Send(std::move(list));
  return WorldAnswer::Taken;
}

WorldAnswer EventView::OnCouponList(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream list(kCouponList);
  list.Push(uint32_t{1});
  PushSpringCoupon(list);
  step.Log("coupon event list asked for: the spring coupon (17164)");
  step.Send(std::move(list));
  return WorldAnswer::Taken;
}

WorldAnswer EventView::OnCouponReward(WorldStep& step, Kt::Stream& body) {
  uint32_t number = 0;
  if (!ReadClientValue(body, number) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Number 7 is answered with 0 and, for example, 8 with kNoSuchCoupon. No claim is recorded, so
  // asking for 7 again gives the same success.
  const bool given = number == kSpringCouponNo;
  Kt::Stream answer(kCouponReward);
  answer.Push(given ? uint32_t{0} : kNoSuchCoupon);
  step.Log(given ? "coupon reward asked for: the spring coupon's gift given (17162)"
                 : "coupon reward asked for: no such coupon event (17162)");
  step.Send(std::move(answer));
  return WorldAnswer::Taken;
}

}  // namespace testserver
