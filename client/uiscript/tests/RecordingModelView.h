/*
 * Stands in for a model view so that a test can set up and read what a script call did to it.
 * Zooms, bounds, the camera and the two node maps are plain public members that a test fills or
 * reads directly, while most other calls become a line of text in ops, in call order. The size,
 * fit centre and fitted size are fixed, which lets a test work out the expected frustum by hand.
 */
#pragma once
// A model view for tests with a real camera and real model nodes; what it
// keeps for itself is recorded.
#include <map>
#include <string>
#include <vector>

#include "client/uiscript/UIModelView.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace uiscripttest {

// A view with a real camera and real model nodes; what it keeps for itself
// is recorded.
class RecordingModelView : public UIModelView {
 public:
  RecordingModelView() : camera(new NiCamera) {}
  // Hands out the member itself, so the caller writes straight into it. Nothing is clamped here; a
  // test that sees a clamped zoom is seeing the caller's work.
  float& CameraZoom() override { return cameraZoom; }
  float& OrthoZoom() override { return orthoZoom; }
  float ZoomMin() const override { return zoomMin; }
  float ZoomMax() const override { return zoomMax; }
  void SetOrthoZoomMinMax(float minimum, float maximum) override {
    zoomMin = minimum;
    zoomMax = maximum;
  }
  NiCamera* Camera() override { return camera; }
  void SetCamera(NiCamera* next) override { camera = next; }
  // The 2:1 shape matters to the orthographic tests: a frustum 22 high becomes 44 wide.
  POINT2 Size() const override { return POINT2(200, 100); }
  float FitCentreX() const override { return 0.5f; }
  float FitCentreY() const override { return 0.25f; }
  float FittedSize() const override { return 10.0f; }
  NiAVObject* ActorRoot(const std::string& name) override {
    // Uses find, since operator[] would add an empty entry for an unknown name and change later
    // counts.
    const auto found = actors.find(name);
    return found != actors.end() ? static_cast<NiAVObject*>(found->second) : nullptr;
  }
  NiNode* NIF(const std::string& name) override {
    const auto found = nifs.find(name);
    return found != nifs.end() ? static_cast<NiNode*>(found->second) : nullptr;
  }
  bool DelNIF(const std::string& name) override {
    // Logged before the erase, so a name that is not in the map still leaves a line; the result
    // tells whether there was an entry.
    ops.push_back("DelNIF " + name);
    return nifs.erase(name) > 0;
  }
  void StartNIFAnimation(const std::string& name) override { ops.push_back("StartNIFAnimation " + name); }
  void Rotate(float x, float y, float z) override {
    // The cast cuts toward zero, so 10.7 is logged as 10. Tests should pass whole numbers.
    ops.push_back("Rotate " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " + std::to_string(int(z)));
  }
  void SetAutoRotate(bool on, float, float y, float) override {
    // Of the three numbers just y is recorded; a change to the other two does not show in ops.
    ops.push_back(std::string("SetAutoRotate ") + (on ? "on " : "off ") + std::to_string(int(y)));
  }
  void SetEnableUpdate(bool on) override { ops.push_back(on ? "SetEnableUpdate on" : "SetEnableUpdate off"); }
  void SetActorVisible(const std::string& name, bool visible) override {
    ops.push_back("SetActorVisible " + name + (visible ? " on" : " off"));
  }
  void SetModelVisible(const std::string& name, bool visible) override {
    ops.push_back("SetModelVisible " + name + (visible ? " on" : " off"));
  }
  bool SetTargetAnimation(const std::string& name, int32_t sequence) override {
    ops.push_back("SetTargetAnimation " + name + " " + std::to_string(sequence));
    return true;
  }
  bool IsAnimationDone(const std::string& name) override { return name == "done"; }
  bool AddActor(const std::string& name, NiActorManager*, bool clone, bool glow) override {
    // The actor itself is not stored: ActorRoot will not find this name unless the test fills
    // actors.
    ops.push_back("AddActor " + name + Flags(clone, glow));
    return true;
  }
  bool AddActorByID(const std::string& name, const std::string& id, bool glow) override {
    ops.push_back("AddActorByID " + name + " " + id + Flags(glow));
    return true;
  }
  bool AddNIF(const std::string& name, NiNode*, bool clone, bool fit, bool glow) override {
    ops.push_back("AddNIF " + name + Flags(clone, fit, glow));
    return true;
  }
  bool AddPlayerActor(const std::string& name, IActor*, bool copy, bool fit) override {
    ops.push_back("AddPlayerActor " + name + Flags(copy, fit));
    return true;
  }
  void Clear() override { ops.push_back("Clear"); }
  template <class... Bools>
  static std::string Flags(Bools... flags) {
    // The fold runs left to right, so the digits stand in argument order: Flags(true, false) gives
    // " 1 0".
    std::string text;
    ((text += flags ? " 1" : " 0"), ...);
    return text;
  }

  float cameraZoom = 0.0f;
  float orthoZoom = 0.0f;
  float zoomMin = 0.0f;
  float zoomMax = 0.0f;
  NiPointer<NiCamera> camera;
  std::map<std::string, NiPointer<NiNode>> actors;
  std::map<std::string, NiPointer<NiNode>> nifs;
  std::vector<std::string> ops;
};

}  // namespace uiscripttest
