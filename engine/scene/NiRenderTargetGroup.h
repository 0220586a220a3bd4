#pragma once
// What one draw pass renders into: up to four colour buffers and at most one
// depth-stencil buffer. The renderer may keep data of its own in the group;
// they are dropped whenever a buffer changes.
#include <cstdint>

#include "engine/scene/Ni2DBuffer.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointer.h"

class NiDepthStencilBuffer;
class NiPixelFormatDesc;
class NiRenderer;

class NiRenderTargetGroup : public NiObject {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t MAX_BUFFERS = 4;

  // What the renderer keeps for a group.
  class RendererData : public NiMemObject {
   public:
    virtual ~RendererData() = default;
  };

  // An empty group for the given number of colour buffers; null without a
  // renderer or above the renderer's (or the group's) limit.
  static NiRenderTargetGroup* Create(uint32_t uiBufferCount, NiRenderer* pkRenderer);
  // One colour buffer and the depth-stencil buffer, when given; null when the
  // renderer cannot draw to targets or refuses the pair.
  static NiRenderTargetGroup* Create(Ni2DBuffer* pkBuffer, NiRenderer* pkRenderer,
                                     NiDepthStencilBuffer* pkDepthBuffer);
  // One colour buffer with the renderer's default depth-stencil buffer (when
  // asked and accepted) or else a new compatible one (when asked).
  static NiRenderTargetGroup* Create(Ni2DBuffer* pkBuffer, NiRenderer* pkRenderer, bool bUseDefaultDepth,
                                     bool bCreateDepth);
  // The current renderer's verdict on the group; false without a renderer.
  static bool IsValid(NiRenderTargetGroup* pkGroup);

  ~NiRenderTargetGroup() override;

  virtual uint32_t GetWidth(uint32_t uiIndex) const;
  virtual uint32_t GetHeight(uint32_t uiIndex) const;
  virtual uint32_t GetDepthStencilWidth() const;
  virtual uint32_t GetDepthStencilHeight() const;
  virtual const NiPixelFormatDesc* GetPixelFormat(uint32_t uiIndex) const;
  virtual const NiPixelFormatDesc* GetDepthStencilPixelFormat() const;
  virtual uint32_t GetBufferCount() const { return m_uiBufferCount; }
  // False for an index not below the buffer count; the renderer's data are
  // dropped in any case.
  virtual bool AttachBuffer(Ni2DBuffer* pkBuffer, uint32_t uiIndex);
  virtual bool AttachDepthStencilBuffer(Ni2DBuffer* pkDepthBuffer);
  // Null for an index not below the buffer count.
  virtual Ni2DBuffer* GetBuffer(uint32_t uiIndex) const;
  virtual Ni2DBuffer* GetDepthStencilBuffer() const { return m_spDepthBuffer; }
  virtual RendererData* GetRendererData() const { return m_pkRendererData; }
  // The group owns the data; new data delete the old.
  virtual void SetRendererData(RendererData* pkData);
  virtual Ni2DBuffer::RendererData* GetBufferRendererData(uint32_t uiIndex) const;
  virtual Ni2DBuffer::RendererData* GetDepthStencilRendererData() const;

  // Every colour buffer has the multisampling of buffer 0; a mismatch or an
  // empty slot is reported as a renderer warning.
  bool CheckMultisampleConsistency() const;

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiRenderTargetGroup() = default;

  NiPointer<Ni2DBuffer> m_aspBuffers[MAX_BUFFERS];
  uint32_t m_uiBufferCount = 0;
  NiPointer<Ni2DBuffer> m_spDepthBuffer;
  RendererData* m_pkRendererData = nullptr;
};
