/*
 * Carries the sequence in a counted pointer, so it stays alive as long as the request holds it.
 */
#include "engine/entity/NiParamsKF.h"

const NiTypeRecord NiParamsKF::ms_kTypeRecord("NiParamsKF", &NiExternalAssetParams::ms_kTypeRecord);

bool NiParamsKF::GetSequence(NiControllerSequence*& sequence) const {
  sequence = m_sequence;
  return true;
}

bool NiParamsKF::SetSequence(NiControllerSequence* sequence) {
  m_sequence = sequence;
  return true;
}
