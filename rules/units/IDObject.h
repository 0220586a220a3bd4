#pragma once
// A game object with an identity, abilities and a position.
#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/units/CAbilObject.h"

class IDObject : public CAbilObject {
 public:
  virtual const POINT3& GetPos() const { return m_kPos; }
  virtual void SetPos(const POINT3& pos) { m_kPos = pos; }
  virtual void Clear() {
    m_kGuid = Kt::GUID();
    m_kPos = POINT3();
  }

 protected:
  Kt::GUID m_kGuid;
  POINT3 m_kPos;
};
