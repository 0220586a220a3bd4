/*
 * Runs one shared UI model view with a spin, a success and a failure scene, of which at most one
 * is shown when a scene starts. Init has to come first; the other functions look the view up by
 * name on each call and keep no pointer to it. A typical run is ShowSpin, then ShowResult, with
 * Draw or Queue putting the view on screen.
 */
#include "client/features/item_mixing/MixEffectView.h"

#include <string>

#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiNode.h"

namespace MixEffectView {
namespace {

constexpr const char* kSpinModel = "ef_UImix_01_NIF";
constexpr const char* kSuccessModel = "ef_UImix_01_SUCC_NIF";
constexpr const char* kFailModel = "ef_UImix_01_FAIL_NIF";

QdUIModel* View() { return QdUIModelContainer::Instance().FindUIModel(kViewName); }

// One scene shown from its beginning, the others hidden; none hides all.
void ShowOnly(QdUIModel& kView, const char* pcShown) {
  for (const char* pcModel : {kSpinModel, kSuccessModel, kFailModel}) {
    // The null test comes first because a std::string must not be built from a null pointer. The
    // names are compared as text, not as pointers.
    kView.SetModelVisible(pcModel, pcShown != nullptr && std::string(pcModel) == pcShown);
  }
  if (pcShown != nullptr) kView.StartNIFAnimation(pcShown);
}

// The view's picture drawn anew.
void Refresh(QdUIModel& kView) {
  if (QdRenderer* pkRenderer = QdRenderer::Instance()) kView.Draw(pkRenderer);
}

}  // namespace

void Init() {
  if (QdRenderer::GetRenderer(QdRenderer::Instance()) == nullptr) return;
  QdUIModelContainer& kViews = QdUIModelContainer::Instance();
  // An existing view ends the call here, so opening a second window does not load the scenes
  // again.
  if (kViews.FindUIModel(kViewName) != nullptr) return;
  kViews.InitRenderModel(kViewName, POINT2(230, 230), true, true);
  // Looked up again because InitRenderModel's outcome is not checked otherwise.
  QdUIModel* pkView = View();
  if (pkView == nullptr) return;
  QdNifMan& kNifs = QdNifMan::Instance();
  pkView->AddNIF(kSpinModel, kNifs.GetNif("../Data/5_Effect/4_UI/ef_UImix_01_spin.nif"), false, false, false);
  pkView->AddNIF(kSuccessModel, kNifs.GetNif("../Data/5_Effect/4_UI/ef_UImix_02_succ.nif"), false, false, false);
  pkView->AddNIF(kFailModel, kNifs.GetNif("../Data/5_Effect/4_UI/ef_UImix_03_fail.nif"), false, false, false);
  pkView->SetOrthoZoomMinMax(-300.0f, 300.0f);
  pkView->Zoom(210.0f);
}

void ShowSpin(bool bShow) {
  QdUIModel* pkView = View();
  if (pkView == nullptr) return;
  // Hiding touches the spin alone: a result scene already showing stays, and the picture is not
  // redrawn here.
  if (!bShow) {
    pkView->SetModelVisible(kSpinModel, false);
    return;
  }
  pkView->SetEnableUpdate(true);
  ShowOnly(*pkView, kSpinModel);
  Refresh(*pkView);
}

void ShowResult(EResult eResult) {
  QdUIModel* pkView = View();
  if (pkView == nullptr) return;
  // EResult::None leaves this null, which makes ShowOnly hide all three scenes and start none.
  const char* pcShown = nullptr;
  if (eResult == EResult::Success) pcShown = kSuccessModel;
  if (eResult == EResult::Failure) pcShown = kFailModel;
  ShowOnly(*pkView, pcShown);
  Refresh(*pkView);
}

void Draw(const POINT2& kAt) { QdUIModelContainer::Instance().RenderModel(kViewName, QdRenderer::Instance(), kAt); }

void Queue() {
  QdUIModelContainer& kViews = QdUIModelContainer::Instance();
  // The view exists only after a successful Init, so a window may call this before that without
  // harm.
  if (kViews.FindUIModel(kViewName) != nullptr) kViews.AddToDrawList(kViewName);
}

}  // namespace MixEffectView
