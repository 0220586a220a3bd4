#include "client/app/QdClientShaders.h"

#include <memory>

#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdScreenBreak.h"
#include "client/world/render/QdZoneDrawing.h"
#include "client/world/render/ShaderHelper.h"
#include "client/world/skill/QdMonSkillTargetMan.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "engine/render/NiD3DShaderFactory.h"

namespace {

// The set-up keeps the folder lists while it runs: they live as long as the
// program.
constexpr const char* kProgramFolders[] = {"../Shader/DX9/"};
constexpr const char* kShaderFolders[] = {"../Shader/"};

std::unique_ptr<ShaderHelper>& TheShaderHelper() {
  static std::unique_ptr<ShaderHelper> s_spHelper;
  return s_spHelper;
}

// Shaders, post-effect targets and outline materials are device objects,
// and the device draws on the main thread while the loader runs: their
// making goes there. Work dropped because the client closes did not fail.
bool OnMainThread(bool (*pfnWork)()) {
  bool bDone = true;
  QdMainThreadTasks::Instance().RunAndWait([&bDone, pfnWork] { bDone = pfnWork(); });
  return bDone;
}

// The libraries register with the renderer's shader factory: made here
// when the renderer has none, and let go with the helper.
bool& MadeShaderFactory() {
  static bool s_bMade = false;
  return s_bMade;
}

void MakeShaderFactory() {
  if (!NiD3DShaderFactory::GetD3DShaderFactory()) MadeShaderFactory() = NiD3DShaderFactory::Create() != nullptr;
  if (NiD3DShaderFactory* pkFactory = NiD3DShaderFactory::GetD3DShaderFactory())
    pkFactory->SetRenderer(QdRenderer::GetRenderer(QdRenderer::Instance()));
}

void ReleaseShaderSystem() {
  TheShaderHelper().reset();
  if (MadeShaderFactory()) NiD3DShaderFactory::Destroy();
  MadeShaderFactory() = false;
}

bool SetUpShaderSystem() {
  MakeShaderFactory();
  TheShaderHelper() = std::make_unique<ShaderHelper>();
  return TheShaderHelper()->SetupShaderSystem(kProgramFolders, 1, kShaderFolders, 1);
}

bool ApplyGraphicOptions() { return QdRenderMan::GetInstance().ApplyInitialGraphicOptions(); }

bool PrepareShaderUsers() {
  g_kSkillTargetMan.Init();
  g_kMonSkillTargetMan.Init();
  QdZoneDrawing::Instance().Create();
  return true;
}

}  // namespace

void InstallClientShaders() {
  QdStartUpRegistry& kSteps = QdStartUpRegistry::Instance();
  kSteps.Add(QdStartUpRegistry::SHADER_SYSTEM, [] { return OnMainThread(&SetUpShaderSystem); });
  kSteps.Add(QdStartUpRegistry::SHADER_DEPENDENT, [] { return OnMainThread(&ApplyGraphicOptions); });
  kSteps.Add(QdStartUpRegistry::SHADER_USERS, [] { return OnMainThread(&PrepareShaderUsers); });
  kSteps.Add(QdStartUpRegistry::STEP7_TABLES, [] {
    g_kScreenBreak.LoadTextures();
    return true;
  });
  QdShutDownRegistry& kShutDown = QdShutDownRegistry::Instance();
  kShutDown.Add(QdShutDownRegistry::SKILL_TARGETS, [] {
    g_kSkillTargetMan.Clear();
    // Its outline material would outlive the engine otherwise.
    g_kMonSkillTargetMan.Clear();
  });
  kShutDown.Add(QdShutDownRegistry::ZONE_DRAWER, [] { QdZoneDrawing::Instance().Release(); });
  kShutDown.Add(QdShutDownRegistry::SCREEN_BREAK, [] { g_kScreenBreak.Release(); });
  kShutDown.Add(QdShutDownRegistry::SHADER_HELPER, &ReleaseShaderSystem);
}
