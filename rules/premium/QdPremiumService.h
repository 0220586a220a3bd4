#pragma once
// A player's premium service: the service held, when its grant began and
// ends, and the kinds it grants - the shared ones of the definition and the
// player's own clones of the kinds with player data. Travels whole in the
// player's record.
#include <cstdint>
#include <memory>

#include "base/text/TimeStamp.h"
#include "rules/items/ItemCost.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/premium/SPremiumServiceDef.h"

namespace Kt {
class Stream;
}
class CUnit;

class QdPremiumService : public IStoreSellPremium {
 public:
  QdPremiumService() = default;
  // Kinds with player data are copied by value, never shared.
  QdPremiumService(const QdPremiumService& other) { other.CopyTo(*this); }
  QdPremiumService& operator=(const QdPremiumService& other);

  void Clear();
  // A service number above 0 (held even when this client has no definition
  // of it); with the check, also not yet ended on the game clock.
  bool IsPremium(bool checkTime) const;
  // Seconds until the end on the game clock, never below 0; 0 for an end
  // date that does not convert.
  int64_t GetRemainSec() const;
  // Takes the service anew (former kinds dropped) from now on, then the
  // kinds' player data from the stream. -1, nothing changed, for an unknown
  // number.
  int32_t Set(int32_t serviceNo, Kt::Stream& custom);
  // The same, then each kind with player data checked against the owner;
  // -1 also for a null owner.
  int32_t Set(int32_t serviceNo, CUnit* owner, Kt::Stream& custom);
  // The end moved by the minutes, from the end when it is later than now,
  // else from now.
  void ExtendEndDate(int32_t minutes);
  void CopyTo(QdPremiumService& target) const;

  // The player-data block (u32 length and bytes), the number, start, end.
  void WriteToPacket(Kt::Stream& stream) const;
  // An unknown number is kept, without kinds. False when a field is short.
  bool ReadFromPacket(Kt::Stream& stream);
  // Per kind with player data, in type order: type id, u32 length, data.
  void WriteCustomData(Kt::Stream& stream) const;
  // Each kind reads exactly its length; data of a kind not held is skipped.
  void ReadCustomData(Kt::Stream& stream);

  int32_t GetServiceNo() const { return m_iServiceNo; }
  const Kt::TimeStamp& GetStartDate() const { return m_kStartDate; }
  const Kt::TimeStamp& GetEndDate() const { return m_kEndDate; }
  void SetStartDate(const Kt::TimeStamp& date) { m_kStartDate = date; }
  void SetEndDate(const Kt::TimeStamp& date) { m_kEndDate = date; }
  const CONT_PREMIUM_SERVICE_TYPE& GetSharedServices() const { return m_kShared; }
  const CONT_PREMIUM_SERVICE_TYPE& GetCustomServices() const { return m_kCustom; }

  // The kind T granted, shared or the player's own; null when not held.
  // A shared entry of T's type number decides alone, even when it holds
  // another kind.
  template <class T>
  T* GetService() const {
    if (m_kShared.count(T::kTypeId) != 0) return Find<T>(m_kShared);
    return Find<T>(m_kCustom);
  }
  template <class T>
  T* GetCustomService() const {
    return Find<T>(m_kCustom);
  }

  // The store-sell kind (type 5) the service grants; null when none.
  S_PST_StoreSellPremium* GetStoreSellPremium() const { return GetService<S_PST_StoreSellPremium>(); }
  bool GetStoreSellPremiumRate(int32_t& rate) const override;

 private:
  template <class T>
  static T* Find(const CONT_PREMIUM_SERVICE_TYPE& services) {
    const auto found = services.find(T::kTypeId);
    return found == services.end() ? nullptr : dynamic_cast<T*>(found->second.get());
  }

  int32_t m_iServiceNo = 0;
  // Set while the number names a definition.
  Kt::TimeStamp m_kStartDate;
  Kt::TimeStamp m_kEndDate;
  CONT_PREMIUM_SERVICE_TYPE m_kShared;
  CONT_PREMIUM_SERVICE_TYPE m_kCustom;
};

// A share safe (16 to 19) the unit's premium service holds open for it.
bool IsPremiumShareRentalSafe(int32_t container, const CUnit* unit);
