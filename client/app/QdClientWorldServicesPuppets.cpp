/*
 * Creates a puppet from a KFM file by passing the arguments unchanged to the puppet's own factory,
 * whose result goes straight back to the caller.
 */
#include "client/app/QdClientWorldServices.h"
#include "client/world/QdPuppet.h"

QdPuppet* QdClientWorldServices::CreatePuppetFromKfm(const std::string& kID, const std::string& kPath,
                                                     uint32_t uiSequence, const NiTransform& kTransform,
                                                     bool bUsePhysX, bool bFixedGroup) {
  return QdPuppet::CreateFromKFM(kID, kPath, uiSequence, kTransform, bUsePhysX, bFixedGroup);
}
