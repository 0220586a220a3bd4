#pragma once
// A room of the game's portal system: a room with two fixture nodes, one
// for what is updated every frame and one for what never moves. The room
// update that uses them comes with the frame drawing.
#include "engine/portal/NiRoom.h"
#include "engine/system/NiPointer.h"

class QdPSRoom : public NiRoom {
  NiDeclareTypeRecord

 public:
  QdPSRoom();

  NiNode* GetDynamicNode() const { return m_spDynamicNode; }
  NiNode* GetStaticNode() const { return m_spStaticNode; }

 private:
  NiPointer<NiNode> m_spDynamicNode;
  NiPointer<NiNode> m_spStaticNode;
};
