#pragma once
// Collects objects for one camera and hands them back sorted nearest first
// along the camera's view direction; what is accepted and what is done
// with each object is the deriving class's.
#include <cstdint>
#include <vector>

class NiAVObject;
class NiCamera;

namespace Lumvexa::Renderer::OCuller {

class FrontToBackSorter {
 public:
  FrontToBackSorter() = default;
  virtual ~FrontToBackSorter() = default;
  FrontToBackSorter(const FrontToBackSorter&) = delete;
  FrontToBackSorter& operator=(const FrontToBackSorter&) = delete;

  void Begin(NiCamera* pkCamera);
  void Add(NiAVObject* pkObject);
  template <typename Array>
  void AddAll(Array& kArray) {
    for (uint32_t i = 0; i < kArray.GetCount(); ++i) Add(&kArray.GetAt(i));
  }
  // Sorts and visits, nearest first.
  void End();

 protected:
  virtual bool Accept(NiAVObject* pkObject, NiCamera* pkCamera) = 0;
  virtual void OnBegin() = 0;
  virtual void Visit(NiAVObject* pkObject) = 0;

 private:
  // Descending keys over positions l..r.
  void QuickSort(int32_t l, int32_t r);

  NiCamera* m_pkCamera = nullptr;
  std::vector<NiAVObject*> m_kCandidates;
  std::vector<NiAVObject*> m_kItems;
  std::vector<float> m_kKeys;
};

}  // namespace Lumvexa::Renderer::OCuller
