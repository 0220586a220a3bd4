#pragma once
// The client's event view: the running events indexed by number with their
// reward groups, and the coupon event list. One instance for the program.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/time/QdCouponEventView.h"
#include "rules/time/SCouponEventInfo.h"

namespace Kt {
class Stream;
}

// Copies of an event and its reward groups by reward number, so an entry
// stays whole when the lists are replaced.
struct SEventViewEntry {
  SCouponEvent kEvent;
  std::map<uint32_t, SCouponEventItem> kRewards;
};

class QdEventViewClient : public QdCouponEventView {
 public:
  using CONT_TITLE = std::map<uint32_t, std::wstring>;
  using CONT_ENTRY_REWARD = std::map<uint32_t, SCouponEventItem>;

  static QdEventViewClient& Instance();
  virtual ~QdEventViewClient() = default;

  void ReadEventList(Kt::Stream& packet);
  void ReadCouponEventList(Kt::Stream& packet);
  // The titles of what runs now (begin < now < end) by number; false when
  // there is none.
  bool CollectEvents(CONT_TITLE& out) const;
  // Likewise for the coupon events; a repeated number keeps its first title.
  bool CollectCouponEvents(CONT_TITLE& out) const;
  bool FindEvent(uint32_t eventNo, SCouponEvent& event, CONT_ENTRY_REWARD& rewards) const;
  bool FindCouponEvent(uint32_t eventNo, SCouponEventInfo& coupon) const;

 private:
  std::map<uint32_t, SEventViewEntry> m_kContEntry;
  std::vector<SCouponEventInfo> m_kContCouponEvent;
};
