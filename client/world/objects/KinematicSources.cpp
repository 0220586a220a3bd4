/*
 * Hands the bodies of a loaded prop over to a placed object in one pass over the prop's sources. A
 * body that can be linked is first marked with the owner's group and user data, then tied to the
 * owner's node by a new source in the live scene.
 */
#include "client/world/objects/KinematicSources.h"

#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiLogger.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxShape.h"

std::vector<NiPointer<NiPhysXKinematicSrc>> LinkKinematicSources(NiPhysXScene& kProp, NiPhysXScene& kScene,
                                                                 NiAVObject& kOwner, void* pvUserData,
                                                                 uint16_t usGroup, const char* pcID,
                                                                 const char* pcNoBodyLine) {
  std::vector<NiPointer<NiPhysXKinematicSrc>> kLinks;
  for (uint32_t s = 0; s < kProp.GetSourceCount(); ++s) {
    auto* pkOrg = NiDynamicCast<NiPhysXKinematicSrc>(kProp.GetSourceAt(s));
    if (pkOrg == nullptr) {
      NiLogger("QdObject::InitPhysX Name[%s] No pkPhysXKinematicSrcOrg\n", pcID);
      continue;
    }
    NiAVObject* pkSourceObject = pkOrg->GetSource();
    NiAVObject* pkNode = pkSourceObject != nullptr ? kOwner.FindByName(pkSourceObject->GetName()) : nullptr;
    if (pkNode == nullptr) {
      NiLogger("QdObject::InitPhysX Name[%s] No pkGBSource\n", pcID);
      continue;
    }
    NxActor* pkBody = pkOrg->GetTarget();
    if (pkBody == nullptr) {
      NiLogger("QdObject::InitPhysX Name[%s] %s\n", pcID, pcNoBodyLine);
      continue;
    }
    // PhysX queries report the shape that was hit, so the shapes are marked as well as the actor.
    for (NxU32 k = 0; k < pkBody->getNbShapes(); ++k) {
      NxShape* pkShape = pkBody->getShapes()[k];
      pkShape->setGroup(usGroup);
      pkShape->userData = pvUserData;
    }
    pkBody->setGroup(usGroup);
    pkBody->userData = pvUserData;
    // The body is not copied: the new source drives the prop's own actor.
    NiPointer<NiPhysXKinematicSrc> spLink = new NiPhysXKinematicSrc(pkNode, pkBody);
    spLink->SetActive(true);
    spLink->SetInterpolate(false);
    kScene.AddSource(spLink);
    // Skipped sources leave no gap: when the second of three has no node, entry 1 of the list is
    // the third source.
    kLinks.push_back(spLink);
  }
  return kLinks;
}
