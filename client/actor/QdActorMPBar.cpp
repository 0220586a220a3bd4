/*
 * Passes MP changes to the actor's gauge, if it has one, and reports whether it did.
 */
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/ClientServices.h"

bool QdActor::SetMPBarValue(int32_t iBefore, int32_t iAfter) {
  if (m_pkMPGaugeBar == nullptr) return false;
  const int32_t iMaxMP = GetAbil(7023);
  // Equal values still go through when the maximum moved, as with 50 to 50 while it rises from 100
  // to 120.
  if (iBefore == iAfter && m_pkMPGaugeBar->GetMaxValue() == iMaxMP) return false;
  const std::string kActor = MB(GetPilotGuid().str());
  client::OutputDebug("[QdActor::SetMPBarValue] Actor:%s iMaxMP:%d Before MP : %d New MP: %d\n", kActor.c_str(), iMaxMP,
                      iBefore, iAfter);
  m_pkMPGaugeBar->SetValue(iMaxMP, iBefore, iAfter);
  return true;
}
