// Reading an ITEM file: the effect elements, the wearer's gender section,
// its class section and the model elements.
#include <tinyxml.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "client/actor/QdAMPool2.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdNifMan.h"
#include "engine/animation/NiActorManager.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"

namespace {

// Fills a model from its ITEM element in a fixed order: root attributes, leading effect elements,
// one gender section, then the model elements of the class section or of the gender section
// itself. The gender, class and path must be set before parsing, which LoadFromFile does, because
// they choose the sections and guard against endless loading. The item definition is stored first,
// since an additional model named in the attributes is loaded in the middle of the parse with the
// same definition. A missing gender section fails the load, while an unknown model element ends
// the reading and keeps what was read before it.
constexpr int kItemErrorChannel = 8;
constexpr int kItemDebugChannel = 9;

// A missing attribute becomes an empty text, which the number helpers turn into 0, so callers need
// no null check. Where a default must survive, the parsers test Attribute themselves.
const char* ItemAttrText(const TiXmlElement& kElement, const char* pcName) {
  const char* pcValue = kElement.Attribute(pcName);
  return pcValue != nullptr ? pcValue : "";
}

int32_t ItemAttrInt(const char* pcValue) { return static_cast<int32_t>(std::atoi(pcValue)); }
float ItemAttrFloat(const char* pcValue) { return static_cast<float>(std::atof(pcValue)); }

// Wearer genders outside the four constants, such as 3, get a name meant to match no section.
// FindGenderSection can still settle on COMMON for them when the definition's gender is 3.
const char* GenderSectionName(int32_t iGender) {
  switch (iGender) {
    case QdItemEx::GENDER_FEMALE:
      return "FEMALE";
    case QdItemEx::GENDER_MALE:
      return "MALE";
    case QdItemEx::GENDER_COMMON:
      return "COMMON";
    case QdItemEx::GENDER_PET:
      return "PET";
    default:
      return "UNKNOWN";
  }
}

// Class 0 and other unlisted numbers fall to THIEF, so models loaded without a class read that
// section where the file has one.
const char* ClassSectionName(int32_t iClass) {
  switch (iClass) {
    case 1:
      return "FIGHTER";
    case 2:
      return "MAGICIAN";
    case 3:
      return "ARCHER";
    case 51:
      return "DR_SUMMONER";
    case 52:
      return "DR_TWINS";
    default:
      return "THIEF";
  }
}

// The result is the place in the table plus one: "LEFT_FOREARM" at index 2 gives 3. Odd numbers
// are left and even ones right, which EnchantEffectName relies on for 1 to 4, so the order must
// not change. An unknown word keeps the value passed in.
int32_t WeaponAttachPosOf(const char* pcValue, int32_t iKept) {
  static const char* const kNames[] = {"LEFT", "RIGHT", "LEFT_FOREARM", "RIGHT_FOREARM", "LEFT2", "RIGHT2"};
  for (int32_t i = 0; i < 6; ++i) {
    if (std::strcmp(pcValue, kNames[i]) == 0) return i + 1;
  }
  return iKept;
}

bool IsEffectElement(const char* pcName) {
  return std::strcmp(pcName, "ATTACK_EFFECT") == 0 || std::strcmp(pcName, "POT_PARTICLE") == 0 ||
         std::strcmp(pcName, "DAMAGE_EFFECT") == 0;
}

void ReportUnknownAttribute(const char* pcName) {
  QdError("QdItemEx::ParseXml", "QdItemEx : Unknown attribute - %s", pcName);
}

}  // namespace

