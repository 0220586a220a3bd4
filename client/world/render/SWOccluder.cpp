/*
 * Supplies the runtime type record of Occluder, derived from NiObject.
 */
#include "client/world/render/SWOccluder.h"

namespace Lumvexa::Renderer::OCuller::SW {

NiImplementTypeRecord(Occluder, NiObject);

}  // namespace Lumvexa::Renderer::OCuller::SW
