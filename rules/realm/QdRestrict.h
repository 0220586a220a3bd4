#pragma once
// Who may enter a channel: an entry limit against an entry count, then the
// channel's options in order.
#include <cstdint>
#include <vector>

#include "rules/realm/SRestrictOption.h"

namespace Kt {
class Stream;
}

class QdRestrict {
 public:
  static constexpr int32_t kFull = 1;

  virtual ~QdRestrict() = default;

  // Takes the row's limit and options; false, with nothing changed, when the
  // table lacks one of its ids.
  bool Set(const CONT_DEF_RESTRICTION& table, const SChannelRestriction& row);
  // 0 to enter, kFull once the count has reached the limit, else the
  // message of the first failed option.
  int32_t CheckAccess(const SRestrictUser& user) const;
  static bool CheckOption(const SRestrictOption& option, const SRestrictUser& user);

  void WriteToPacket(Kt::Stream& stream) const;
  // Empties the options first; false when the count is unreadable or the
  // options cannot all be there.
  bool ReadFromPacket(Kt::Stream& stream);

  int32_t GetEntryLimit() const { return m_iMaxUser; }
  int32_t GetEntryCount() const { return m_iUserCount; }
  const std::vector<SRestrictOption>& GetOptions() const { return m_kOptions; }

 protected:
  QdRestrict() = default;
  QdRestrict(const QdRestrict&) = default;
  QdRestrict& operator=(const QdRestrict&) = default;

 private:
  int32_t m_iMaxUser = 0;
  int32_t m_iUserCount = 0;
  std::vector<SRestrictOption> m_kOptions;
};
