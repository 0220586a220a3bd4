// The ACTOR definition: its attributes, its children and the set-up once
// the whole definition is read.
#include <tinyxml.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorAppearanceMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/XmlValues.h"
#include "engine/animation/NiActorManager.h"
#include "rules/skills/TextFunctions.h"

namespace {

// The slot key of the NPC mark's effect.
constexpr int32_t kNpcMarkSlot = 9812341;

// Only the exact text "TRUE" counts; "true", "1" and a missing value are all false.
bool IsTrue(const char* pcValue) { return pcValue != nullptr && std::strcmp(pcValue, "TRUE") == 0; }

bool Is(const char* pcName, const char* pcWanted) { return std::strcmp(pcName, pcWanted) == 0; }

}  // namespace

// Each call starts with an empty set of visited ids, which is then passed by reference through the
// whole nested read.
bool QdActor::ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool) {
  std::set<std::string> kVisited;
  return ParseDefinition(pkNode, pvArgument, kVisited);
}

bool QdActor::ParseDefinition(const TiXmlNode* pkNode, void* pvArgument, std::set<std::string>& kVisited) {
  // Siblings one after another: a long definition cannot run the stack out.
  for (const TiXmlNode* pkCurrent = pkNode; pkCurrent != nullptr; pkCurrent = pkCurrent->NextSibling()) {
    const TiXmlElement* pkElement = pkCurrent->ToElement();
    // Comments and plain text between the elements are skipped. A null first node, as in an ACTOR
    // without children, reads nothing and succeeds.
    if (pkElement == nullptr) continue;
    if (!ParseElement(*pkElement, pvArgument, kVisited)) return false;
  }
  return true;
}

// Only ACTOR and WORLDOBJECT can make the read fail. An unknown tag is reported and the definition
// goes on.
bool QdActor::ParseElement(const TiXmlElement& kElement, void* pvArgument, std::set<std::string>& kVisited) {
  const char* pcTag = kElement.Value();
  if (Is(pcTag, "ACTOR")) return ParseActorElement(kElement, pvArgument, kVisited);
  if (Is(pcTag, "PILOTPATH")) {
    ParsePilotPath(kElement);
  } else if (Is(pcTag, "RESERVED_ACTION")) {
    for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      if (Is(pkAttr->Name(), "OPENING")) {
        // Assignment replaces the default name that ParseActorElement put in before it read the
        // children.
        m_kReservedActionNames[1] = pkAttr->Value();
      } else if (Is(pkAttr->Name(), "IDLE")) {
        m_kReservedActionNames[0] = pkAttr->Value();
      } else {
        client::AssertLine("QdActor::ParseXml", __LINE__, "Unknown Attributes!");
      }
    }
  } else if (Is(pcTag, "WORLDOBJECT")) {
    return ParseWorldObject(kElement, pvArgument);
  } else if (Is(pcTag, "APPEARANCE_CHANGE")) {
    m_pkAppearanceMan = std::make_unique<QdActorAppearanceMan>(this);
    // The clone has no siblings, so the reader sees this element alone. It is freed at the end of
    // this branch.
    const std::unique_ptr<TiXmlNode> pkAlone(kElement.Clone());
    m_pkAppearanceMan->ParseXml(pkAlone->ToElement());
  } else if (Is(pcTag, "NO_NAME")) {
    m_bNoName = SafeAtoi(kElement.GetText()) != 0;
  } else if (Is(pcTag, "TEXTURE")) {
    const TiXmlAttribute* pkSrc = kElement.FirstAttribute();
    // Only the first attribute is looked at, so SRC has to be written first.
    if (pkSrc != nullptr && Is(pkSrc->Name(), "SRC") && kElement.GetText() != nullptr) {
      m_kTextureMap.insert({pkSrc->Value(), kElement.GetText()});
    }
  } else if (Is(pcTag, "NPCMARK")) {
    // The mark is only noted here; SetUpAfterDefinition makes and attaches the effect once the
    // model is there.
    m_kNpcMark.bOn = true;
    if (const char* pcName = kElement.Attribute("NAME")) m_kNpcMark.kName = pcName;
    if (const char* pcNode = kElement.Attribute("ATTACH_TO")) m_kNpcMark.kAttachTo = pcNode;
  } else if (Is(pcTag, "UIMODEL")) {
    if (const char* pcHeight = kElement.Attribute("DRAW_HEIGHT")) {
      // The height is written as a whole number of hundredths: "150" becomes 1.5.
      m_kUIModelInfo.fDrawHeight = static_cast<float>(SafeAtoi(pcHeight)) / 100.0f;
    }
    if (const char* pcRadius = kElement.Attribute("INCREASE_CAM_RADIUS")) {
      m_kUIModelInfo.fCameraRadiusIncrease = xmlvalue::ToFloat(pcRadius);
    }
  } else if (Is(pcTag, "HEAD")) {
    // Current and target size are set together, so they start out equal.
    if (const char* pcSize = kElement.Attribute("DEFAULT_SIZE")) m_fHeadSize = m_fTargetHeadSize = SafeAtof(pcSize);
  } else if (!Is(pcTag, "COLORSHADOW") && !Is(pcTag, "SHADOW")) {
    client::XmlError("QdActor::ParseXml", &kElement, "XmlParse: Incoreect Tag '%s'", pcTag);
  }
  return true;
}

