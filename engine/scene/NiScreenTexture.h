#pragma once
// One texture drawn as axis-aligned rectangles placed in screen pixels, each
// showing a pixel-addressed part of the texture tinted by a colour. It is not
// a scene-graph object: the client hands it to the renderer each frame.
#include <cstdint>
#include <vector>

#include "engine/scene/NiObject.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPointer.h"

class NiRenderer;

class NiScreenTexture : public NiObject {
  NiDeclareTypeRecord

 public:
  // What the renderer must rebuild before the next draw.
  enum ChangeFlags : uint16_t {
    VERTEX_MASK = 0x01,
    UV_MASK = 0x02,
    COLOR_MASK = 0x04,
    TEXTURE_MASK = 0x08,
    EVERYTHING_MASK = 0x0F
  };

  struct ScreenRect {
    int16_t m_sPixTop = 0;
    int16_t m_sPixLeft = 0;
    uint16_t m_usPixWidth = 0;
    uint16_t m_usPixHeight = 0;
    uint16_t m_usTexTop = 0;
    uint16_t m_usTexLeft = 0;
    NiColorA m_kColor;

    bool operator==(const ScreenRect& kOther) const;
  };

  // Rectangles are streamed field by field in this order.
  static constexpr uint32_t STREAMED_RECT_SIZE = 6 * 2 + 4 * 4;

  // Without a texturing property; the loader fills it.
  NiScreenTexture() = default;
  // Draws the texture unblended (APPLY_REPLACE) and clamped.
  explicit NiScreenTexture(NiTexture* pkTexture);
  // The current renderer drops its drawing data first.
  ~NiScreenTexture() override;

  // The index of the new rectangle.
  uint32_t AddScreenRect(int16_t sTop, int16_t sLeft, uint16_t usWidth, uint16_t usHeight, uint16_t usTexTop,
                         uint16_t usTexLeft, const NiColorA& kColor);
  // Later rectangles move down; an index past the count is ignored.
  void RemoveScreenRect(uint32_t uiIndex);
  // The storage stays.
  void RemoveAllScreenRects() { m_kScreenRects.clear(); }
  uint32_t GetNumScreenRects() const { return static_cast<uint32_t>(m_kScreenRects.size()); }
  uint32_t GetScreenRectCapacity() const { return static_cast<uint32_t>(m_kScreenRects.capacity()); }
  // Editable in place; mark the change with AddChangeFlags.
  ScreenRect& GetScreenRect(uint32_t uiIndex) { return m_kScreenRects.at(uiIndex); }
  const ScreenRect& GetScreenRect(uint32_t uiIndex) const { return m_kScreenRects.at(uiIndex); }

  NiTexturingProperty* GetTexturingProperty() const { return m_spTexProp; }
  // The base map's texture; null without a texturing property or base map.
  NiTexture* GetTexture() const;
  // Ignored without a texturing property.
  void SetApplyMode(NiTexturingProperty::ApplyMode eMode);

  uint16_t GetChangeFlags() const { return m_usChangeFlags; }
  void AddChangeFlags(uint16_t usFlags) { m_usChangeFlags = static_cast<uint16_t>(m_usChangeFlags | usFlags); }
  void ClearChangeFlags() { m_usChangeFlags = 0; }

  // The renderer's drawing data; the renderer owns it.
  void* GetRendererData() const { return m_pvRendererData; }
  void SetRendererData(void* pvRendererData) { m_pvRendererData = pvRendererData; }

  // Hands this to the renderer's screen-texture drawing.
  void Draw(NiRenderer* pkRenderer);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

 private:
  // Doubles the storage when full, from one rectangle on.
  void Grow();

  std::vector<ScreenRect> m_kScreenRects;
  NiPointer<NiTexturingProperty> m_spTexProp;
  uint16_t m_usChangeFlags = 0;
  void* m_pvRendererData = nullptr;
};
