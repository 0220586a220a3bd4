/*
 * Draws outcomes at random from weights that are read on every call from the success-rate table of
 * the CTableDataManager singleton. Each public function copies the rows it needs, takes a random
 * number and walks the running sum of the weights until the sum passes that number.
 */
#include "rules/tables/SuccessRateControl.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableLog.h"

namespace {

// The total and weights of one entry, unpacked.
struct Rates {
  int32_t total = 0;
  int16_t weight[SuccessRateControl::kOutcomes] = {};
};

// The row is copied, so DrawMany can strike out weights without touching the shared table.
bool FindRates(int number, Rates& rates) {
  const auto& controls = Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefSuccessRateControl>();
  const auto found = controls.find(tagTBL_KEY<int>(number));
  if (found == controls.end()) return false;
  rates.total = found->second.m0;
  static_assert(sizeof(rates.weight) == sizeof(found->second.m4));
  std::memcpy(rates.weight, found->second.m4, sizeof(rates.weight));
  return true;
}

// The first outcome whose running sum exceeds r, or -1.
int OutcomeOf(const Rates& rates, int32_t r) {
  int32_t sum = 0;
  for (int i = 0; i < SuccessRateControl::kOutcomes; ++i) {
    sum += rates.weight[i];
    if (r < sum) return i;
  }
  // Weights of 30 and 50 under a total of 100 end here for r from 80 to 99.
  return -1;
}

}  // namespace

bool SuccessRateControl::Draw(int number, unsigned* out, int limit, int bonus) {
  Rates rates;
  if (!FindRates(number, rates) || rates.total == 0) return false;
  // The servers draw in 32-bit signed arithmetic: a product past 2^31 wraps
  // before the division, and so must ours.
  const auto product = static_cast<int32_t>(static_cast<uint32_t>(rates.total) * static_cast<uint32_t>(bonus));
  // A total of 1000 and a bonus of 2000 give 200, so the range drops to 800; a bonus of -2000
  // raises it to 1200.
  const int32_t reduce = product / 10000;
  const auto remaining = static_cast<int32_t>(static_cast<uint32_t>(rates.total) - static_cast<uint32_t>(reduce));
  // A bonus of 10000 can leave 0, which becomes 1: r is then 0 and the first outcome with a
  // positive weight wins.
  const int32_t range = std::max<int32_t>(1, remaining);
  const int outcome = OutcomeOf(rates, Kt::RandomBelow(range));
  if (outcome < 0 || outcome >= limit) return false;
  *out = static_cast<unsigned>(outcome);
  return true;
}

bool SuccessRateControl::DrawMany(int number, int count, std::vector<int>& out) {
  Rates rates;
  if (!FindRates(number, rates) || count <= 0) return false;
  for (int i = 0; i < count; ++i) {
    if (rates.total == 0) {
      out.clear();
      return false;
    }
    const int outcome = OutcomeOf(rates, Kt::RandomBelow(rates.total));
    // A miss uses up one of the count tries, so out can gain fewer than count outcomes.
    if (outcome < 0) continue;
    out.push_back(outcome);
    // With weights 30 and 70 of 100, drawing the second leaves a range of 30 that still matches
    // the first.
    rates.total -= rates.weight[outcome];
    rates.weight[outcome] = 0;
  }
  return true;
}

bool RouletteRateEx(const std::vector<int>& numbers, int* out, int limit) {
  if (numbers.empty() || limit >= SuccessRateControl::kOutcomes * static_cast<int>(numbers.size())) return false;
  std::vector<Rates> entries(numbers.size());
  int64_t grandTotal = 0;
  for (size_t e = 0; e < numbers.size(); ++e) {
    if (!FindRates(numbers[e], entries[e])) {
      tablelog::Post(tablelog::kCautionLog, 4, "RouletteRateEx", __LINE__,
                     L"Not Found SUCCESS_RATE_CONTROL ID<" + std::to_wstring(numbers[e]) + L">");
      return false;
    }
    grandTotal += entries[e].total;
  }
  const int32_t r = Kt::RandomBelow(static_cast<int32_t>(std::min<int64_t>(grandTotal, std::numeric_limits<int32_t>::max())));
  int64_t sum = 0;
  int index = 0;
  for (const Rates& rates : entries) {
    for (int16_t weight : rates.weight) {
      sum += weight;
      if (r < sum) {
        *out = index;
        return true;
      }
      // Here limit itself is still a possible result, while Draw stops one below it.
      if (++index > limit) return false;
    }
  }
  return false;
}
