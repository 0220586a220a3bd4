/*
 * Reads one world-event object from its XML element and passes its state on to the matching thing
 * in the current world. Parse fills the type, GUID and name and refuses a record that lacks the
 * key its type needs. Apply, which OnChanged also calls, then uses the type to choose between a
 * lookup by name and one by GUID. Lookups that fail end in a message box, not in an error returned
 * to the caller.
 */
#include "client/world/QdWEObjectState.h"

#include <tinyxml.h>

#include <cstring>

#include "base/text/TextConvert.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiNode.h"

namespace {

// The position in the list plus one is the EObjectType value, so the order here must follow that
// enum: "CAMERA" at index 2 gives 3. The comparison is case-sensitive, and the loop bound must
// match the length of the list.
int32_t WorldEventObjectType(const char* name) {
  static const char* const kNames[] = {"PUPPET", "RIDABLE_OBJECT", "CAMERA", "MAPOBJECT", "NPC"};
  for (int32_t i = 0; i < 5; ++i) {
    if (std::strcmp(name, kNames[i]) == 0) return i + 1;
  }
  return QdWEObjectState::TYPE_NONE;
}

// A failed record shown to the designer, in a box without a caption.
bool RefuseRecord(const char* text) {
  // The text is passed as an argument to "%s", so a percent sign in it is not taken as a format.
  client::MessageBox("", "%s", text);
  return false;
}

std::string WorldEventGuidText(const Kt::GUID& guid) { return MB(guid.str()); }

}  // namespace

bool QdWEObjectState::Parse(const TiXmlNode* node) {
  if (!QdWEClientObjectState::Parse(node)) return false;
  // An unknown TYPE and a missing one both end as TYPE_NONE and are refused by the same test
  // below; the unknown one has already been reported with its value.
  if (!ReadObjectAttributes(*node->ToElement())) m_iObjectType = TYPE_NONE;
  if (m_iObjectType == TYPE_NONE) {
    return RefuseRecord("[WorldEventObject Parse Error] A valid object type must be specified .");
  }
  // Apply finds a puppet by name and a ridable object by GUID, so each must have its key here. The
  // other types are not checked at this point; an NPC without a GUID is reported only when it is
  // applied.
  if (m_iObjectType == PUPPET && m_kObjectName.empty()) {
    return RefuseRecord(
        "[WorldEventObject Parse Error] An object name must be specified for an PUPPET type object");
  }
  if (m_iObjectType == RIDABLE_OBJECT && m_kObjectGuid.IsNull()) {
    return RefuseRecord(
        "[WorldEventObject Parse Error] An object GUID must be specified for an RIDABLE_OBJECT type object");
  }
  return true;
}

bool QdWEObjectState::ReadObjectAttributes(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (std::strcmp(attr->Name(), "TYPE") == 0) {
      m_iObjectType = WorldEventObjectType(attr->Value());
      if (m_iObjectType == TYPE_NONE) {
        client::XmlError("QdWEObjectState::Parse", &element, "XmlParse: Unknown World Event Object Type '%s'",
                         attr->Value());
        // Attributes after the bad TYPE are left unread, as the record is refused anyway.
        return false;
      }
    } else if (std::strcmp(attr->Name(), "GUID") == 0) {
      m_kObjectGuid.Set(std::string(attr->Value()));
    } else if (std::strcmp(attr->Name(), "NAME") == 0) {
      m_kObjectName = attr->Value();
    }
  }
  return true;
}

void QdWEObjectState::Apply() {
  IWorld* world = IWorld::GetCurrent();
  if (world == nullptr) {
    client::MessageBox(client::GameTitle(), "g_pkWorld is NULL, [%s]",
                       m_kObjectName.c_str());
    return;
  }
  switch (m_iObjectType) {
    case PUPPET:
      switch (world->SetPuppetWorldEventState(m_kObjectName, State, static_cast<int64_t>(StateTime))) {
        case IWorld::EStateTarget::NotFound:
          client::MessageBox(client::GameTitle(), "pkPuppetNode is NULL, [%s]",
                             m_kObjectName.c_str());
          break;
        case IWorld::EStateTarget::WrongKind:
          client::MessageBox(client::GameTitle(), "Node[%s] is not Puppet",
                             m_kObjectName.c_str());
          break;
        case IWorld::EStateTarget::Applied:
          break;
      }
      break;
    case RIDABLE_OBJECT:
      switch (world->SetRidableWorldEventState(m_kObjectGuid, State, static_cast<int64_t>(StateTime))) {
        case IWorld::EStateTarget::NotFound:
          client::MessageBox(client::GameTitle(), "Can't find Ridable Node[%s]",
                             WorldEventGuidText(m_kObjectGuid).c_str());
          break;
        case IWorld::EStateTarget::WrongKind:
          client::MessageBox(client::GameTitle(), "Node[%s] is not QdObject",
                             WorldEventGuidText(m_kObjectGuid).c_str());
          break;
        case IWorld::EStateTarget::Applied:
          break;
      }
      break;
    case MAPOBJECT:
      // Without a scene root nothing is done and no box is shown.
      if (NiNode* root = world->GetSceneRoot()) {
        NiAVObject* node = root->FindByName(m_kObjectName.c_str());
        if (node == nullptr) {
          client::MessageBox(client::GameTitle(), "Can't find Node[%s]",
                             m_kObjectName.c_str());
        } else {
          // Culled means not drawn, so the flag is inverted: Show 0 hides the node, and any other
          // value shows it.
          node->SetAppCulled(Show == 0);
        }
      }
      break;
    case NPC:
      if (m_kObjectGuid.IsNull()) {
        client::MessageBox(client::GameTitle(), "m_kObjectGUID is NULL");
      } else if (!world->SetActorHidden(m_kObjectGuid, Show == 0)) {
        client::MessageBox(client::GameTitle(), "Can't find m_kObjectGUID[%s]",
                           WorldEventGuidText(m_kObjectGuid).c_str());
      }
      break;
    // CAMERA records arrive here too: they are kept, but a change of state does nothing to the
    // world.
    default:
      break;
  }
}
