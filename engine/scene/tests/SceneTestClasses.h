#pragma once
// Small concrete classes for the tests of the abstract engine bases.
#include <string>
#include <vector>

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiCollisionObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiObjectNET.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiDebugOutput.h"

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
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Mover;
    CopyMembers(pkClone, kContext);
    return pkClone;
  }
};

// A controller that moves its target along x by its scaled time.
class Slider : public Mover {
  NiDeclareTypeRecord

 public:
  void Update(float fTime) override;
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Slider;
    CopyMembers(pkClone, kContext);
    return pkClone;
  }
};

// A render property of a chosen type.
template <uint32_t TYPE>
class TestProperty : public NiProperty {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }
  uint32_t GetPropertyType() const override { return TYPE; }
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new TestProperty;
    CopyMembers(pkClone, kContext);
    pkClone->m_iSetting = m_iSetting;
    return pkClone;
  }
  int m_iSetting = 0;
};
using AlphaProperty = TestProperty<NiProperty::ALPHA>;
using MaterialProperty = TestProperty<NiProperty::MATERIAL>;
using TexturingProperty = TestProperty<NiProperty::TEXTURING>;

template <uint32_t TYPE>
const NiTypeRecord TestProperty<TYPE>::ms_kTypeRecord("TestProperty", &NiProperty::ms_kTypeRecord);

// A drawable leaf: its bound is fixed in model space, and it keeps the
// property state and transform changes it is handed.
class Leaf : public NiAVObject {
  NiDeclareTypeRecord

 public:
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Leaf;
    CopyMembers(pkClone, kContext);
    pkClone->m_kModelBound = m_kModelBound;
    return pkClone;
  }
  void ComputeWorldBound() override { m_kWorldBound.Update(m_kModelBound, m_kWorld); }
  void UpdatePropertyStateDown(NiPropertyState* pkState) override { m_spState = PushLocalProperties(pkState, true); }
  void ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) override {
    m_kChangeRotate = kRotate;
    m_kChangeTranslate = kTranslate;
    m_bChangeLocal = bIntoLocalFrame;
  }

  NiBound m_kModelBound;
  NiPointer<NiPropertyState> m_spState;
  NiMatrix3 m_kChangeRotate;
  NiPoint3 m_kChangeTranslate;
  bool m_bChangeLocal = false;
};

// Collision data that counts its world updates.
class Collider : public NiCollisionObject {
  NiDeclareTypeRecord

 public:
  void UpdateWorldData() override { ++m_iWorldUpdates; }
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new Collider;
    RegisterClone(pkClone, kContext);
    return pkClone;
  }
  int m_iWorldUpdates = 0;
};

// A texture of a chosen size; streams as a named object.
class TestTexture : public NiTexture {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new TestTexture; }
  uint32_t GetWidth() const override { return m_uiWidth; }
  uint32_t GetHeight() const override { return m_uiHeight; }
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new TestTexture;
    CopyMembers(pkClone, kContext);
    pkClone->m_uiWidth = m_uiWidth;
    pkClone->m_uiHeight = m_uiHeight;
    return pkClone;
  }
  uint32_t m_uiWidth = 8;
  uint32_t m_uiHeight = 8;
};

// The debug dump of an object, line by line.
inline std::vector<std::string> DebugLines(const NiObject& kObject) {
  NiDebugStringArray kLines;
  kObject.AddDebugStrings(kLines);
  std::vector<std::string> kTexts;
  for (uint32_t i = 0; i < kLines.GetSize(); ++i) kTexts.push_back(kLines.GetAt(i));
  return kTexts;
}

// Collects the engine's debug output while it lives.
class ReportCapture {
 public:
  ReportCapture() { NiSetMessageCallback(&Collect); }
  ~ReportCapture() {
    NiSetMessageCallback(nullptr);
    Lines().clear();
  }
  const std::vector<std::string>& Get() const { return Lines(); }

 private:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> s_kLines;
    return s_kLines;
  }
  static void Collect(const char* pcText) { Lines().push_back(pcText); }
};

}  // namespace scenetest
