/*
 * Makes a cube texture that can be rendered to and ties its six faces to the cube map's face
 * buffers. Create builds the texture, then a record for each face, and registers the cube map with
 * the renderer last, when nothing can fail any more. The destructor undoes these ties and also
 * cleans up after a Create that stopped halfway.
 */
#include "engine/render/NiDX9RenderedCubeMapData.h"

#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9TextureBufferData.h"
#include "engine/scene/NiRenderedCubeMap.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DDevice9.h"

NiDX9RenderedCubeMapData::NiDX9RenderedCubeMapData(NiRenderedCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer)
    : NiDX9TextureData(pkCubeMap, pkRenderer, KIND_RENDERED) {}

NiDX9RenderedCubeMapData::~NiDX9RenderedCubeMapData() {
  m_pkRenderer->ForgetRenderedCubeMap(m_pkTexture);
  m_pkRenderer->ForgetRenderedTexture(m_pkTexture);
  for (NiPointer<Ni2DBuffer>& spFace : m_aspFaces) {
    auto* pkRecord = spFace ? dynamic_cast<NiDX9TextureBufferData*>(spFace->GetRendererData()) : nullptr;
    // A face buffer may have been given a record of another texture since; that one is left alone.
    if (pkRecord && pkRecord->GetTexture() == m_pkD3DTexture) spFace->SetRendererData(nullptr);
  }
}

NiDX9RenderedCubeMapData* NiDX9RenderedCubeMapData::Create(NiRenderedCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer) {
  // Face 0 is tested up front; a missing later face ends the loop below.
  if (!pkCubeMap || !pkRenderer || !pkCubeMap->GetFaceBuffer(0)) return nullptr;
  const NiPixelFormatDesc* pkFormat =
      FindTargetFormat(*pkRenderer, NiDX9Renderer::TARGET_CUBE_ROW, pkCubeMap->GetFormatPreferences());
  if (!pkFormat) return nullptr;
  const uint32_t uiEdge = pkCubeMap->GetWidth();
  IDirect3DCubeTexture9* pkCube = nullptr;
  const HRESULT hr = pkRenderer->GetD3DDevice()->CreateCubeTexture(
      uiEdge, 1, D3DUSAGE_RENDERTARGET, pkFormat->GetRendererFormat(), D3DPOOL_DEFAULT, &pkCube, nullptr);
  if (FAILED(hr)) {
    NiRenderer::ReportWarning("NiDX9RenderedCubeMapData::CreateSurf> Failed CreateImageSurface - %s",
                              NiD3DUtility::GetD3DErrorName(hr));
    return nullptr;
  }
  auto* pkData = new NiDX9RenderedCubeMapData(pkCubeMap, pkRenderer);
  pkData->m_kFormat = *pkFormat;
  pkData->m_usLevels = 1;
  pkData->m_uiWidth = pkData->m_uiHeight = uiEdge;
  // Set before the faces are made, because the destructor compares their records with this
  // texture.
  pkData->SetD3DTexture(pkCube);
  for (uint32_t uiFace = 0; uiFace < FACE_COUNT; ++uiFace) {
    Ni2DBuffer* pkFace = pkCubeMap->GetFaceBuffer(uiFace);
    // Stored before the face is made, so that deleting pkData after a failure finds the records of
    // the faces already done.
    pkData->m_aspFaces[uiFace] = pkFace;
    if (!pkFace || !NiDX9TextureBufferData::CreateCubeFace(pkCube, uiFace, pkFace)) {
      NiRenderer::ReportWarning("NiDX9RenderedCubeMapData::Create> NiDX9TextureBufferData::CreateCubeFace - %s", "");
      delete pkData;
      return nullptr;
    }
  }
  pkCubeMap->SetRendererData(pkData);
  pkRenderer->RememberRenderedCubeMap(pkCubeMap);
  return pkData;
}
