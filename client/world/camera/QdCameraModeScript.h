#pragma once
// Mode 4: a global script function, called with no arguments every update,
// drives the camera. Without a function name nothing is called.
#include <string>

#include "client/world/camera/QdICameraMode.h"

class QdCameraModeScript : public QdICameraMode {
 public:
  explicit QdCameraModeScript(NiCamera* camera) : QdICameraMode(camera) {}

  bool Update(float frameTime) override;
  void SetScriptName(const std::string& name) { m_kScriptName = name; }

 private:
  std::string m_kScriptName;
};
