/*
 * Fills a QdAction from its XML definition. ParseXml enters ParseNodes at depth 0, which walks
 * siblings in a loop and calls itself for the children of an ACTION. SLOT and FSM elements go to
 * their own readers, which add to the same QdAction. Attributes of an ACTION are read before its
 * children because ParseFsm depends on a flag set there. Unknown tags and attributes are reported
 * without failing the parse; only nesting that is too deep returns false.
 */
#include <tinyxml.h>

#include <cstring>

#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionFSMFuncMgr.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"

namespace {

// Nested ACTION elements are followed this deep at most; definitions are
// outside input.
constexpr int kMaxActionNesting = 16;

// Ties the name of an XML attribute to the flag it switches.
struct SActionFlagAttribute {
  const char* name;
  uint32_t flag;
};

// Names must match the XML exactly, including the dash in USE-EVENT. A plain on/off attribute
// needs only a row here, as ParseActionAttributes searches the table for names it does not handle
// itself.
constexpr SActionFlagAttribute kActionFlagAttributes[] = {
    {"LOOP", QdAction::FLAG_LOOP},
    {"USE_CFUNC", QdAction::FLAG_USE_CFUNC},
    {"USE-EVENT", QdAction::FLAG_USE_EVENT},
    {"BREAK_FALL", QdAction::FLAG_BREAK_FALL},
    {"CAN_FOLLOW", QdAction::FLAG_CAN_FOLLOW},
    {"CHECK_CAN_ENTER", QdAction::FLAG_CHECK_CAN_ENTER},
    {"MONITOR", QdAction::FLAG_MONITOR},
    {"CAN_CHANGE_ACTOR_POS", QdAction::FLAG_CAN_CHANGE_ACTOR_POS},
    {"IGNORE_DMG_EFFECT", QdAction::FLAG_IGNORE_DMG_EFFECT},
    {"ALWAYS_IGNORE_DMG_EFFECT", QdAction::FLAG_ALWAYS_IGNORE_DMG_EFFECT},
    {"NO_RANDOM_ANIMATION", QdAction::FLAG_NO_RANDOM_ANIMATION},
    {"OVERRIDE_PACKET", QdAction::FLAG_OVERRIDE_PACKET},
    {"DONT_LOOK_TARGET", QdAction::FLAG_DONT_LOOK_TARGET},
    {"BIDIRECTION", QdAction::FLAG_BIDIRECTION},
    {"NO_SET_WALKING_TARGET_LOC", QdAction::FLAG_NO_SET_WALKING_TARGET_LOC},
    {"USE_CFUNC_ONTARGET", QdAction::FLAG_USE_CFUNC_ONTARGET},
    {"NO_CHANGE_TELEPORT_ACTOR_POS", QdAction::FLAG_NO_CHANGE_TELEPORT_ACTOR_POS},
    {"IGNORE_PHYSX", QdAction::FLAG_IGNORE_PHYSX},
    {"ALWAYS_UPDATE", QdAction::FLAG_ALWAYS_UPDATE},
    {"KIND_OF_TRIGGER_ACTION", QdAction::FLAG_KIND_OF_TRIGGER_ACTION},
};

// These attributes are not interpreted here; ParseSlot keeps their text in the slot under the same
// name.
constexpr const char* kSlotEffectAttributes[] = {
    "FIRE_EFFECT_NODE",   "FIRE_EFFECT",        "FIRE_EFFECT_AUTO_SCALE", "COMMON_EFFECT_ID",
    "COMMON_EFFECT_NODE", "COMMON_EFFECT_SCALE", "COMMON_EFFECT_TARGET",  "COMMON_EFFECT_DETACH_SKIP"};

// Only the exact upper-case word counts, so "true" and "1" both read as false.
bool IsTrueText(const char* value) { return std::strcmp(value, "TRUE") == 0; }

bool IsSlotEffectAttribute(const char* name) {
  for (const char* known : kSlotEffectAttributes) {
    if (std::strcmp(name, known) == 0) return true;
  }
  return false;
}

const char* ActionParseFunction() { return "QdAction::ParseXml"; }

}  // namespace

bool QdAction::ParseXml(const TiXmlNode* node, void*, bool) { return ParseNodes(node, 0); }