// The argument is cast unchecked and so must be a CItemDef or null. Without one, the equip limit
// and the definition's gender and number keep their earlier values, which are 0 in a new item. The
// pointer is kept for later use, so the definition has to outlive the model.
bool QdItemEx::ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool) {
  const auto* pkDef = static_cast<const CItemDef*>(pvArgument);
  if (pkDef != nullptr) {
    m_pkItemDef = pkDef;
    m_iEquipLimit = pkDef->GetAbil(5002);
    m_iDefGender = pkDef->GetAbil(5005);
    m_iDefItemNo = pkDef->GetItemNo();
  }
  const TiXmlElement* pkRoot = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  if (pkRoot == nullptr || std::strcmp(pkRoot->Value(), "ITEM") != 0) {
    const TiXmlDocument* pkDocument = pkNode != nullptr ? pkNode->GetDocument() : nullptr;
    QdError("QdItemEx::ParseXml", "%s xml has no ITEM Attribute!", pkDocument != nullptr ? pkDocument->Value() : "");
    return false;
  }
  return ParseItem(*pkRoot);
}

bool QdItemEx::ParseItem(const TiXmlElement& kRoot) {
  ParseAttributes(kRoot);
  const TiXmlElement* pkFirst = ParseEffectElements(kRoot.FirstChildElement());
  // A file without further elements is logged here but fails below, where the search from null
  // finds no section.
  if (pkFirst == nullptr) NiLogger(kItemErrorChannel, "[ASSERT](%s-%d) pkFirstElement\n", "QdItemEx::ParseXml", __LINE__);
  const TiXmlElement* pkGender = FindGenderSection(pkFirst);
  if (pkGender == nullptr) {
    if (m_iUserGender < 0 || m_iUserGender > 2) {
      NiLogger(kItemErrorChannel, "[ASSERT](%s-%d) m_iUserGender >= 0 && m_iUserGender <= 2\n", "QdItemEx::ParseXml",
               __LINE__);
    }
    NiLogger(kItemErrorChannel, "[QdItemEx] Doesn't fit Item Gender(%d) (Item No : %d)\n", m_iUserGender,
             m_iDefItemNo);
    return false;
  }
  ParseModelElements(*pkGender);
  return FinishLoad();
}

// Attributes are handled in file order, and an unknown one is reported without stopping the parse.
void QdItemEx::ParseAttributes(const TiXmlElement& kRoot) {
  for (const TiXmlAttribute* pkAttr = kRoot.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const char* pcName = pkAttr->Name();
    const char* pcValue = pkAttr->Value();
    if (std::strcmp(pcName, "NAME") == 0) {
      SetID(pcValue);
    } else if (std::strcmp(pcName, "FILTER") == 0) {
      m_iFilter = ItemAttrInt(pcValue);
    } else if (std::strcmp(pcName, "WEAPON") == 0) {
      // The attribute's presence makes the item a weapon, even when its type reads as 0.
      m_bIsWeapon = true;
      m_iWeaponType = ItemAttrInt(pcValue);
    } else if (std::strcmp(pcName, "ANIM_FOLDER_NUM") == 0) {
      // Keeps the low eight bits, so 300 would become 44.
      m_byAnimFolderNum = static_cast<uint8_t>(ItemAttrInt(pcValue));
    } else if (std::strcmp(pcName, "WEAPON_ATTACH_POS") == 0) {
      m_iWeaponAttachPos = WeaponAttachPosOf(pcValue, m_iWeaponAttachPos);
    } else if (std::strcmp(pcName, "ADDITIANL_ITEM") == 0) {
      ParseAdditionalItem(pcValue);
    } else if (std::strcmp(pcName, "ATTACH_TO") == 0) {
      m_kAttachNodeName = pcValue;
    } else {
      ReportUnknownAttribute(pcName);
    }
  }
}

// A file naming itself as its additional model, or a chain coming back to
// one being loaded, would load without end: the paths this thread is
// loading are kept.
namespace {

// One set per thread, so two threads may load the same file at once without taking each other for
// a loop.
std::set<std::string>& PathsBeingLoaded() {
  thread_local std::set<std::string> kPaths;
  return kPaths;
}

}  // namespace

