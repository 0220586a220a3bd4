#pragma once
// One kind of environment effect around the camera (snow, petals ...), with
// an intensity between 0 and 1 that moves linearly to a target over a time.
#include <cstdint>

#include "engine/scene/NiObject.h"

class NiCamera;
class NiRenderer;

class QdEnvElement : public NiObject {
 public:
  enum ENV_ELEMENT_TYPE : int32_t {
    ENV_ELEMENT_NONE = 0,  // the world's "off": every kind of a set
    ENV_ELEMENT_SNOW = 1,
    ENV_ELEMENT_SAKURA = 2,
    ENV_ELEMENT_SUNFLOWER = 3,
    ENV_ELEMENT_ICECREAM = 4
  };

  virtual ENV_ELEMENT_TYPE GetType() const = 0;
  virtual void DrawOverlay(NiRenderer*, NiCamera*, float) {}
  virtual void Draw(NiRenderer*, NiCamera*, float) {}
  virtual void Update(NiCamera* pkCamera, float fTime, float fFrameTime);
  // A duration of 0 sets the target at once.
  virtual void SetTargetIntensity(float fTarget, float fDuration, float fStartTime);
  virtual void SetIntensity(float fIntensity) { m_fIntensity = fIntensity; }
  virtual void UpdateTransition(float fTime, float fFrameTime);
  float GetIntensity() const { return m_fIntensity; }

 protected:
  float m_fIntensity = 0.0f;
  float m_fTargetIntensity = 0.0f;
  float m_fStartIntensity = 0.0f;
  float m_fStartTime = 0.0f;
  float m_fDuration = 0.0f;
};
