#include "client/app/QdFrameRegistry.h"

QdFrameRegistry& QdFrameRegistry::Instance() {
  static QdFrameRegistry kRegistry;
  return kRegistry;
}

void QdFrameRegistry::Run(Slot eSlot, float fAccumTime, float fFrameTime) const {
  for (const Turn& kTurn : m_kSlots.Of(eSlot)) kTurn(fAccumTime, fFrameTime);
}

void QdFrameRegistry::Clear() {
  m_kSlots.Clear();
  m_kMoviePlaying = nullptr;
}
