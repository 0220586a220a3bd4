#pragma once
// What one draw pass renders into: up to four colour buffers and at most one
// depth-stencil buffer.
#include <cstdint>

#include "engine/scene/Ni2DBuffer.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class NiRenderer;

class NiRenderTargetGroup : public NiObject {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t MAX_BUFFERS = 4;

  // An empty group for the given number of colour buffers; null without a
  // renderer or above the renderer's (or the group's) limit.
  static NiRenderTargetGroup* Create(uint32_t uiBufferCount, NiRenderer* pkRenderer);

  uint32_t GetBufferCount() const { return m_uiBufferCount; }
  // False for an index not below the buffer count.
  bool AttachBuffer(Ni2DBuffer* pkBuffer, uint32_t uiIndex);
  // Null for an index not below the buffer count.
  Ni2DBuffer* GetBuffer(uint32_t uiIndex) const;
  // 0 for an index not below the buffer count or an empty slot.
  uint32_t GetWidth(uint32_t uiIndex) const;
  uint32_t GetHeight(uint32_t uiIndex) const;

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiRenderTargetGroup() = default;

  NiPointer<Ni2DBuffer> m_aspBuffers[MAX_BUFFERS];
  uint32_t m_uiBufferCount = 0;
};
