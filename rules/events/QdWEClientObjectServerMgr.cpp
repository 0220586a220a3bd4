/*
 * Fills a map's table of world-event objects from XML and changes them by number. Each element is
 * parsed into a local object first, so a failed or repeated one never alters the table. The
 * setters find an object, let it decide whether the value is new, and call the manager's hook only
 * then.
 */
#include "rules/events/QdWEClientObjectServerMgr.h"

#include "base/text/vstring.h"
#include "rules/tables/TableLog.h"

bool QdWEClientObjectServerMgr::ParseWEClientObject(const TiXmlNode* node) {
  QdWEClientObjectState object;
  if (!object.Parse(node)) return false;
  if (!m_kObjects.emplace(object.WEClientObjectID, object).second) {
    tablelog::Post(tablelog::kCautionLog, 1, "QdWEClientObjectServerMgr::ParseWEClientObject", __LINE__,
                   Kt::vstring(L"Duplicate WorldEventClientObject ID[") << object.WEClientObjectID << L"]");
    return false;
  }
  return true;
}

bool QdWEClientObjectServerMgr::SetObjectState(uint16_t id, int32_t state) {
  QdWEClientObjectState* object = nullptr;
  if (!FindObject(id, object)) return false;
  // The object's SetState has returned by now, so its lock is released when the manager's hook
  // runs. The result says that the object was found, not that it changed.
  if (object->SetState(state)) OnChanged(object);
  return true;
}

bool QdWEClientObjectServerMgr::SetObjectShow(uint16_t id, uint8_t show) {
  QdWEClientObjectState* object = nullptr;
  if (!FindObject(id, object)) return false;
  if (object->SetShow(show)) OnChanged(object);
  return true;
}
