#pragma once
// The world-event objects of the loaded map by ID, read from its
// description and updated from the server's states. One program-wide
// instance (Kt::TSingleton); main thread.
#include <cstdint>

#include "client/world/QdWEObjectState.h"
#include "rules/events/QdWEClientObjectBaseMgr.h"

class TiXmlElement;

class QdWEClientObjectClientMgr : public QdWEClientObjectBaseMgr<QdWEObjectState*> {
 public:
  QdWEClientObjectClientMgr() = default;
  ~QdWEClientObjectClientMgr() override { Clear(); }
  QdWEClientObjectClientMgr(const QdWEClientObjectClientMgr&) = delete;
  QdWEClientObjectClientMgr& operator=(const QdWEClientObjectClientMgr&) = delete;

  // Reads a WORLDEVENT_OBJECT; false (nothing kept) when it fails or its ID
  // is taken.
  bool ParseWEClientObject(const TiXmlNode* node) override;
  // Every child of a WORLDEVENT_OBJECT_LIST; true when all were kept.
  bool ParseWEClientObjectList(const TiXmlNode* node) { return ParseObjectList(node); }
  // The next map's list in place of the current one.
  bool Reload(const TiXmlNode* node);
  void Clear();

  // The state the server sent, taken over by the object of its ID and
  // applied; an ID no object has is logged.
  void ApplyReceivedState(const QdWEClientObjectState& received);
  // A count and that many states. A count the packet cannot hold is
  // refused whole; reading stops at the first state that does not read.
  bool ReadStateList(Kt::Stream& packet);
};
