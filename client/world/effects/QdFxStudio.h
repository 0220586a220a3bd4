#pragma once
// The client's one owner of the effects runtime: its manager, the camera,
// asset and sound managers and render list its integration context uses,
// the bank "../Data/5_Effect/GeneralEffect.fxb" (reloadable), the update
// every world frame, the drawing of the runtime's screen-space list, and
// the shut-down that ends with the allocator's report.
#include <string>

#include "engine/system/NiPointer.h"
#include "platform/fxruntime/FxIntegrationContext.h"

class NiCamera;
class NiRenderer;
class QdFxAssetManager;
class QdFxBankFile;
class QdFxSoundManager;

namespace FxStudio {
class Manager;
}  // namespace FxStudio

class QdFxStudio {
 public:
  static const char* const BANK_PATH;

  static QdFxStudio& Instance();

  QdFxStudio();
  QdFxStudio(const QdFxStudio&) = delete;
  QdFxStudio& operator=(const QdFxStudio&) = delete;
  ~QdFxStudio();

  // False when the manager cannot be made (after a message box) or the bank
  // does not load; start-up goes on either way.
  bool Init();
  // (Re)loads the bank; false without a manager or for a bank that is
  // missing or refused (one log line).
  bool LoadBankFile();
  void Update(float fFrameTime);
  // The screen-space list, then the camera's data again.
  void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera);
  void Terminate();

  FxStudio::Manager* GetManager() const { return m_pkManager; }
  FxIntegrationContext& GetContext() { return m_kContext; }
  FxIntegrationContext::RenderList& GetRenderList() { return m_kRenderList; }
  QdFxAssetManager* GetAssetManager() const { return m_spAssetManager; }
  QdFxBankFile* GetBankFile() const { return m_spBankFile; }

 private:
  FxIntegrationContext::RenderList m_kRenderList{0, 1};
  NiPointer<NiCamera> m_spCamera;
  NiPointer<QdFxBankFile> m_spBankFile;
  FxIntegrationContext m_kContext;
  FxStudio::Manager* m_pkManager = nullptr;
  NiPointer<QdFxAssetManager> m_spAssetManager;
  NiPointer<QdFxSoundManager> m_spSoundManager;
};
