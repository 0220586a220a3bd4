// The model views of the creation window. The figure under creation stands
// in the stage's world; a view shows a copy of its animated model, so
// framing it in the view never moves the figure in the world.
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/login/QdSelectStage.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdRenderer.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr float kFigureViewZoom = 330.0f;
constexpr float kFigureViewDepth = -25.0f;

NiActorManager* FigureModel(const Kt::GUID& kActor) {
  if (kActor.IsNull()) return nullptr;
  QdIWorldObject* pkActor = Kt::TSingleton<QdPilotMan>::Instance().FindActor(kActor);
  return pkActor != nullptr ? pkActor->GetActorManager() : nullptr;
}

}  // namespace

void QdSelectStage::InitRenderModel(const std::string& kView, XUI::CXUI_Wnd* pkForm, bool bUpdate,
                                    bool bOrthographic) {
  QdUIModelContainer& kViews = QdUIModelContainer::Instance();
  if (pkForm == nullptr || kViews.FindUIModel(kView) != nullptr) return;
  if (!kViews.InitRenderModel(kView, POINT2(pkForm->Width(), pkForm->Height()), bUpdate, bOrthographic)) return;
  kViews.FindUIModel(kView)->SetOrthoZoomMinMax(0.0f, kFigureViewZoom);
}

bool QdSelectStage::AddActorToView(const std::string& kView, const std::string& kName) {
  QdUIModel* pkView = QdUIModelContainer::Instance().FindUIModel(kView);
  NiActorManager* pkFigure = FigureModel(m_kNewActor);
  if (pkView == nullptr || pkFigure == nullptr) return false;
  pkView->DelActor(kName);
  if (!pkView->AddActor(kName, pkFigure, true, true)) return false;
  if (NiAVObject* pkRoot = pkView->ActorRoot(kName)) pkRoot->SetTranslate(NiPoint3(0.0f, 0.0f, kFigureViewDepth));
  pkView->SetActorVisible(kName, true);
  lwUIWnd().RenderModelCameraZoomSubstitution(kView.c_str(), kFigureViewZoom);
  return true;
}

// Half the form's height down from its place on the screen.
void QdSelectStage::DrawRenderModel(const std::string& kView, XUI::CXUI_Wnd* pkForm) {
  if (pkForm == nullptr) return;
  const POINT3INT kAt = pkForm->TotalLocation();
  QdUIModelContainer::Instance().RenderModel(kView, QdRenderer::Instance(),
                                             POINT2(kAt.x, kAt.y + pkForm->Height() / 2));
}
