#pragma once
// A wall node of old scene files ("NiWall"): it exists only while such a
// file loads, and its room turns it into a wall plane.
#include "engine/scene/NiNode.h"
#include "engine/system/NiPlane.h"

class NiOldWall : public NiNode {
  NiDeclareTypeRecord

 public:
  const NiPlane& GetPlane() const { return m_kPlane; }
  void LoadFromStream(NiNIFStream& kStream) override;

  static NiObject* CreateObject() { return new NiOldWall; }

 private:
  NiPlane m_kPlane;
};