bool QdActor::ParseActorElement(const TiXmlElement& kElement, void* pvArgument, std::set<std::string>& kVisited) {
  // Attributes apply in written order, so those after ORIGINAL_XML override what the original set,
  // and those before it can be overridden by the original.
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (!ParseActorAttribute(pkAttr->Name(), pkAttr->Value(), pvArgument, kVisited)) return false;
  }
  for (int32_t iKind = 0; iKind < 3; ++iKind) {
    static const char* const kDefaults[] = {"a_idle", "a_opening", "a_intro_idle"};
    // insert leaves an existing key alone, so names an original has already set survive; only the
    // gaps get defaults.
    m_kReservedActionNames.insert({iKind, kDefaults[iKind]});
  }
  if (!ParseDefinition(kElement.FirstChild(), pvArgument, kVisited)) return false;
  // Set-up comes last because it needs the manager and the mark data that the children supply. An
  // original with its own ACTOR element runs it too, before the children of this one are read.
  return SetUpAfterDefinition();
}

// Names down to LOADING_COMPLETE_INIT must match in case, the later ones need not. Unknown names
// are ignored, and only ORIGINAL_XML can return false.
bool QdActor::ParseActorAttribute(const char* pcName, const char* pcValue, void* pvArgument,
                                  std::set<std::string>& kVisited) {
  if (Is(pcName, "NAME")) {
    SetName(pcValue);
  } else if (Is(pcName, "ORIGINAL_XML")) {
    return ParseOriginal(pcValue, pvArgument, kVisited);
  } else if (Is(pcName, "DIE_PARTICLE_ID")) {
    m_kDieParticleID = pcValue;
  } else if (Is(pcName, "DIE_PARTICLE_NODE")) {
    m_kDieParticleNode = pcValue;
  } else if (Is(pcName, "DIE_PARTICLE_SCALE")) {
    m_fDieParticleScale = xmlvalue::ToFloat(pcValue);
  } else if (Is(pcName, "DIE_SOUND_ID")) {
    m_kDieSoundID = pcValue;
  } else if (Is(pcName, "LOADING_COMPLETE_INIT")) {
    m_kLoadingCompleteInit = pcValue;
  } else if (xmlvalue::SameNoCase(pcName, "EVENT_SCRIPT_ON_DIE")) {
    m_iEventScriptIDOnDie = SafeAtoi(pcValue);
  } else if (xmlvalue::SameNoCase(pcName, "USE_BATTLE_IDLE")) {
    m_bUseBattleIdle = IsTrue(pcValue);
  } else if (xmlvalue::SameNoCase(pcName, "ALWAYS_GLOWMAP")) {
    m_bAlwaysGlowMap = IsTrue(pcValue);
  } else if (xmlvalue::SameNoCase(pcName, "CAN_RIDE")) {
    m_bCanRide = IsTrue(pcValue);
  } else if (xmlvalue::SameNoCase(pcName, "SHOW_WARNING")) {
    m_bShowWarning = IsTrue(pcValue);
  } else if (xmlvalue::SameNoCase(pcName, "INIT_SHOW_ACTOR")) {
    // The value is turned round: "TRUE" shows the actor, any other text hides it.
    SetHide(!IsTrue(pcValue));
  } else if (xmlvalue::SameNoCase(pcName, "IDLE_EFFECT_NAME")) {
    m_kIdleEffectName = pcValue;
  } else if (xmlvalue::SameNoCase(pcName, "IDLE_EFFECT_NODE")) {
    m_kIdleEffectNode = pcValue;
  }
  return true;
}

