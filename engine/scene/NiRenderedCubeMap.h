#pragma once
// A texture the renderer draws into one face at a time: six square buffers
// of one power-of-two size.
#include <cstdint>

#include "engine/scene/Ni2DBuffer.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/system/NiPointer.h"

class NiRenderer;

class NiRenderedCubeMap : public NiRenderedTexture {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t FACE_COUNT = 6;

  // Null without a renderer, for a size that is not a non-zero power of
  // two, or when the renderer cannot make the device data.
  static NiRenderedCubeMap* Create(uint32_t uiSize, NiRenderer* pkRenderer,
                                   const FormatPrefs& kPrefs = GetDefaultFormatPreferences());
  // Around six existing buffers, in face order, under the same rules for
  // face 0's width.
  static NiRenderedCubeMap* Create(Ni2DBuffer* const apkFaces[FACE_COUNT], NiRenderer* pkRenderer);

  // Those of face 0.
  uint32_t GetWidth() const override;
  uint32_t GetHeight() const override;

  Ni2DBuffer* GetFaceBuffer(uint32_t uiFace) const { return uiFace < FACE_COUNT ? m_aspFaces[uiFace] : nullptr; }
  uint32_t GetCurrentFace() const { return m_uiCurrentFace; }
  void SetCurrentFace(uint32_t uiFace) { m_uiCurrentFace = uiFace; }

 private:
  NiRenderedCubeMap() = default;

  static NiRenderedCubeMap* Upload(NiRenderedCubeMap* pkCubeMap, NiRenderer* pkRenderer);

  uint32_t m_uiCurrentFace = 0;
  NiPointer<Ni2DBuffer> m_aspFaces[FACE_COUNT];
};
