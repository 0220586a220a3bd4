#pragma once
// A house servant's benefit on one service for the life of the object:
// rate percent for that kind and level, none for the others. Gone again at
// the end, so no test leaves a benefit behind.
#include <cstdint>

#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"

class BenefitOf {
 public:
  BenefitOf(uint32_t uKind, int32_t iLevel, double fRate) {
    ServiceBenefit::SetRate([=](uint32_t uAsked, int32_t iAskedLevel) {
      return uAsked == uKind && iAskedLevel == iLevel ? fRate : 0.0;
    });
  }
  ~BenefitOf() { ServiceBenefit::SetRate(nullptr); }
  BenefitOf(const BenefitOf&) = delete;
  BenefitOf& operator=(const BenefitOf&) = delete;
};
