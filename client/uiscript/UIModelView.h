#pragma once
// A UI model view as the window scripts reach it by name: a small 3D scene a
// window shows, with its camera, zoom values and limits, the size and fit it
// was laid out with, and its models by name. The UI render layer's views
// implement it; the scripts' zoom, frustum, camera and node arithmetic is
// done on what it exposes.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"

class IActor;
class NiActorManager;
class NiAVObject;
class NiCamera;
class NiNode;

class UIModelView {
 public:
  virtual ~UIModelView() = default;

  // Accumulated perspective zoom and current orthographic zoom.
  virtual float& CameraZoom() = 0;
  virtual float& OrthoZoom() = 0;
  virtual float ZoomMin() const = 0;
  virtual float ZoomMax() const = 0;
  virtual void SetOrthoZoomMinMax(float minimum, float maximum) = 0;

  virtual NiCamera* Camera() = 0;
  virtual void SetCamera(NiCamera* camera) = 0;
  // Size in pixels, also the size of the texture it renders into.
  virtual POINT2 Size() const = 0;
  // The last camera fit: where the model sits in the frustum (fractions)
  // and the fitted size (the model's radius plus the fit's offset).
  virtual float FitCentreX() const = 0;
  virtual float FitCentreY() const = 0;
  virtual float FittedSize() const = 0;

  // The root of an actor's model, and a NIF model; null when absent.
  virtual NiAVObject* ActorRoot(const std::string& name) = 0;
  virtual NiNode* NIF(const std::string& name) = 0;
  // Removes the NIF model of the name; false when there is none.
  virtual bool DelNIF(const std::string& name) = 0;

  // Operations the view keeps for itself.
  virtual void StartNIFAnimation(const std::string& name) = 0;
  // Turns every model within the view's rotation limits.
  virtual void Rotate(float x, float y, float z) = 0;
  virtual void SetAutoRotate(bool on, float x, float y, float z) = 0;
  virtual void SetEnableUpdate(bool on) = 0;
  virtual void SetActorVisible(const std::string& name, bool visible) = 0;
  virtual void SetModelVisible(const std::string& name, bool visible) = 0;
  // False unless the actor and its animation entry exist.
  virtual bool SetTargetAnimation(const std::string& name, int32_t sequence) = 0;
  // True once the actor's once-played target animation has no end to come.
  virtual bool IsAnimationDone(const std::string& name) = 0;

  // Models by name, a name already used replaced: an actor manager (or its
  // clone), the actor of a definition, a NIF model (or its clone), a world
  // actor or a copy of it; the glow switch of their geometry.
  virtual bool AddActor(const std::string& name, NiActorManager* manager, bool clone, bool glow) = 0;
  virtual bool AddActorByID(const std::string& name, const std::string& id, bool glow) = 0;
  virtual bool AddNIF(const std::string& name, NiNode* node, bool clone, bool fit, bool glow) = 0;
  virtual bool AddPlayerActor(const std::string& name, IActor* source, bool copy, bool fit) = 0;
  // Every model goes; copies the view made leave the world.
  virtual void Clear() = 0;
};
