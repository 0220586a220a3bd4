/*
 * Passes requests for animation sequences on to the shared sequence manager, through a single
 * source object that start-up makes current.
 */
#include "client/app/QdClientSequenceSource.h"

#include "client/world/effects/QdControllerSequenceManager.h"
#include "engine/animation/NiControllerSequence.h"

namespace {

QdClientSequenceSource& ProgramSequenceSource() {
  // Made on first use and kept until the program ends, so the registered pointer stays valid.
  static QdClientSequenceSource s_kSource;
  return s_kSource;
}

}  // namespace

NiPointer<NiControllerSequence> QdClientSequenceSource::GetSequence(NiKFMTool& kTool, uint32_t uiSequenceID) {
  return QdControllerSequenceManager::Instance().GetSequence(kTool, uiSequenceID);
}

void QdClientSequenceSource::Install() { IControllerSequenceSource::SetCurrent(&ProgramSequenceSource()); }

void QdClientSequenceSource::Withdraw() {
  // Another source registered since then stays current.
  if (IControllerSequenceSource::GetCurrent() == &ProgramSequenceSource()) IControllerSequenceSource::SetCurrent(nullptr);
}