void QdItemEx::ParseAdditionalItem(const char* pcPath) {
  std::set<std::string>& kLoading = PathsBeingLoaded();
  // True just for the call that added the path, and that call alone removes it. If A names B and B
  // names A, loading A records A, loading B records B, and B then finds A in the set and makes no
  // model. B's path is removed first, then A's.
  const bool bOwnPath = kLoading.insert(m_kXmlPath).second;
  if (kLoading.count(pcPath) != 0) {
    NiLogger(8, "[QdItemEx] ADDITIANL_ITEM %s comes back to a model being loaded: none made\n", pcPath);
  } else {
    LoadAdditionalItem(pcPath);
  }
  if (bOwnPath) kLoading.erase(m_kXmlPath);
}

// The caller owns the returned model. Gender, class and path go in before the loader runs, because
// ParseXml reads them during CreateObjectFromFile.
QdItemEx* QdItemEx::LoadFromFile(const std::string& kPath, const CItemDef* pkDef, int32_t iGender, int32_t iClass) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  auto* pkItem = new QdItemEx;
  pkItem->SetGender(iGender);
  pkItem->SetClass(iClass);
  pkItem->SetXmlPath(kPath);
  if (pkLoader != nullptr &&
      pkLoader->CreateObjectFromFile(kPath.c_str(), const_cast<CItemDef*>(pkDef), pkItem) != nullptr) {
    return pkItem;
  }
  // The loader never deletes an object it was handed.
  delete pkItem;
  return nullptr;
}

void QdItemEx::LoadAdditionalItem(const char* pcPath) {
  // Uses the definition's gender, not the wearer's. A definition gender of 3 still works: no
  // section has that number's name, but the new model gets the same definition and so accepts
  // COMMON. With no definition the gender is 0, which is COMMON as well.
  QdItemEx* pkAdditional = LoadFromFile(pcPath, m_pkItemDef, m_iDefGender, 0);
  if (pkAdditional == nullptr) return;
  // Deleted after the new load has succeeded, so a failing file leaves the earlier additional
  // model in place.
  delete m_pkAdditionalItem;
  m_pkAdditionalItem = pkAdditional;
}

// Effect elements count only in an unbroken run at the start. The first other element ends the run
// and is where the gender search begins, so an effect element after it is passed over.
const TiXmlElement* QdItemEx::ParseEffectElements(const TiXmlElement* pkFirst) {
  const TiXmlElement* pkElement = pkFirst;
  for (; pkElement != nullptr && IsEffectElement(pkElement->Value()); pkElement = pkElement->NextSiblingElement()) {
    const char* pcName = pkElement->Value();
    if (std::strcmp(pcName, "ATTACK_EFFECT") == 0) {
      ParseAttackEffect(*pkElement);
    } else if (std::strcmp(pcName, "POT_PARTICLE") == 0) {
      ParsePOTParticle(*pkElement);
    } else {
      // Either name may be missing, and the member then keeps its default effect.
      if (const char* pcNormal = pkElement->Attribute("NORMAL")) m_kNormalDamageEffect = pcNormal;
      if (const char* pcCritical = pkElement->Attribute("CRITICAL")) m_kCriticalDamageEffect = pcCritical;
    }
  }
  return pkElement;
}

void QdItemEx::ParseAttackEffect(const TiXmlElement& kElement) {
  stAttackEffectInfo kInfo;
  kInfo.kActionID = ItemAttrText(kElement, "ACTION_ID");
  if (const char* pcTo = kElement.Attribute("TO")) kInfo.kNodeName = pcTo;
  kInfo.kEffectName = ItemAttrText(kElement, "EFFECT");
  if (const char* pcScale = kElement.Attribute("SCALE")) kInfo.fScale = ItemAttrFloat(pcScale);
  // A scale that is no number reads as 0 and drops the entry here, while a missing SCALE keeps the
  // record's default.
  if (kInfo.kEffectName.empty() || kInfo.fScale <= 0.0f) {
    NiLogger(kItemDebugChannel, "[QdItemEx::ParseXml] Can't Parse ATTACK_EFFECT %s\n", GetID().c_str());
    return;
  }
  // The first entry for an action wins, as insert does not replace one that is there.
  m_kAttackEffects.insert({kInfo.kActionID, kInfo});
}

