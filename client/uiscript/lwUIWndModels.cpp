// The UI model views of forms, found by name: zooms and frusta, cameras
// taken from a model, and the turning and placing of one model's root. The
// window a method is called on is not used.
#include "client/uiscript/lwUIWnd.h"

#include <algorithm>

#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTypeRecord.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

UIModelView* FindView(const char* name) {
  return name != nullptr ? UIScriptServices().FindUIModel(name) : nullptr;
}

float ClampZoom(const UIModelView& view, float zoom) { return std::min(std::max(zoom, view.ZoomMin()), view.ZoomMax()); }

void MoveCamera(UIModelView& view, float distance) {
  NiCamera* camera = view.Camera();
  if (camera == nullptr) return;
  camera->SetTranslate(camera->GetTranslate() + camera->GetWorldDirection() * distance);
  camera->Update(0.0f);
}

void SetFrustumSides(UIModelView& view, float left, float right, float top, float bottom) {
  NiCamera* camera = view.Camera();
  if (camera == nullptr) return;
  NiViewFrustum frustum = camera->GetViewFrustum();
  frustum.m_fLeft = left;
  frustum.m_fRight = right;
  frustum.m_fTop = top;
  frustum.m_fBottom = bottom;
  camera->SetViewFrustum(frustum);
  camera->Update(0.0f);
}

// Orthographic zoom around the fitted size: the frustum is the fitted size
// x 2.2 high, as wide as the view's aspect asks, placed by the fit's centre.
void SetOrthoZoom(UIModelView& view, float zoom, float x, float y) {
  const float z = ClampZoom(view, zoom);
  view.OrthoZoom() = z;
  const POINT2 size = view.Size();
  if (size.y <= 0) return;
  const float f = view.FittedSize() * 2.2f;
  const float g = f * (static_cast<float>(size.x) / static_cast<float>(size.y));
  const float a = view.FitCentreX(), b = view.FitCentreY();
  SetFrustumSides(view, x - g * a * z, x + (1.0f - a) * g * z, y + f * b * z, y - (1.0f - b) * f * z);
}

// The older form: around the size of the texture the view renders into.
void SetOrthoZoomOldVer(UIModelView& view, float zoom, float x, float y) {
  const float z = ClampZoom(view, zoom);
  view.OrthoZoom() = z;
  const float w = static_cast<float>(view.Size().x), h = static_cast<float>(view.Size().y);
  SetFrustumSides(view, x - w * z * 0.5f, x + w * z * 0.5f, y + h * z * 0.5f, y - h * z * 0.5f);
}

// Each angle that is not 0, in the order x, y, z, turns the rotation the
// node had at the start about its axis: the last one is what stays.
void RotateNode(NiAVObject* node, float x, float y, float z) {
  if (node == nullptr) return;
  const NiMatrix3 start = node->GetRotate();
  NiMatrix3 rotation = start;
  const float angles[3] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis) {
    if (angles[axis] == 0.0f) continue;
    NiMatrix3 turn;
    const float radians = angles[axis] * kDegreesToRadians;
    if (axis == 0) turn.SetRotationAboutX(radians);
    if (axis == 1) turn.SetRotationAboutY(radians);
    if (axis == 2) turn.SetRotationAboutZ(radians);
    rotation = start * turn;
  }
  node->SetRotate(rotation);
  node->Update(0.0f);
}

void TranslateNode(NiAVObject* node, float x, float y, float z) {
  if (node != nullptr) node->SetTranslate(NiPoint3(x, y, z));
}

NiAVObject* FindModelNode(UIModelView& view, const char* model, const char* node) {
  if (model == nullptr || node == nullptr) return nullptr;
  NiNode* root = view.NIF(model);
  return root != nullptr ? root->FindByName(NiFixedString(node)) : nullptr;
}

// The first camera of a depth-first walk: the object itself, then its
// children in order.
NiCamera* FirstCameraBelow(NiAVObject* object) {
  if (NiCamera* camera = NiDynamicCast<NiCamera>(object)) return camera;
  NiNode* node = NiDynamicCast<NiNode>(object);
  if (node == nullptr) return nullptr;
  for (uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    if (NiCamera* camera = FirstCameraBelow(node->GetAt(i))) return camera;
  }
  return nullptr;
}

bool UseCamera(UIModelView& view, NiCamera* camera) {
  if (camera == nullptr) return false;
  view.SetCamera(camera);
  return true;
}

}  // namespace

void lwUIWnd::TurnPetModel(float) {}

void lwUIWnd::RenderModelCameraZoom(const char* name, float delta) {
  UIModelView* view = FindView(name);
  if (view == nullptr) return;
  const float zoom = ClampZoom(*view, view->CameraZoom() + delta);
  view->CameraZoom() = zoom;
  if (zoom != view->ZoomMin() && zoom != view->ZoomMax()) MoveCamera(*view, delta);
}

void lwUIWnd::RenderModelCameraZoomSubstitution(const char* name, float zoom) {
  UIModelView* view = FindView(name);
  if (view == nullptr) return;
  view->CameraZoom() = ClampZoom(*view, zoom);
  MoveCamera(*view, zoom);
}

