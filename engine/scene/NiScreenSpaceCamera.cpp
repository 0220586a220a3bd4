/*
 * Builds, clones and loads a camera that is made orthographic at construction and holds two lists
 * of drawable objects. Both lists take the same path: CreateClone copies them through CloneInto,
 * ProcessClone hands the later cloning step on to what they hold, and LinkFromStream empties them.
 */
#include "engine/scene/NiScreenSpaceCamera.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiScreenSpaceCamera, NiCamera);

namespace {

// Sizes the destination like the source and fills each slot with a clone of
// the source's object; empty slots stay empty.
template <class T>
void CloneInto(const NiTObjectArray<NiPointer<T>>& kSource, NiTObjectArray<NiPointer<T>>& kDest,
               NiCloneContext& kContext) {
  kDest.RemoveAll();
  kDest.SetAllocatedSize(kSource.GetAllocatedSize());
  kDest.SetGrowBy(kSource.GetGrowBy());
  for (uint32_t i = 0; i < kSource.GetSize(); ++i) {
    if (T* pkObject = kSource.GetAt(i)) kDest.SetAt(i, static_cast<T*>(pkObject->CreateClone(kContext)));
  }
}

template <class T>
void ProcessClones(const NiTObjectArray<NiPointer<T>>& kArray, NiCloneContext& kContext) {
  for (uint32_t i = 0; i < kArray.GetSize(); ++i) {
    if (T* pkObject = kArray.GetAt(i)) pkObject->ProcessClone(kContext);
  }
}

}  // namespace

NiScreenSpaceCamera::NiScreenSpaceCamera() {
  // Only the projection kind is changed in this copy, so the other frustum values stay as the base
  // camera set them.
  NiViewFrustum kFrustum = GetViewFrustum();
  kFrustum.m_bOrtho = true;
  SetViewFrustum(kFrustum);
  ComputeWorldTransform();
  // A new camera starts with its local transform equal to the computed world transform.
  m_kLocal = m_kWorld;
}

NiObject* NiScreenSpaceCamera::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiScreenSpaceCamera;
  CopyMembers(pkClone, kContext);
  CloneInto(m_kScreenPolygons, pkClone->m_kScreenPolygons, kContext);
  CloneInto(m_kScreenTextures, pkClone->m_kScreenTextures, kContext);
  return pkClone;
}

void NiScreenSpaceCamera::ProcessClone(NiCloneContext& kContext) {
  NiCamera::ProcessClone(kContext);
  ProcessClones(m_kScreenPolygons, kContext);
  ProcessClones(m_kScreenTextures, kContext);
}

void NiScreenSpaceCamera::LinkFromStream(NiNIFStream& kStream) {
  NiCamera::LinkFromStream(kStream);
  // Whatever was added before linking is dropped, so the program has to fill the lists after this
  // step.
  m_kScreenPolygons.RemoveAll();
  m_kScreenTextures.RemoveAll();
}

void NiScreenSpaceCamera::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiCamera::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
