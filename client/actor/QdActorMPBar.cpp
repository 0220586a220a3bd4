#include "client/actor/IEnergyGauge.h"
#include "client/actor/QdActor.h"

bool QdActor::SetMPBarValue(int32_t iBefore, int32_t iAfter) {
  if (m_pkMPGaugeBar == nullptr) return false;
  const int32_t iMaxMP = GetAbil(7023);
  if (iBefore == iAfter && m_pkMPGaugeBar->GetMaxValue() == iMaxMP) return false;
  m_pkMPGaugeBar->SetValue(iMaxMP, iBefore, iAfter);
  return true;
}