void lwUIWnd::RenderModelOrthoCameraZoom(const char* name, float delta) {
  if (UIModelView* view = FindView(name)) SetOrthoZoom(*view, view->OrthoZoom() + delta, 0.0f, 0.0f);
}

void lwUIWnd::RenderModelOrthoCameraZoomSubstitution(const char* name, float zoom) {
  if (UIModelView* view = FindView(name)) SetOrthoZoom(*view, zoom, 0.0f, 0.0f);
}

void lwUIWnd::RenderModelOrthoCameraZoomSubstitutionOldVer(const char* name, float zoom) {
  if (UIModelView* view = FindView(name)) SetOrthoZoomOldVer(*view, zoom, 0.0f, 0.0f);
}

void lwUIWnd::UpdateOrthoZoom(const char* name, float zoom, int32_t x, int32_t y) {
  if (UIModelView* view = FindView(name)) SetOrthoZoom(*view, zoom, static_cast<float>(x), static_cast<float>(y));
}

void lwUIWnd::UpdateOrthoZoomOldVer(const char* name, float zoom, int32_t x, int32_t y) {
  if (UIModelView* view = FindView(name)) {
    SetOrthoZoomOldVer(*view, zoom, static_cast<float>(x), static_cast<float>(y));
  }
}

void lwUIWnd::SetRenderModelCameraZoomMinMax(const char* name, float minimum, float maximum) {
  if (UIModelView* view = FindView(name)) view->SetOrthoZoomMinMax(minimum, maximum);
}

void lwUIWnd::RotateRenderModel(const char* name, float x, float y, float z) {
  if (UIModelView* view = FindView(name)) view->Rotate(x, y, z);
}

void lwUIWnd::SetAutoRotateRenderModel(const char* name, bool on, float x, float y, float z) {
  if (UIModelView* view = FindView(name)) view->SetAutoRotate(on, x, y, z);
}

void lwUIWnd::SetRenderModelActorTranslate(const char* name, const char* actor, float x, float y, float z) {
  UIModelView* view = FindView(name);
  if (view != nullptr && actor != nullptr) TranslateNode(view->ActorRoot(actor), x, y, z);
}

void lwUIWnd::SetRenderModelActorRotate(const char* name, const char* actor, float x, float y, float z) {
  UIModelView* view = FindView(name);
  if (view != nullptr && actor != nullptr) RotateNode(view->ActorRoot(actor), x, y, z);
}

void lwUIWnd::SetRenderModelNIFTranslate(const char* name, const char* nif, float x, float y, float z) {
  UIModelView* view = FindView(name);
  if (view != nullptr && nif != nullptr) TranslateNode(view->NIF(nif), x, y, z);
}

void lwUIWnd::SetRenderModelNIFRotate(const char* name, const char* nif, float x, float y, float z) {
  UIModelView* view = FindView(name);
  if (view != nullptr && nif != nullptr) RotateNode(view->NIF(nif), x, y, z);
}

void lwUIWnd::SetRenderModelActorTargetAnimation(const char* name, const char* actor, int32_t sequence) {
  UIModelView* view = FindView(name);
  if (view != nullptr && actor != nullptr) view->SetTargetAnimation(actor, sequence);
}

void lwUIWnd::ResetRenderModelNIFAnimation(const char* name, const char* nif) {
  UIModelView* view = FindView(name);
  if (view != nullptr && nif != nullptr) view->StartNIFAnimation(nif);
}

void lwUIWnd::SetRenderModelEnableUpdate(const char* name, bool on) {
  if (UIModelView* view = FindView(name)) view->SetEnableUpdate(on);
}

bool lwUIWnd::SetCameraByName(const char* name, const char* model, const char* camera) {
  UIModelView* view = FindView(name);
  if (view == nullptr) return false;
  NiAVObject* found = FindModelNode(*view, model, camera);
  if (NiNode* node = NiDynamicCast<NiNode>(found)) {
    found = nullptr;
    for (uint32_t i = 0; i < node->GetArrayCount() && found == nullptr; ++i) {
      if (NiDynamicCast<NiCamera>(node->GetAt(i)) != nullptr) found = node->GetAt(i);
    }
  }
  return UseCamera(*view, NiDynamicCast<NiCamera>(found));
}

bool lwUIWnd::SetRecursiveCameraByName(const char* name, const char* model, const char* node) {
  UIModelView* view = FindView(name);
  return view != nullptr && UseCamera(*view, FirstCameraBelow(FindModelNode(*view, model, node)));
}

void lwUIWnd::SetRenderModelActorEnableUpdate(const char* name, const char* actor, bool on) {
  UIModelView* view = FindView(name);
  if (view != nullptr && actor != nullptr) view->SetActorVisible(actor, on);
}

void lwUIWnd::SetRenderModelNIFEnableUpdate(const char* name, const char* nif, bool on) {
  UIModelView* view = FindView(name);
  if (view != nullptr && nif != nullptr) view->SetModelVisible(nif, on);
}