void QdItemEx::ParsePOTParticle(const TiXmlElement& kElement) {
  if (const char* pcID = kElement.Attribute("ID")) m_kPOTParticle.kParticleID = pcID;
  if (const char* pcNode = kElement.Attribute("NODE")) m_kPOTParticle.kNodeName = pcNode;
  if (const char* pcKey = kElement.Attribute("EVENT_KEY")) m_kPOTParticle.kEventKey = pcKey;
  if (const char* pcPot = kElement.Attribute("POT")) m_kPOTParticle.iPOT = ItemAttrInt(pcPot);
  if (const char* pcScale = kElement.Attribute("SCALE")) m_kPOTParticle.fScale = ItemAttrFloat(pcScale);
  if (const char* pcDetach = kElement.Attribute("DETACHE_WHEN_ACTION_END")) {
    // The comparison is exact, so "true" in small letters counts as false.
    m_kPOTParticle.bDetachWhenActionEnd = std::strcmp(pcDetach, "TRUE") == 0;
  }
}

const TiXmlElement* QdItemEx::FindGenderSection(const TiXmlElement* pkFrom) const {
  const char* pcWanted = GenderSectionName(m_iUserGender);
  for (const TiXmlElement* pkElement = pkFrom; pkElement != nullptr; pkElement = pkElement->NextSiblingElement()) {
    if (std::strcmp(pkElement->Value(), pcWanted) == 0) return pkElement;
    // With definition gender 3 the first match in file order is taken. For a male wearer, a COMMON
    // section standing before MALE is returned and MALE is not reached.
    if (m_iDefGender == 3 && std::strcmp(pkElement->Value(), "COMMON") == 0) return pkElement;
  }
  return nullptr;
}

// Without a section for the class, the gender section's own children are read. If that section
// then holds FIGHTER while the wearer is class 3, FIGHTER is met as an unknown model element and
// reading ends there.
void QdItemEx::ParseModelElements(const TiXmlElement& kGender) {
  const TiXmlElement* pkClass = kGender.FirstChildElement(ClassSectionName(m_iClass));
  const TiXmlElement& kParent = pkClass != nullptr ? *pkClass : kGender;
  for (const TiXmlElement* pkElement = kParent.FirstChildElement(); pkElement != nullptr;
       pkElement = pkElement->NextSiblingElement()) {
    if (!ParseModelElement(*pkElement)) return;
  }
}

