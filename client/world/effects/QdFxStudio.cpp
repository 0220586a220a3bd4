/*
 * Sets up the effects runtime, steps it each frame and takes it down. Init wires the manager,
 * camera, helper managers and render list into one context; Update and Draw then work on that
 * state. Terminate unwires it and also runs from the destructor, so it has to cope with being
 * called twice.
 */
#include "client/world/effects/QdFxStudio.h"

#include "base/memory/TSingleton.h"
#include "client/world/effects/QdFxAllocator.h"
#include "client/world/effects/QdFxAssetManager.h"
#include "client/world/effects/QdFxBankFile.h"
#include "client/world/effects/QdFxSoundManager.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/system/NiLogger.h"
#include "platform/fxruntime/FxManager.h"

const char* const QdFxStudio::BANK_PATH = "../Data/5_Effect/GeneralEffect.fxb";

QdFxStudio& QdFxStudio::Instance() { return Kt::TSingleton<QdFxStudio>::Instance(); }

QdFxStudio::QdFxStudio() = default;

QdFxStudio::~QdFxStudio() { Terminate(); }

bool QdFxStudio::Init() {
  m_kContext.Initialise();
  m_spCamera = new NiCamera;
  m_kContext.SetCamera(m_spCamera);
  m_pkManager = FxStudio::Manager::Create();
  if (!m_pkManager) {
    client::MessageBox("Error", "FxStudio Create Manager Failed");
    return false;
  }
  m_spAssetManager = new QdFxAssetManager;
  m_spSoundManager = new QdFxSoundManager;
  m_kContext.SetManager(m_pkManager);
  m_kContext.SetRenderList(&m_kRenderList);
  m_kContext.SetAssetManager(m_spAssetManager);
  m_kContext.SetSoundManager(m_spSoundManager);
  // Only the bank can still fail here. The manager and context stay set up if it does, so
  // LoadBankFile can be called again later.
  return LoadBankFile();
}

bool QdFxStudio::LoadBankFile() {
  if (!m_pkManager) return false;
  NiPointer<QdFxBankFile> spBank = new QdFxBankFile;
  // A bank that is missing or unreadable fails quietly; one the manager
  // refuses is logged.
  if (!spBank->Load(BANK_PATH) || !spBank->GetData()) return false;
  if (!m_pkManager->LoadBank(spBank->GetData(), spBank->GetSize())) {
    NiLogger("Failed to load FxBank file \"%s\"\n", BANK_PATH);
    return false;
  }
  // Replaced only after the manager has accepted the new bank, so a failed reload keeps the
  // earlier bytes held.
  m_spBankFile = spBank;
  return true;
}

void QdFxStudio::Update(float fFrameTime) {
  if (m_pkManager) m_pkManager->Update(fFrameTime);
  // Released after the manager's step, so objects handed over during the step live until it is
  // over.
  if (m_spAssetManager) m_spAssetManager->ReleaseHeld();
}

void QdFxStudio::Draw(NiRenderer* pkRenderer, NiCamera* pkCamera) {
  if (!pkRenderer) return;
  pkRenderer->SetScreenSpaceCameraData(nullptr);
  for (uint32_t i = 0; i < m_kRenderList.GetSize(); ++i) {
    // Entries that are not geometry are skipped.
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(static_cast<NiAVObject*>(m_kRenderList.GetAt(i))))
      pkGeometry->RenderImmediate(pkRenderer);
  }
  if (pkCamera) pkRenderer->SetCameraData(*pkCamera);
}

void QdFxStudio::Terminate() {
  m_kContext.SetCamera(nullptr);
  m_kContext.SetAssetManager(nullptr);
  m_kContext.SetSoundManager(nullptr);
  m_kContext.SetManager(nullptr);
  m_kContext.SetRenderList(nullptr);
  m_kRenderList.RemoveAll();
  if (m_pkManager) {
    FxStudio::Manager::Destroy(m_pkManager);
    m_pkManager = nullptr;
  }
  const bool bWasRunning = m_kContext.IsInitialised();
  // The manager was given a pointer into these bytes, so they go only after it is destroyed.
  m_spBankFile = nullptr;
  m_spAssetManager = nullptr;
  m_spSoundManager = nullptr;
  m_spCamera = nullptr;
  // Keeps a call on a context that is not initialised from reporting and shutting down.
  if (!bWasRunning) return;
  g_kFxAllocator.Report();
  m_kContext.Shutdown();
}
