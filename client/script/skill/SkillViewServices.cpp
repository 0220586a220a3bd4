/*
 * Fills the camera, world view and window members of a SkillServices with lambdas that forward to
 * the loaded world and the window manager. The world is looked up on each call and not at
 * installation, so the services can be installed before a world exists and follow a change of
 * world. Without a world the camera and view calls do nothing, and the camera mode reads as
 * CAMERA_NONE.
 */
#include "client/script/skill/SkillViewServices.h"

#include "base/text/TextConvert.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The pointer is borrowed from the world and lasts no longer than it does, so callers fetch it
// anew and do not store it.
QdCameraMan* WorldCamera() {
  QdWorld* world = QdWorld::GetWorld();
  return world != nullptr ? &world->GetCameraMan() : nullptr;
}

void InstallCameraServices(SkillServices& s) {
  s.cameraMode = [] {
    const QdCameraMan* camera = WorldCamera();
    return camera != nullptr ? camera->GetCameraModeType() : static_cast<int32_t>(QdCameraMan::CAMERA_NONE);
  };
  s.setCameraMode = [](int32_t mode, IActionActor* actor) {
    QdCameraMan* camera = WorldCamera();
    if (camera == nullptr) return;
    // A null actor, or one that is no QdIWorldObject, casts to null; the mode is then still set,
    // with a null actor manager.
    const auto* object = dynamic_cast<const QdIWorldObject*>(actor);
    camera->SetCameraMode(mode, actor, object != nullptr ? object->GetActorManager() : nullptr);
  };
  s.saveCameraPos = [] {
    if (QdCameraMan* camera = WorldCamera()) camera->SaveCameraPos();
  };
  s.restoreCameraPos = [] {
    if (QdCameraMan* camera = WorldCamera()) camera->RestoreCameraPos();
  };
}

void InstallWorldViewServices(SkillServices& s) {
  s.showWorldFocusFilter = [](int32_t color, float startAlpha, float endAlpha, float seconds, bool resetAtEnd,
                              bool behindObjects, bool keepWorld) {
    if (QdWorld* world = QdWorld::GetWorld()) {
      // The cast keeps the colour's bit pattern: -1 arrives as 0xFFFFFFFF.
      world->SetShowWorldFocusFilter(static_cast<uint32_t>(color), startAlpha, endAlpha, seconds, resetAtEnd,
                                     behindObjects, keepWorld);
    }
  };
  s.clearWorldFocusFilter = [] {
    if (QdWorld* world = QdWorld::GetWorld()) world->ResetWorldFocusFilter();
  };
  s.addDrawnActor = [](const Kt::GUID& guid) {
    if (QdWorld* world = QdWorld::GetWorld()) world->AddDrawActorFilter(guid);
  };
  s.clearDrawnActors = [] {
    if (QdWorld* world = QdWorld::GetWorld()) world->ClearDrawActorFilter();
  };
}

void InstallWindowServices(SkillServices& s) {
  s.callWindow = [](const std::string& windowID) {
    if (!windowID.empty()) XUI::CXUI_Manager::Instance().Call(UNI(windowID), false, std::wstring());
  };
  s.messageBox = [](const std::string& caption, const std::string& text) {
    // The text goes in as an argument to "%s", so a percent sign in it, as in "100%", is shown and
    // not read as a format.
    client::MessageBox(caption, "%s", text.c_str());
  };
}

}  // namespace

// The lambdas capture nothing, so they do not depend on the lifetime of the struct they are stored
// in.
void InstallSkillViewServices(SkillServices& services) {
  InstallCameraServices(services);
  InstallWorldViewServices(services);
  InstallWindowServices(services);
}
