#pragma once
// Sorts the frustum-culled geometry that carries an occlusion controller
// nearest first into the occluders (laid into depth) and the occludees
// (queried).
#include <vector>

#include "client/world/render/FrontToBackSorter.h"

class NiGeometry;

namespace Lumvexa::Renderer::OCuller::HW {

class OcclusionSorter : public FrontToBackSorter {
 public:
  const std::vector<NiGeometry*>& GetOccluders() const { return m_kOccluders; }
  const std::vector<NiGeometry*>& GetOccludees() const { return m_kOccludees; }

 protected:
  bool Accept(NiAVObject* pkObject, NiCamera* pkCamera) override;
  void OnBegin() override;
  void Visit(NiAVObject* pkObject) override;

 private:
  std::vector<NiGeometry*> m_kOccluders;
  std::vector<NiGeometry*> m_kOccludees;
};

}  // namespace Lumvexa::Renderer::OCuller::HW
