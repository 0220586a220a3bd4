/*
 * Sets the choices on a by-value copy, so the caller's option stays unchanged and parts not set
 * here carry over.
 */
#include "client/features/expedition/ExpeditionOptionEdits.h"

SExpeditionOption WithExpeditionChoices(SExpeditionOption kOption, int32_t iExp, int32_t iItem, int32_t iPublic,
                                        int32_t iLevel) {
  kOption.SetExp(static_cast<uint32_t>(iExp));
  kOption.SetItem(static_cast<uint32_t>(iItem));
  kOption.SetPublic(static_cast<uint32_t>(iPublic));
  kOption.Level = iLevel;
  return kOption;
}
