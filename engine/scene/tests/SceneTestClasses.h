#pragma once
// Small concrete classes for the tests of the abstract engine bases.
#include <string>
#include <vector>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiObjectNET.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/SceneDiagnostics.h"

namespace scenetest {

// A named object that clones itself.
class Named : public NiObjectNET {
  NiDeclareTypeRecord

 public:
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Named;
    CopyMembers(pkClone, kContext);
    return pkClone;
  }
};

// A controller that records its updates.
class Ticker : public NiTimeController {
  NiDeclareTypeRecord

 public:
  void Update(float fTime) override {
    m_fLastScaled = ScaledTime(fTime);
    ++m_iUpdates;
  }
  bool TargetIsRequiredType() const override { return true; }
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Ticker;
    CopyMembers(pkClone, kContext);
    return pkClone;
  }

  float m_fLastScaled = 0.0f;
  int m_iUpdates = 0;
};

// A controller that moves its target's transform.
class Mover : public Ticker {
  NiDeclareTypeRecord

 public:
  bool AnimatesTransform() const override { return true; }
};

// Collects what the scene core reports while it lives.
class ReportCapture {
 public:
  ReportCapture() { m_pfnOld = SceneDiagnostics::SetHook(&Collect); }
  ~ReportCapture() {
    SceneDiagnostics::SetHook(m_pfnOld);
    Lines().clear();
  }
  const std::vector<std::string>& Get() const { return Lines(); }

 private:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> s_kLines;
    return s_kLines;
  }
  static void Collect(const char* pcText) { Lines().push_back(pcText); }
  SceneDiagnostics::Hook m_pfnOld;
};

}  // namespace scenetest
