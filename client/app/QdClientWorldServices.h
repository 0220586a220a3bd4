#pragma once
// What the world asks of the application: new objects of the elements of
// its description (triggers) and of the files it names (puppets) from the
// XML loader, which the world then owns (a program-wide object is never
// handed out, since the world would delete it), placing the units the
// add-unit workers built, taking an object's pilot out of the registry when
// the object leaves the world, and freeing the pilots and units it never
// placed. The rest stays with the inert services until its
// part joins.
#include "client/world/QdWorldServices.h"

class QdClientWorldServices : public QdWorldServices {
 public:
  QdIXmlObject* CreateXmlObject(const TiXmlElement& kElement) override;
  QdIXmlObject* CreateXmlObjectFromFile(const std::string& kPath) override;
  bool AddUnit(CUnit* pkUnit, QdPilot* pkPilot, float fReceiveTime) override;
  void DestroyPilotAndUnit(CUnit* pkUnit, QdPilot* pkPilot) override;
  bool CallWorldAction(const std::string& kFunction, QdWorldActionObject& kAction, int32_t iArgument,
                       Kt::Stream* pkPacket) override;
  void RemovePilot(QdIWorldObject& kObject, bool bRemoveFromRegistry) override;
  // The global script function's answer; a missing one counts as false.
  bool CallGate(const std::string& kFunction) override;
  // The client configuration file's integer; the default without a client.
  int32_t GetConfigInt(const std::string& kGroup, const std::string& kKey, int32_t iDefault) override;
};
