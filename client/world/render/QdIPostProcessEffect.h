#pragma once
// One full-screen post effect: it owns the target the scene (or the effect
// before it) draws into, and draws from it into the target it is given.
// Type numbers: 0 high dynamic range, 1 bloom, 2 multiple render targets,
// 3 full-screen anti-aliasing, 4 depth of field, 5 radial blur.
#include <cstdint>
#include <map>
#include <string>

class NiRenderTargetGroup;
class NiRenderedTexture;
class QdRenderer;

class QdIPostProcessEffect {
 public:
  enum EffectType : int32_t {
    HDR = 0,
    BLOOM = 1,
    MRT = 2,
    FSAA = 3,
    DEPTH_OF_FIELD = 4,
    RADIAL_BLUR = 5,
  };

  explicit QdIPostProcessEffect(bool bActive) : m_bActive(bActive) {}
  virtual ~QdIPostProcessEffect() = default;
  QdIPostProcessEffect(const QdIPostProcessEffect&) = delete;
  QdIPostProcessEffect& operator=(const QdIPostProcessEffect&) = delete;

  virtual int32_t GetEffectType() const = 0;
  virtual bool CreateEffect() = 0;
  virtual void DestroyEffect() = 0;
  virtual NiRenderTargetGroup* GetRenderTargetGroup() = 0;
  virtual NiRenderedTexture* GetRenderedTexture() = 0;
  // pkOutputTexture is the texture behind the output group when that is
  // another effect's input, null for the default target.
  virtual void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                           NiRenderedTexture* pkOutputTexture) = 0;
  virtual void Notify(int32_t, int32_t) {}
  virtual float GetValue() const { return 0.0f; }
  // Named float parameters (a map's bloom values); an effect that keeps a
  // parameter in a member of its own takes that one there.
  virtual void SetParameter(const char* pcName, float fValue) { m_kParameters[pcName] = fValue; }
  // 0 for a parameter never set.
  virtual float GetParameter(const char* pcName) const {
    const auto kFound = m_kParameters.find(pcName);
    return kFound != m_kParameters.end() ? kFound->second : 0.0f;
  }

  bool IsActive() const { return m_bActive; }
  void SetActive(bool bActive) { m_bActive = bActive; }

 private:
  bool m_bActive;
  std::map<std::string, float> m_kParameters;
};
