#pragma once
// The top object of KF files before 4.1.0.3: its extra data hold the text
// keys and one target name per animated object, its controllers the
// matching controllers, in the same order.
#include "engine/scene/NiObjectNET.h"

class NiSequenceStreamHelper : public NiObjectNET {
  NiDeclareTypeRecord

 public:
  NiSequenceStreamHelper() = default;

  NiObject* CreateClone(NiCloneContext& kContext) override;
};
