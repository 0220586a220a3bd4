#pragma once
// The premium-service kinds by type id, and the factory that makes one.
// Most kinds store one number from one value type or nothing at all; the
// kinds with more (6, 7, 14) have classes of their own.
#include <cstdint>
#include <memory>

#include "rules/premium/SPremiumServiceType.h"
#include "rules/premium/S_PST_ApplyEffect.h"
#include "rules/premium/S_PST_QuestOnceMore.h"
#include "rules/premium/S_PST_ShareRentalSafeExpand.h"

// A kind storing a rate in ten-thousandths from value type 1.
template <int32_t Id>
class TPremiumRateType : public SPremiumServiceType {
 public:
  static constexpr int32_t kTypeId = Id;
  void SetValue(int32_t valueType, int32_t value) override {
    if (valueType == 1) Rate = value;
  }
  std::shared_ptr<SPremiumServiceType> Clone() const override { return std::make_shared<TPremiumRateType>(*this); }

  int32_t Rate = 0;
};

// A kind storing an amount from one value type.
template <int32_t Id, int32_t ValueType>
class TPremiumValueType : public SPremiumServiceType {
 public:
  static constexpr int32_t kTypeId = Id;
  void SetValue(int32_t valueType, int32_t value) override {
    if (valueType == ValueType) Value = value;
  }
  std::shared_ptr<SPremiumServiceType> Clone() const override { return std::make_shared<TPremiumValueType>(*this); }

  int32_t Value = 0;
};

// A kind whose presence is the benefit.
template <int32_t Id>
class TPremiumPresenceType : public SPremiumServiceType {
 public:
  static constexpr int32_t kTypeId = Id;
  std::shared_ptr<SPremiumServiceType> Clone() const override { return std::make_shared<TPremiumPresenceType>(*this); }
};

using S_PST_AddExperience = TPremiumRateType<1>;
using S_PST_AddEnchant = TPremiumRateType<2>;
using S_PST_SoulCraft = TPremiumRateType<3>;
using S_PST_TranstowerDiscount = TPremiumRateType<4>;
using S_PST_StoreSellPremium = TPremiumRateType<5>;
using S_PST_JS1_MaxExhaustion = TPremiumValueType<8, 2>;
using S_PST_JS1_RecoveryExhaustion = TPremiumRateType<9>;
using S_PST_JS1_AddExpertness = TPremiumRateType<10>;
using S_PST_JS2_MaxBless = TPremiumValueType<11, 2>;
using S_PST_SoulRefund = TPremiumRateType<12>;
using S_PST_OpenmarketState = TPremiumPresenceType<13>;
using S_PST_GiftItem = TPremiumValueType<15, 5>;
using S_PST_QuestRemoteAccept = TPremiumPresenceType<16>;
using S_PST_VIP_ChatDisplay = TPremiumPresenceType<18>;

// A new kind of the type id (its Type still 0); empty for 17 and every id
// outside 1 to 18.
SPremiumServiceTypePtr CreatePremiumServiceType(int32_t typeId);
