/*
 * Builds cube maps from six new or six given buffers and has the renderer make the device data.
 * Both Create functions fill in the faces first and finish in Upload, which returns either a
 * complete cube map or null.
 */
#include "engine/scene/NiRenderedCubeMap.h"

#include "engine/scene/NiRenderer.h"

NiImplementTypeRecord(NiRenderedCubeMap, NiRenderedTexture);

NiRenderedCubeMap* NiRenderedCubeMap::Upload(NiRenderedCubeMap* pkCubeMap, NiRenderer* pkRenderer) {
  if (!pkRenderer->CreateRenderedCubeMapRendererData(pkCubeMap)) {
    // Nothing else has been given the new cube map by its creator, so it is deleted directly, and
    // its references to the faces go with it.
    delete pkCubeMap;
    return nullptr;
  }
  return pkCubeMap;
}

NiRenderedCubeMap* NiRenderedCubeMap::Create(uint32_t uiSize, NiRenderer* pkRenderer, const FormatPrefs& kPrefs) {
  if (!pkRenderer || !IsPowerOfTwo(uiSize)) return nullptr;
  auto* pkCubeMap = new NiRenderedCubeMap;
  pkCubeMap->m_kFormatPrefs = kPrefs;
  for (NiPointer<Ni2DBuffer>& spFace : pkCubeMap->m_aspFaces) spFace = Ni2DBuffer::Create(uiSize, uiSize);
  return Upload(pkCubeMap, pkRenderer);
}

NiRenderedCubeMap* NiRenderedCubeMap::Create(Ni2DBuffer* const apkFaces[FACE_COUNT], NiRenderer* pkRenderer) {
  // Face 0 is tested for null before its width is read; the other faces are stored as passed.
  if (!pkRenderer || !apkFaces[0] || !IsPowerOfTwo(apkFaces[0]->GetWidth())) return nullptr;
  auto* pkCubeMap = new NiRenderedCubeMap;
  for (uint32_t uiFace = 0; uiFace < FACE_COUNT; ++uiFace) pkCubeMap->m_aspFaces[uiFace] = apkFaces[uiFace];
  return Upload(pkCubeMap, pkRenderer);
}

uint32_t NiRenderedCubeMap::GetWidth() const { return m_aspFaces[0] ? m_aspFaces[0]->GetWidth() : 0; }

uint32_t NiRenderedCubeMap::GetHeight() const { return m_aspFaces[0] ? m_aspFaces[0]->GetHeight() : 0; }