bool QdActor::ParseOriginal(const char* pcID, void* pvArgument, std::set<std::string>& kVisited) {
  // A definition that leads back to one being read would never end.
  if (!kVisited.insert(xmlvalue::ToUpper(pcID)).second) {
    client::Error("QdActor::ParseXml", "ORIGINAL_XML [%s] refers back to itself", pcID);
    return false;
  }
  // An id the loader has no document for reads nothing; the rest of the
  // definition goes on.
  const TiXmlDocument* pkDocument = client::XmlDocumentById(pcID);
  if (pkDocument == nullptr || pkDocument->RootElement() == nullptr) return true;
  // The original may carry a NAME of its own, so the name from before is put back afterwards, even
  // when the read failed.
  const NiFixedString kName = GetName();
  const bool bRead = ParseDefinition(pkDocument->RootElement(), pvArgument, kVisited);
  SetName(kName);
  return bRead;
}

void QdActor::ParsePilotPath(const TiXmlElement& kElement) {
  // A pilot that is already there wins and the path is not loaded. The exits below are just as
  // quiet: a bad file or a root other than PILOT leaves the actor without a new pilot.
  if (GetQdPilot() != nullptr || kElement.GetText() == nullptr) return;
  TiXmlDocument kDocument;
  if (!client::LoadXmlFile(kDocument, kElement.GetText()) || kDocument.RootElement() == nullptr) return;
  if (!Is(kDocument.RootElement()->Value(), "PILOT")) return;
  auto pkPilot = std::make_unique<QdPilot>();
  pkPilot->ParseXml(kDocument.RootElement());
  pkPilot->SetWorldObject(this);
  // The actor owns the pilot through this member, and SetPilot gets a plain pointer. That pointer
  // is taken from the member because pkPilot is empty after the move.
  m_pkOwnPilot = std::move(pkPilot);
  SetPilot(m_pkOwnPilot.get());
}

bool QdActor::ParseWorldObject(const TiXmlElement& kElement, void* pvArgument) {
  // The base reads the element alone, without the actor's later children.
  std::unique_ptr<TiXmlNode> pkAlone(kElement.Clone());
  auto* pkBase = new QdIWorldObjectBase;
  const bool bRead = pkBase->ParseXml(pkAlone.get(), this, false);
  // The base is handed this actor while it reads. If it has become the actor's base it must live
  // on; otherwise nobody holds it and it is freed here.
  if (GetWorldObjectBase() != pkBase) delete pkBase;
  if (!bRead || !BindEventCallback()) return false;
  // A caller that passes an argument must point it at an int32_t holding the object kind; null
  // leaves the kind as it was.
  if (pvArgument != nullptr) SetObjectKind(*static_cast<const int32_t*>(pvArgument));
  ReadDefaultEquipment(kElement);
  return true;
}

