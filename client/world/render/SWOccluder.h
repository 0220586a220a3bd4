#pragma once
// An occluder of the software occlusion culler: updated once a pass with
// the camera, then asked of each object's world bound.
#include "engine/scene/NiObject.h"

class NiBound;
class NiCamera;

namespace Lumvexa::Renderer::OCuller::SW {

class Occluder : public NiObject {
  NiDeclareTypeRecord

 public:
  virtual void Update(const NiCamera& kCamera) = 0;
  virtual bool IsOccluded(const NiCamera& kCamera, const NiBound& kBound) const = 0;
};

}  // namespace Lumvexa::Renderer::OCuller::SW
