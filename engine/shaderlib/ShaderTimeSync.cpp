/*
 * Makes sure a geometry has a time controller and flags it for selective updates.
 */
#include "engine/shaderlib/ShaderTimeSync.h"

#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTimeSyncController.h"

void ShaderTimeSync::Attach(NiGeometry& geometry) {
  bool present = false;
  for (NiTimeController* controller = geometry.GetControllers(); controller; controller = controller->GetNext()) {
    present = present || NiDynamicCast<NiTimeSyncController>(controller) != nullptr;
  }
  if (!present) {
    NiPointer<NiTimeSyncController> controller = new NiTimeSyncController;
    // The local pointer lets go at the end of this block, so the controller must be attached to
    // its target here.
    controller->SetTarget(&geometry);
  }
  // Starts at the geometry itself and keeps the other flags.
  for (NiAVObject* object = &geometry; object; object = object->GetParent())
    object->SetFlags(object->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK);
}