// Looks at direct children of WORLDOBJECT only. A faulty entry is passed over and does not fail
// the definition.
void QdActor::ReadDefaultEquipment(const TiXmlElement& kWorldObject) {
  for (const TiXmlElement* pkChild = kWorldObject.FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (Is(pkChild->Value(), "EQUIP_ITEM")) {
      const int32_t iPosition = SafeAtoi(pkChild->Attribute("EQUIP_POS"));
      const int32_t iItemNo = SafeAtoi(pkChild->Attribute("ITEM_NO"));
      if (iPosition == 0 || iItemNo == 0) continue;
      // Only positions 1 to 31 have a limit bit.
      if (iPosition < 0 || iPosition > 31) {
        client::XmlError("QdActor::ParseXml", pkChild, "EQUIP_POS %d out of range", iPosition);
        continue;
      }
      // Position 3 becomes bit value 8. The shift is done on an unsigned 1 because position 31
      // uses the top bit.
      AddToDefaultItem(static_cast<int32_t>(1u << iPosition), iItemNo, nullptr);
    } else if (Is(pkChild->Value(), "ATTACH")) {
      const int32_t iSlot = SafeAtoi(pkChild->Attribute("SLOT"));
      if (iSlot != 0 && pkChild->Attribute("EFFECT") != nullptr && pkChild->Attribute("TO") != nullptr) {
        // Only the slot number is listed, under key -1, and only when the entry names both an
        // effect and a node.
        m_kEffectMap[-1].push_back(iSlot);
      }
    }
  }
}

bool QdActor::BindEventCallback() {
  const QdIWorldObjectBase* pkBase = GetWorldObjectBase();
  // No base or no event script means there is nothing to bind, which counts as success. A script
  // without a manager is an error and fails the whole definition.
  if (pkBase == nullptr || pkBase->GetEventScript().empty()) return true;
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    client::AssertLine("QdActor::ParseXml", __LINE__,
                       "ActorCallbackObject : ActorManager must be initialized prior to Callback Object!");
    return false;
  }
  m_pkActorCallback = std::make_unique<ActorCallbackObject>(this, MB(pkBase->GetEventScript()));
  // The manager gets a plain pointer while the actor keeps ownership, so the callback object has
  // to live as long as the manager may call it.
  pkManager->SetCallbackObject(m_pkActorCallback.get());
  return true;
}

bool QdActor::SetUpAfterDefinition() {
  NiActorManager* pkManager = GetActorManager();
  // A definition that has not produced an actor manager by now fails as a whole.
  if (pkManager == nullptr) return false;
  StartAnimationsAtZero(*pkManager, "QdActor::ParseXml");
  if (NiAVObject* pkRoot = pkManager->GetNIFRoot()) pkRoot->SetAppCulled(true);
  // The qualified name calls the base version directly, even where QdActor overrides it. Together
  // with the culled root, this leaves the actor hidden at the end of the set-up.
  QdIWorldObject::SetHide(true);
  ChangeTexture(this);
  if (!m_kNpcMark.bOn) return true;
  WorldObjectSeams& kSeams = worldobject::Seams();
  // A missing effect hook or a failed effect gives null; the actor is then set up without a mark
  // and the read still succeeds.
  NiPointer<NiAVObject> spMark = kSeams.makeEffect ? kSeams.makeEffect(m_kNpcMark.kName, EffectOptions::Scaled(GetEffectScale())) : nullptr;
  if (spMark != nullptr && !QdIWorldObject::AttachTo(kNpcMarkSlot, m_kNpcMark.kAttachTo.c_str(), spMark)) {
    // An effect that found no place on the actor is released here instead of being left over.
    ReleaseAttached(spMark, true);
  }
  return true;
}

// Gives null for a kind without an entry. The pointer leads into the stored string, so it must not
// be kept across a change of that name.
const char* QdActor::GetReservedActionName(int32_t iKind) const {
  const auto kFound = m_kReservedActionNames.find(iKind);
  return kFound != m_kReservedActionNames.end() ? kFound->second.c_str() : nullptr;
}
