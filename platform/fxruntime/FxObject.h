#pragma once
// A running effect of the runtime as a scene node. It always exists, even
// for a name the bank lacks (that effect ends at once); releasing the last
// reference ends the effect. A clone is a new effect of the same name. It
// stays safe once its manager is gone: it then reports itself finished.
#include <string>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"
#include "platform/fxruntime/FxEffectHandle.h"

class FxIntegrationContext;

namespace FxStudio {
class Manager;
struct EffectRecord;
}  // namespace FxStudio

class FxObject : public NiNode {
  NiDeclareTypeRecord

      public : FxObject(FxIntegrationContext* pkContext, FxStudio::Manager* pkManager, const char* pcEffectName,
                        NiCamera* pkCamera);
  ~FxObject() override;

  bool IsFinished() const;
  NiCamera* GetCamera() const { return m_spCamera; }
  void SetCamera(NiCamera* pkCamera) { m_spCamera = pkCamera; }
  FxEffectHandle GetEffectHandle() const { return FxEffectHandle(m_pkRecord); }
  const std::string& GetEffectName() const { return m_kEffectName; }

  NiObject* CreateClone(NiCloneContext& kContext) override;

  // Runtime-internal: the manager ended the effect.
  void ForgetEffect() { m_pkRecord = nullptr; }

 private:
  FxIntegrationContext* m_pkContext;
  std::string m_kEffectName;
  NiPointer<NiCamera> m_spCamera;
  FxStudio::EffectRecord* m_pkRecord = nullptr;
};