bool QdAction::ParseNodes(const TiXmlNode* node, int depth) {
  // The node and its following siblings, each ACTION followed by its
  // children; the siblings in a loop and the nesting bounded.
  if (depth > kMaxActionNesting) {
    // Depths 0 to 16 are accepted and 17 is refused. The node cannot be null here, since a deeper
    // call is made only for an existing first child. The false result passes up through all
    // levels, but whatever was parsed before it stays in the action.
    client::XmlError(ActionParseFunction(), node, "XmlParse: Incoreect Tag '%s'", node->Value());
    return false;
  }
  for (const TiXmlNode* sibling = node; sibling != nullptr; sibling = sibling->NextSibling()) {
    const TiXmlElement* element = sibling->ToElement();
    // Comments and text are nodes as well, but not elements, so they are passed over without a
    // report.
    if (element == nullptr) continue;
    const char* name = element->Value();
    if (std::strcmp(name, "ACTION") == 0) {
      ParseActionAttributes(*element);
      // A nested ACTION writes to this same object, so its attributes replace those of the outer
      // one where both set them.
      if (element->FirstChild() != nullptr && !ParseNodes(element->FirstChild(), depth + 1)) return false;
    } else if (std::strcmp(name, "SLOT") == 0) {
      ParseSlot(*element);
    } else if (std::strcmp(name, "FSM") == 0) {
      ParseFsm(*element);
    } else {
      client::XmlError(ActionParseFunction(), element, "XmlParse: Incoreect Tag '%s'", name);
    }
  }
  return true;
}

void QdAction::ParseActionAttributes(const TiXmlElement& element) {
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    if (std::strcmp(name, "ID") == 0) {
      SetID(value);
      m_iActionNo = SkillNoOfActionName(value);
      // TakeSkillDef gets no argument, so the ID and the action number are stored before it is
      // called.
      TakeSkillDef();
      continue;
    }
    if (xmlvalue::SameNoCase(name, "TYPE")) {
      m_kActionType = value;
      continue;
    }
    if (std::strcmp(name, "NEXT") == 0) {
      m_kNextActionName = value;
      continue;
    }
    if (std::strcmp(name, "SMALLL_AREA_CHECK") == 0) {
      // The attribute is positive and the flag negative, so the test is reversed: "FALSE" sets the
      // flag and other text clears it.
      SetFlag(FLAG_NO_SMALL_AREA_CHECK, std::strcmp(value, "FALSE") == 0);
      continue;
    }
    bool known = false;
    for (const SActionFlagAttribute& flag : kActionFlagAttributes) {
      if (std::strcmp(name, flag.name) == 0) {
        SetFlag(flag.flag, IsTrueText(value));
        known = true;
        break;
      }
    }
    // The loop goes on after the report, so the attributes behind an unknown one still count.
    if (!known) client::XmlError(ActionParseFunction(), &element, "XmlParse: Incoreect Attr '%s'", name);
  }
}

void QdAction::ParseSlot(const TiXmlElement& element) {
  SSlot slot;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    if (std::strcmp(name, "NAME") == 0) {
      // Stored in lower case, the form in which QdActionSlot keeps its slot names.
      slot.kName = xmlvalue::ToLower(value);
    } else if (std::strcmp(name, "LOOP") == 0) {
      slot.bLoop = IsTrueText(value);
    } else if (std::strcmp(name, "USE_EVENTSCRIPT") == 0) {
      slot.bUseEventScript = IsTrueText(value);
    } else if (IsSlotEffectAttribute(name)) {
      slot.kAttributes.emplace(name, value);
    } else {
      client::XmlError(ActionParseFunction(), &element, "XmlParse: Incoreect Attr '%s'", name);
      // Ends the reading of this element, unlike in ParseActionAttributes. The slot is still added
      // below with the attributes read so far.
      break;
    }
  }
  // Slots are kept in document order, one for each SLOT element, even one without a NAME.
  m_kSlots.push_back(std::move(slot));
}

void QdAction::ParseFsm(const TiXmlElement& element) {
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    if (std::strcmp(name, "SCRIPT") == 0) {
      m_kScriptName = value;
      // The native state is looked up only if FLAG_USE_CFUNC is already set, so USE_CFUNC has to
      // stand on an ACTION that is read before this element.
      if (HasFlag(FLAG_USE_CFUNC)) m_pkNativeState = QdActionFSMFuncMgr::Instance().GetFSM(m_kScriptName);
    } else {
      // An entry already present is not replaced. With two FSM elements, the first value of a
      // parameter stays, whereas the script name is taken from the last.
      m_kScriptParams.emplace(name, value);
    }
  }
}
