#pragma once
// A UI model view as the window scripts reach it by name: a small 3D scene a
// window shows, with its camera, zoom values and limits, the size and fit it
// was laid out with, and its models by name. The UI render layer's views
// implement it; the scripts' zoom, frustum, camera and node arithmetic is
// done on what it exposes.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"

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
};
