#pragma once
// The bodies of a physics prop loaded for a placed object follow the
// object's own nodes: each kinematic source of the prop is copied onto the
// object's node of the same name.
#include <cstdint>
#include <vector>

#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiPhysXScene;

// For each kinematic source of the prop whose scene object names a node of
// the owner and whose body exists: the body and its shapes take the group
// and the user data, and a new source from that node to the body (active,
// not interpolated) joins the scene. Each source passed over is logged with
// the id ("QdObject::InitPhysX Name[%s] ..."), a missing body with its own
// ending. The new sources, in the prop's order.
std::vector<NiPointer<NiPhysXKinematicSrc>> LinkKinematicSources(NiPhysXScene& kProp, NiPhysXScene& kScene,
                                                                 NiAVObject& kOwner, void* pvUserData,
                                                                 uint16_t usGroup, const char* pcID,
                                                                 const char* pcNoBodyLine);
