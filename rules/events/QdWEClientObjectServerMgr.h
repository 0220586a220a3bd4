#pragma once
// The client objects of a map on the side that runs its rules: reads the
// list, changes objects by number and writes the whole table.
#include <cstdint>

#include "rules/events/QdWEClientObjectBaseMgr.h"
#include "rules/events/QdWEClientObjectState.h"

class QdWEClientObjectServerMgr : public QdWEClientObjectBaseMgr<QdWEClientObjectState> {
 public:
  // A repeated number keeps the first object.
  bool ParseWEClientObject(const TiXmlNode* node) override;
  virtual void OnChanged(QdWEClientObjectState*) {}

  // False for a number not in the table.
  bool SetObjectState(uint16_t id, int32_t state);
  bool SetObjectShow(uint16_t id, uint8_t show);
};
