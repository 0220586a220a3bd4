/*
 * Holds the access point to the services and those defaults that the UI scene, the model
 * container, the renderer and the game clock can answer. UIScriptServices returns the object put
 * in with SetUIScriptServices, or a static default object while none is set. The methods here keep
 * no state and forward to shared objects, so an installed subclass that doesn't override them
 * gives the same answers.
 */
#include "client/uiscript/QdUIScriptServices.h"

#include "base/memory/TSingleton.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdTextTypistWnd.h"
#include "client/ui/QdUIUVSpriteObject.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9AdapterDesc.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9SystemDesc.h"
#include "engine/scene/NiRenderer.h"
#include "rules/time/QdGameClock.h"

namespace {

// Returned by reference so that the setter and the getter share one pointer; as a function-local
// static it is null from the start, whatever runs first at start-up.
QdUIScriptServices*& InstalledUIScriptServices() {
  static QdUIScriptServices* services = nullptr;
  return services;
}

}  // namespace

// finished is written only for a typist; on false the caller's value stays as it was. A null
// window also gives false, since the cast of null is null.
bool QdUIScriptServices::IsTypist(XUI::CXUI_Wnd* window, bool& finished) {
  auto* typist = dynamic_cast<QdTextTypistWnd*>(window);
  if (typist == nullptr) return false;
  finished = typist->IsTypingDone();
  return true;
}

bool QdUIScriptServices::SkipTyping(XUI::CXUI_Wnd* window) {
  auto* typist = dynamic_cast<QdTextTypistWnd*>(window);
  if (typist == nullptr) return false;
  typist->SkipTyping();
  return true;
}

UIModelView* QdUIScriptServices::FindUIModel(const std::string& name) {
  return QdUIModelContainer::Instance().FindUIModel(name);
}

void QdUIScriptServices::InitRenderModel(const std::string& name, const POINT2& size, bool update, bool orthographic) {
  QdUIModelContainer::Instance().InitRenderModel(name, size, update, orthographic);
}

void QdUIScriptServices::RenderModel(const std::string& name, const POINT2& position) {
  QdUIModelContainer::Instance().RenderModel(name, QdRenderer::Instance(), position);
}

void QdUIScriptServices::AddToDrawListRenderModel(const std::string& name) {
  QdUIModelContainer::Instance().AddToDrawList(name);
}

void QdUIScriptServices::DelRenderModel(const std::string& name) { QdUIModelContainer::Instance().DelRenderModel(name); }

std::vector<UIDisplayMode> QdUIScriptServices::DisplayModes() {
  std::vector<UIDisplayMode> modes;
  const NiDX9SystemDesc* system = NiDX9Renderer::GetSystemDescription();
  // The cast gives null both without a renderer and for one of another kind; either way the list
  // stays empty.
  const auto* renderer = dynamic_cast<NiDX9Renderer*>(NiRenderer::GetRenderer());
  if (system == nullptr || renderer == nullptr) return modes;
  const NiDX9AdapterDesc* adapter = system->GetAdapter(renderer->GetCreationParameters().uiAdapter);
  if (adapter == nullptr) return modes;
  for (const NiDX9AdapterDesc::ModeDesc& mode : adapter->GetModes()) {
    modes.push_back({mode.uiWidth, mode.uiHeight, mode.iBitsPerPixel});
  }
  return modes;
}

// The synchronised clock, as the server counts the check's time: the
// machine's own clock may be set anywhere.
int64_t QdUIScriptServices::GameSeconds() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000); }

void QdUIScriptServices::FinishDistanceAction(const std::wstring& windowId) {
  TheUIScene().MarkPositionBoundWndDone(windowId);
}

bool QdUIScriptServices::ItemIconImage(int32_t itemNo, XUI::ResourceHandle& image, XUI::SUVInfo& cells) {
  QdUIUVSpriteObject* icon = TheUIScene().GetIconTexture(itemNo);
  if (icon == nullptr) return false;
  // The cast to the base comes first because reinterpret_cast keeps the address as it is: whoever
  // turns the handle back must use QdUIDrawObject*, as the base may lie at another offset than the
  // sprite.
  image = reinterpret_cast<XUI::ResourceHandle>(static_cast<QdUIDrawObject*>(icon));
  cells = icon->GetUVInfo();
  return true;
}

bool QdUIScriptServices::ItemIconRow(int32_t itemNo, std::wstring& path, XUI::SUVInfo& cells) {
  return TheUIScene().ItemIconRow(itemNo, path, cells);
}

// The pointer is read on each call, so a change takes effect with the next one; a reference kept
// from before still names the former object.
QdUIScriptServices& UIScriptServices() {
  static QdUIScriptServices defaults;
  QdUIScriptServices* installed = InstalledUIScriptServices();
  return installed != nullptr ? *installed : defaults;
}

void SetUIScriptServices(QdUIScriptServices* services) { InstalledUIScriptServices() = services; }
