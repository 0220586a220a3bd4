/*
 * Answers the market's requests for a demo without shops. Each handler first checks the request's
 * body to its end, then logs it, and all but OnLeave send one fixed answer. The handlers are
 * static and keep nothing between requests, so no order of calls is needed and the table holds no
 * pointer to the MarketHall.
 */
#include "tools/testserver/MarketHall.h"

#include <string>

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kDone = 0;
constexpr uint8_t kNoShop = 12;

}  // namespace

void MarketHall::Register(WorldPacketTable& table) {
  table.Add(kMarketEnter, &MarketHall::OnEnter);
  table.Add(kMarketMyShopRequest, &MarketHall::OnMyShop);
  table.Add(kMarketLeave, &MarketHall::OnLeave);
  table.Add(kMarketShopListRequest, &MarketHall::OnShopList);
  table.Add(kMarketSearch, &MarketHall::OnSearch);
}

WorldAnswer MarketHall::OnEnter(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("market entered");
  step.Send(Kt::Stream(kMarketEntered));
  return WorldAnswer::Taken;
}

WorldAnswer MarketHall::OnMyShop(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("market own shop: none");
  Kt::Stream answer(kMarketMyShop);
  answer.Push(kNoShop);
  step.Send(std::move(answer));
  return WorldAnswer::Taken;
}

WorldAnswer MarketHall::OnLeave(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("market left");
  return WorldAnswer::Taken;
}

WorldAnswer MarketHall::OnShopList(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("market shop list: no shop");
  Kt::Stream list(kMarketShopList);
  list.Push(kDone);
  // The list's length, with no entries after it; the braces fix its type at 32 bits, where a bare
  // 0 would be an int.
  list.Push(uint32_t{0});
  step.Send(std::move(list));
  return WorldAnswer::Taken;
}

// Text, search by, sub type or number, search type, level range, rank,
// grade, class mask, only cash and the start index.
WorldAnswer MarketHall::OnSearch(WorldStep& step, Kt::Stream& body) {
  std::wstring text;
  uint8_t byName = 0, type = 0, onlyCash = 0;
  uint32_t subType = 0, levelLow = 0, levelHigh = 0, rank = 0, grade = 0;
  uint64_t classMask = 0, start = 0;
  // The reads run left to right and stop at the first failure, so their order must stay that of
  // the packet. The text may have 50 units but not 51, and the two flags may be only 0 or 1.
  if (!ReadClientText(body, text) || text.size() > kMaxSearchUnits || !ReadClientValue(body, byName) ||
      !ReadClientValue(body, subType) || !ReadClientValue(body, type) || !ReadClientValue(body, levelLow) ||
      !ReadClientValue(body, levelHigh) || !ReadClientValue(body, rank) || !ReadClientValue(body, grade) ||
      !ReadClientValue(body, classMask) || !ReadClientValue(body, onlyCash) || !ReadClientValue(body, start) ||
      !AtBodyEnd(body) || byName > 1 || onlyCash > 1) {
    return WorldAnswer::Malformed;
  }
  // The other conditions are read only to check the body's shape. to_string turns the one-byte
  // type into digits, not into a character.
  step.Log("market search \"" + MB(text) + "\" type " + std::to_string(type) + " from " + std::to_string(start) +
           ": no shop");
  Kt::Stream result(kMarketSearchResult);
  result.Push(kDone);
  result.Push(uint32_t{0});
  result.Push(int32_t{0});
  step.Send(std::move(result));
  return WorldAnswer::Taken;
}

}  // namespace testserver
