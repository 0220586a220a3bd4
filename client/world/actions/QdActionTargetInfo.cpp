/*
 * Copies an outcome between target entries, saving the receiver's critical flag before the
 * assignment overwrites it.
 */
#include "client/world/actions/QdActionTargetInfo.h"

void QdActionTargetInfo::CopyOutcomeFrom(const QdActionTargetInfo& other) {
  iRemainHP = other.iRemainHP;
  const bool critical = kResult.GetCritical();
  kResult = other.kResult;
  kResult.SetCritical(critical);
}
