/*
 * Stands in for the model view, the script services, the sound and the clock, so that a test can
 * follow an effect without drawing or playing anything. A ViewRecorder installs itself in the
 * globals when it is made, and code under test then reaches its view through FindUIModel and its
 * sound through QdEffectSound::GetCurrent. Operations and sounds are added as text in the order
 * they come, and time moves only when the test sets Now. The recorder has to live as long as code
 * that uses those globals runs.
 */
#pragma once
// What the enhancement windows' views and sounds were asked to do, for
// tests: a view that records its node operations, the services that find
// it under one name, a sound recorder and a hand-set application clock.
// The recorder puts every global it sets back when it goes.
#include <string>
#include <utility>
#include <vector>

#include "client/script/RuntimeGlobals.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "client/world/effects/QdEffectSound.h"

namespace enhancetest {

// Only showing, hiding, starting and the update switch leave an entry; the other calls do nothing
// or return fixed values. UIModelEffect::Start on a node n leaves "show n", "start n", "update
// on".
class RecordingView : public UIModelView {
 public:
  // Both zooms are the same field, so a value written through one is read through the other.
  float& CameraZoom() override { return zoom; }
  float& OrthoZoom() override { return zoom; }
  float ZoomMin() const override { return 0.0f; }
  float ZoomMax() const override { return 0.0f; }
  void SetOrthoZoomMinMax(float, float) override {}
  NiCamera* Camera() override { return nullptr; }
  void SetCamera(NiCamera*) override {}
  POINT2 Size() const override { return POINT2(); }
  float FitCentreX() const override { return 0.0f; }
  float FitCentreY() const override { return 0.0f; }
  float FittedSize() const override { return 0.0f; }
  NiAVObject* ActorRoot(const std::string&) override { return nullptr; }
  NiNode* NIF(const std::string&) override { return nullptr; }
  bool DelNIF(const std::string&) override { return false; }
  void StartNIFAnimation(const std::string& name) override { ops.push_back("start " + name); }
  void Rotate(float, float, float) override {}
  void SetAutoRotate(bool, float, float, float) override {}
  void SetEnableUpdate(bool on) override { ops.push_back(on ? "update on" : "update off"); }
  void SetActorVisible(const std::string&, bool) override {}
  void SetModelVisible(const std::string& name, bool visible) override {
    ops.push_back((visible ? "show " : "hide ") + name);
  }
  bool SetTargetAnimation(const std::string&, int32_t) override { return false; }
  bool IsAnimationDone(const std::string&) override { return false; }
  bool AddActor(const std::string&, NiActorManager*, bool, bool) override { return false; }
  bool AddActorByID(const std::string&, const std::string&, bool) override { return false; }
  bool AddNIF(const std::string&, NiNode*, bool, bool, bool) override { return false; }
  bool AddPlayerActor(const std::string&, IActor*, bool, bool) override { return false; }
  void Clear() override {}

  float zoom = 0.0f;
  std::vector<std::string> ops;
};

class ViewRecorder : public QdUIScriptServices, public QdEffectSound {
 public:
  // The current sound is saved in the initialiser list, before the body replaces it.
  explicit ViewRecorder(std::string viewName) : name(std::move(viewName)), m_pkSoundBefore(QdEffectSound::GetCurrent()) {
    SetUIScriptServices(this);
    QdEffectSound::SetCurrent(this);
    // The clock is a plain function without an object, which is why the time is static. It
    // outlasts a recorder and is therefore set to 0 for each new one.
    RuntimeGlobals::SetApplicationClock(&Clock);
    Now() = 0.0f;
  }
  // The clock and the services go back to null, and only the sound returns to its earlier value.
  // Recorders should therefore not overlap: the end of one would take these two from the other.
  ~ViewRecorder() override {
    RuntimeGlobals::SetApplicationClock(nullptr);
    // The program's sound, when a joined test had installed it, stays.
    QdEffectSound::SetCurrent(m_pkSoundBefore);
    SetUIScriptServices(nullptr);
  }

  // Clearing registered makes the view unknown even under its right name, for testing a window
  // without its view.
  UIModelView* FindUIModel(const std::string& asked) override {
    return registered && asked == name ? &view : nullptr;
  }
  // "<id> <volume> <min> <max>" of each play.
  bool PlayAudioSourceByID(int kind, const std::string& id, float volume, float minimum, float maximum, NiAVObject*,
                           const NiPoint3*, bool) override {
    // The kind comes first, and the fractions of the numbers are dropped. The sound s played by
    // UIModelEffect::Start gives "0 s 0 80 100".
    sounds.push_back(std::to_string(kind) + " " + id + " " + std::to_string(int(volume)) + " " +
                     std::to_string(int(minimum)) + " " + std::to_string(int(maximum)));
    return true;
  }

  // Null until the test sets a player.
  CUnit* PlayerUnit() override { return player; }

  // Returned by reference so that a test can assign the time, as in Now() = 0.6f.
  static float& Now() {
    static float s_fNow = 0.0f;
    return s_fNow;
  }

  std::string name;
  CUnit* player = nullptr;
  bool registered = true;
  RecordingView view;
  std::vector<std::string> sounds;

 private:
  static float Clock() { return Now(); }

  QdEffectSound* m_pkSoundBefore;
};

}  // namespace enhancetest