bool QdItemEx::ParseModelElement(const TiXmlElement& kElement) {
  const char* pcName = kElement.Value();
  const char* pcText = kElement.GetText();
  if (std::strcmp(pcName, "KFMPATH") == 0) {
    ParseKfm(pcText != nullptr ? pcText : "");
  } else if (std::strcmp(pcName, "MESH") == 0) {
    if (pcText != nullptr) m_kMeshPath = pcText;
    const TiXmlAttribute* pkFirst = kElement.FirstAttribute();
    // Looks at the first attribute alone, so TYPE has to stand first to be read; STATUSEFFECT and
    // HIDE_NODE_NAME treat their ID the same way.
    if (pkFirst != nullptr && std::strcmp(pkFirst->Name(), "TYPE") == 0) m_iMeshType = ItemAttrInt(pkFirst->Value());
  } else if (std::strcmp(pcName, "STATUSEFFECT") == 0) {
    const TiXmlAttribute* pkFirst = kElement.FirstAttribute();
    // The -1 stands for not yet added; RemoveStatusEffects puts the same value back.
    if (pkFirst != nullptr && std::strcmp(pkFirst->Name(), "ID") == 0) m_kStatusEffects.push_back({pkFirst->Value(), -1});
  } else if (std::strcmp(pcName, "PARTICLE") == 0) {
    ParseParticle(kElement);
  } else if (std::strcmp(pcName, "BOWSTRING_COLOR") == 0) {
    // The components are independent: one left out keeps its 1.0, so giving just R="0.5" yields
    // (0.5, 1, 1, 1).
    if (const char* pcR = kElement.Attribute("R")) m_kBowStringColor.r = ItemAttrFloat(pcR);
    if (const char* pcG = kElement.Attribute("G")) m_kBowStringColor.g = ItemAttrFloat(pcG);
    if (const char* pcB = kElement.Attribute("B")) m_kBowStringColor.b = ItemAttrFloat(pcB);
    if (const char* pcA = kElement.Attribute("A")) m_kBowStringColor.a = ItemAttrFloat(pcA);
  } else if (std::strcmp(pcName, "PROJECTILE") == 0) {
    for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      if (std::strcmp(pkAttr->Name(), "ID") == 0) {
        m_kProjectileID = pkAttr->Value();
      } else {
        ReportUnknownAttribute(pkAttr->Name());
      }
    }
  } else if (std::strcmp(pcName, "CUSTOM_ANI_ID_CHANGE_SETTING") == 0) {
    ParseAniChange(kElement);
  } else if (std::strcmp(pcName, "TEXTURE") == 0) {
    ParseTexture(kElement);
  } else if (std::strcmp(pcName, "TRAIL") == 0) {
    ParseTrail(kElement);
  } else if (std::strcmp(pcName, "HIDE_NODE_NAME") == 0) {
    const TiXmlAttribute* pkFirst = kElement.FirstAttribute();
    if (pkFirst != nullptr && std::strcmp(pkFirst->Name(), "ID") == 0) ParseHideNodeNames(pkFirst->Value());
  } else {
    ReportUnknownTag(pcName);
    return false;
  }
  return true;
}

// A failed load is reported but does not end the parse. The model then has no actor manager, and
// ChangeModel gives up on it. The object kind is set either way.
void QdItemEx::ParseKfm(const char* pcPath) {
  m_spActorManager = QdAMPool2::Instance().LoadActorManager(pcPath, 10, false);
  if (m_spActorManager == nullptr) {
    QdError("QdItemEx::ParseXml", "can't load %s item's kfm %s", GetID().c_str(), pcPath);
  }
  SetObjectKind(10);
}

void QdItemEx::ParseParticle(const TiXmlElement& kElement) {
  stItemParticleInfo kInfo;
  kInfo.kEffectID = ItemAttrText(kElement, "ID");
  kInfo.kTargetNode = ItemAttrText(kElement, "TO");
  if (const char* pcScale = kElement.Attribute("SCALE")) kInfo.fScale = ItemAttrFloat(pcScale);
  float fX = 0.0f, fY = 0.0f, fZ = 0.0f, fAngle = 0.0f;
  if (const char* pcRotate = kElement.Attribute("ROTATE")) {
    // A short or malformed text may have filled some of the four numbers, so they are set back to
    // 0 together, which gives no rotation.
    if (std::sscanf(pcRotate, "%f, %f, %f, %f", &fX, &fY, &fZ, &fAngle) != 4) fX = fY = fZ = fAngle = 0.0f;
  }
  // Turns an axis and an angle in degrees into a quaternion, which uses half the angle. "0, 0, 1,
  // 90" gives a half angle of about 0.785 and the quaternion (0.707, 0, 0, 0.707). The axis is
  // used as written, so it should have length 1. Angle 0 gives (1, 0, 0, 0).
  const float fHalf = fAngle * 3.141592f / 180.0f * 0.5f;
  const float fSin = std::sin(fHalf);
  kInfo.kRotation = NiQuaternion(std::cos(fHalf), fX * fSin, fY * fSin, fZ * fSin);
  if (const char* pcLocate = kElement.Attribute("LOCATE")) {
    NiPoint3 kOffset(0.0f, 0.0f, 0.0f);
    // Read into a local first, so a text with fewer than three numbers leaves the record's default
    // offset whole.
    if (std::sscanf(pcLocate, "%f, %f, %f", &kOffset.x, &kOffset.y, &kOffset.z) == 3) kInfo.kOffset = kOffset;
  }
  m_kParticles.push_back(kInfo);
}

