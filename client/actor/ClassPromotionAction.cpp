/*
 * Tells whether an actor's current action is a class promotion by matching its number or its id
 * against fixed lists.
 */
#include "client/actor/ClassPromotionAction.h"

#include <cstdint>
#include <string>

#include "client/actor/IActor.h"

namespace {

constexpr int32_t kPromotionActions[] = {100009801, 100009901};
const char* const kPromotionActionIds[] = {"a_class_promotion_human", "a_class_promotion_dragonian"};

}  // namespace

bool IsClassPromotionAction(const IActor& kActor) {
  const int32_t iActionNo = kActor.GetActionNo();
  for (int32_t iPromotion : kPromotionActions)
    if (iActionNo == iPromotion) return true;
  // Reached only when the number matched neither entry; an id match alone is enough.
  const std::string kActionId = kActor.GetActionID();
  for (const char* pcPromotion : kPromotionActionIds)
    if (kActionId == pcPromotion) return true;
  return false;
}
