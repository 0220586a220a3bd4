#pragma once
// The renderer wrapper's ordered list of post effects. The scene is drawn
// into the input of the first active effect (or the default target when
// none is active); each active effect then draws into the input of the next
// active one, and the last into the default target. Effects are made by
// type number, kept in the order added and destroyed with the list.
#include <cstddef>
#include <cstdint>
#include <vector>

class QdIPostProcessEffect;
class QdRenderer;

class QdPostProcess {
 public:
  // Makes an effect of a type whose class lives elsewhere, active.
  using EffectFactory = QdIPostProcessEffect* (*)();

  QdPostProcess() = default;
  ~QdPostProcess();
  QdPostProcess(const QdPostProcess&) = delete;
  QdPostProcess& operator=(const QdPostProcess&) = delete;

  // HDR, bloom and radial blur (0, 1, 5) are made here; anti-aliasing and
  // depth of field (3, 4) through their factories. Type 2, an unknown type
  // or a failed creation changes nothing and gives false.
  bool AddEffectByType(int32_t iType);
  // Appended (and owned) only when its CreateEffect succeeds; its result.
  bool AddEffect(QdIPostProcessEffect* pkEffect);
  // The first effect of the type, or null.
  QdIPostProcessEffect* GetEffect(int32_t iType) const;
  // Binds the target the scene draws into. Clear mode: 1 colour, 2
  // stencil, 4 depth.
  void BeginTarget(float fFrameTime, QdRenderer* pkRenderer, uint32_t uiClearMode);
  // Runs the active effects; the result of ending the last target group
  // still active, false when none is.
  bool Render(float fFrameTime, QdRenderer* pkRenderer);
  void RemoveAll();

  uint32_t GetCount() const { return static_cast<uint32_t>(m_kEffects.size()); }
  // 0, then 1, doubling as effects are added.
  uint32_t GetCapacity() const { return m_uiCapacity; }
  QdIPostProcessEffect* GetAt(uint32_t uiIndex) const { return m_kEffects[uiIndex]; }

  static void RegisterEffectFactory(int32_t iType, EffectFactory pfnFactory);

 private:
  QdIPostProcessEffect* NextActive(size_t stAfter) const;

  std::vector<QdIPostProcessEffect*> m_kEffects;
  uint32_t m_uiCapacity = 0;
};
