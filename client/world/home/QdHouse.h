#pragma once
// The scene object of a house unit: the pilot of a house (an interior's, or
// one standing in a town) is made with it. It draws nothing and takes no
// action; its definition file holds nothing it reads.
#include "client/world/objects/QdIWorldObject.h"

class QdHouse : public QdIWorldObject {
  NiDeclareTypeRecord

 public:
  void Draw(NiRenderer* /*pkRenderer*/, NiCullingProcess* /*pkCuller*/) override {}
  void DrawImmediate(NiRenderer* /*pkRenderer*/, NiCamera* /*pkCamera*/, int32_t /*iPass*/) override {}
  bool ProcessAction(QdAction* /*pkAction*/) override { return true; }
  bool ParseXml(const TiXmlNode* /*pkNode*/, void* /*pvArgument*/ = nullptr, bool /*bUtf8*/ = false) override {
    return true;
  }
};
