// The UI model views of windows by name: made with the window's size,
// rendered at its place, queued, cleared and deleted, and filled with
// actors and NIF models. A name no view has does nothing.
#include <tinyxml.h>

#include <string>

#include "base/text/GUID.h"
#include "client/actor/IActor.h"
#include "client/actor/QdActor.h"
#include "client/ui/QdOverlayServices.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdNifMan.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The lookup runs again on each call and nothing here keeps the result, so no method holds a view
// pointer across a DelRenderModel. A null name and an unknown name both give null, which lets
// callers cover the two cases with one test.
UIModelView* RenderModelView(const char* name) {
  return name != nullptr ? UIScriptServices().FindUIModel(name) : nullptr;
}

// Read at each draw, so the view is rendered where the window is at that moment.
POINT2 WindowPlace(const XUI::CXUI_Wnd& window) { return POINT2(window.Location().x, window.Location().y); }

// The NIF of the path from the model cache; null for a null path.
NiPointer<NiNode> CachedNif(const char* path) {
  return path != nullptr ? QdNifMan::Instance().GetNif(path) : NiPointer<NiNode>();
}

}  // namespace

void lwUIWnd::InitRenderModel(const char* view, bool update, bool orthographic) {
  if (window_ == nullptr || view == nullptr) return;
  UIScriptServices().InitRenderModel(view, window_->VGetSize(), update, orthographic);
}

void lwUIWnd::DrawRenderModel(const char* view) {
  if (window_ != nullptr && view != nullptr) UIScriptServices().RenderModel(view, WindowPlace(*window_));
}

// Needs no window, unlike DrawRenderModel: only the name goes to the services, so this also works
// while window_ is null.
void lwUIWnd::AddToDrawListRenderModel(const char* view) {
  if (view != nullptr) UIScriptServices().AddToDrawListRenderModel(view);
}

void lwUIWnd::ClearRenderModel(const char* view) {
  if (UIModelView* models = RenderModelView(view)) models->Clear();
}

void lwUIWnd::DelRenderModel(const char* view) {
  if (view != nullptr) UIScriptServices().DelRenderModel(view);
}

void lwUIWnd::AddRenderModelActor(const char* view, const char* actor, lwActor source, bool copy, bool fit) {
  UIModelView* models = RenderModelView(view);
  // The cast gives null both for an empty source and for an object that is not an IActor, so the
  // test below covers the two.
  auto* shown = dynamic_cast<IActor*>(source.Get());
  if (models != nullptr && actor != nullptr && shown != nullptr) models->AddPlayerActor(actor, shown, copy, fit);
}

// The world actor of the pilot whose GUID the text gives, its manager cloned.
void lwUIWnd::AddRenderModelActorByGuid(const char* view, const char* actor, const char* pilot, bool, bool) {
  UIModelView* models = RenderModelView(view);
  Kt::GUID guid;
  // The order matters: pilot is tested before a std::string is built from it, because building one
  // from null is undefined. The GUID is used only once Set has accepted the text.
  if (models == nullptr || actor == nullptr || pilot == nullptr || !guid.Set(std::string(pilot))) return;
  // GetActorManager is called through QdActor, so an actor of another kind is passed over just
  // like one that is not found.
  auto* source = dynamic_cast<QdActor*>(OverlayServices().FindActor(guid));
  if (source != nullptr) models->AddActor(actor, source->GetActorManager(), true, false);
}

void lwUIWnd::AddRenderModelActorByID(const char* view, const char* actor, const char* id, bool, bool) {
  UIModelView* models = RenderModelView(view);
  if (models != nullptr && actor != nullptr && id != nullptr) models->AddActorByID(actor, id, false);
}

void lwUIWnd::AddRenderModelActorByPath(const char* view, const char* actor, const char* path, bool, bool) {
  UIModelView* models = RenderModelView(view);
  if (models == nullptr || actor == nullptr || path == nullptr) return;
  // The smart pointer holds a reference to the manager until AddActor has returned.
  const NiPointer<NiActorManager> manager = OverlayServices().LoadActorManager(path);
  if (manager) models->AddActor(actor, manager, false, false);
}

// The NIF named by the "NIF_PATH" of the object definition's root.
void lwUIWnd::AddRenderModelNIFByID(const char* view, const char* model, const char* id, bool, bool) {
  UIModelView* models = RenderModelView(view);
  if (models == nullptr || model == nullptr || id == nullptr) return;
  const TiXmlDocument* document = client::XmlDocumentById(id);
  // Each step passes null on, so an unknown id, a document without a root and a missing attribute
  // all end at the one path test. The path points into the document's own storage, so it is used
  // at once and not kept.
  const TiXmlElement* root = document != nullptr ? document->RootElement() : nullptr;
  const char* path = root != nullptr ? root->Attribute("NIF_PATH") : nullptr;
  if (path == nullptr) return;
  // The fourth argument is fixed at true here, where AddRenderModelNIFByPath passes its caller's
  // fit.
  if (const NiPointer<NiNode> nif = CachedNif(path)) models->AddNIF(model, nif, false, true, false);
}

void lwUIWnd::AddRenderModelNIFByPath(const char* view, const char* model, const char* path, bool, bool fit) {
  UIModelView* models = RenderModelView(view);
  if (models == nullptr || model == nullptr) return;
  // A null path needs no test of its own, since CachedNif turns it into a null node.
  if (const NiPointer<NiNode> nif = CachedNif(path)) models->AddNIF(model, nif, false, fit, false);
}

bool lwUIWnd::IsRenderModelActorAnimationDone(const char* view, const char* actor) {
  UIModelView* models = RenderModelView(view);
  // False also stands for a missing view or a null name, so a script that waits for true on such a
  // view would wait forever.
  return models != nullptr && actor != nullptr && models->IsAnimationDone(actor);
}