void QdItemEx::ParseAniChange(const TiXmlElement& kElement) {
  // Set by the element's presence, even when it lists no changes.
  m_kAniInfo.bUseMap = true;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "DEFAULT_ANI_ID") == 0) {
      m_kAniInfo.iDefault = ItemAttrInt(pkAttr->Value());
    } else {
      ReportUnknownAttribute(pkAttr->Name());
    }
  }
  for (const TiXmlElement* pkChange = kElement.FirstChildElement("ANI_ID_CHANGE"); pkChange != nullptr;
       pkChange = pkChange->NextSiblingElement("ANI_ID_CHANGE")) {
    const int32_t iSource = ItemAttrInt(ItemAttrText(*pkChange, "SRC_ID"));
    // The first change for a source number wins. A missing SRC_ID or NEW_ID reads as 0.
    m_kAniInfo.kMap.insert({iSource, ItemAttrInt(ItemAttrText(*pkChange, "NEW_ID"))});
  }
}

void QdItemEx::ParseTexture(const TiXmlElement& kElement) {
  const char* pcSource = nullptr;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "SRC") == 0) {
      pcSource = pkAttr->Value();
    } else {
      QdError("QdItemEx", "QdItemEx - Unknown tag : %s[%d]", pkAttr->Name(), m_iDefItemNo);
    }
  }
  const char* pcReplacement = kElement.GetText();
  // Both names are needed, so an element lacking SRC or text adds no pair.
  if (pcSource == nullptr || pcReplacement == nullptr) return;
  // Lower case on both sides makes the stored names independent of how the file writes them.
  TexturePair kPair{xmlvalue::ToLower(pcSource), xmlvalue::ToLower(pcReplacement), nullptr};
  kPair.spTexture = QdNifMan::Instance().GetTexture(kPair.kReplacement);
  m_kTexturePairs.push_back(std::move(kPair));
}

void QdItemEx::ParseTrail(const TiXmlElement& kElement) {
  // An empty TRAIL element thus turns the trail on with the record's default values.
  m_kTrail.bEnabled = true;
  for (const TiXmlElement* pkChild = kElement.FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    const char* pcName = pkChild->Value();
    const char* pcText = pkChild->GetText() != nullptr ? pkChild->GetText() : "";
    if (std::strcmp(pcName, "TEXTURE") == 0) {
      m_kTrail.kTexture = pcText;
    } else if (std::strcmp(pcName, "TOTAL_TIME") == 0) {
      m_kTrail.iTotalTime = ItemAttrInt(pcText);
    } else if (std::strcmp(pcName, "BRIGHT_TIME") == 0) {
      m_kTrail.iBrightTime = ItemAttrInt(pcText);
    } else if (std::strcmp(pcName, "EXTEND_LENGTH") == 0) {
      m_kTrail.fExtendLength = ItemAttrFloat(pcText);
    } else {
      ReportUnknownTag(pcName);
      // Ends the trail's own children only. ParseModelElement still returns true, so the elements
      // after TRAIL are read.
      return;
    }
  }
}

// Appends, so several HIDE_NODE_NAME elements add up. SetHideNodes later passes the collected
// names to the wearer one by one.
void QdItemEx::ParseHideNodeNames(const char* pcValue) {
  const std::vector<std::string> kNames = xmlvalue::SplitPieces(pcValue, "/");
  m_kHideNodeNames.insert(m_kHideNodeNames.end(), kNames.begin(), kNames.end());
}

// The number in brackets is the definition's item number, or 0 when the model was parsed without a
// definition.
void QdItemEx::ReportUnknownTag(const char* pcName) const {
  QdError("QdItemEx", "QdItemEx - Unknown tag : %s[%d]", pcName, m_iDefItemNo);
}
