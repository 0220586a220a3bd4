/*
 * Fills a status effect from its XML description. ParseXml walks a chain of sibling nodes and
 * ParseElement sends each element to the reader for its tag; container tags call ParseXml again
 * for their children, so all levels write into the same object. An ITEM is read attribute by
 * attribute in file order, with an ItemScratch carrying what belongs to that item alone, and its
 * TYPE has to come before the attributes that depend on it. In the keyed tables the first entry
 * for a key stays, while plain fields take the last value read.
 */
#include "client/world/effects/QdStatusEffect.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"

namespace {

const char* const kStatusEffectParse = "QdStatusEffect::ParseXml";

int g_iNextParticleSerial = 0;

struct ItemWord {
  const char* pcWord;
  uint32_t uiFlag;
};

// Links each TYPE word of an ITEM to its flag. The flags of all items are combined in one mask, so
// the order of the rows has no meaning, but a word must be listed here to be accepted by
// SetItemType.
const ItemWord kItemWords[] = {
    {"COLOR", IT_COLOR},
    {"ALPHA", IT_ALPHA},
    {"HEAD_SIZE", IT_HEAD_SIZE},
    {"PARTICLE", IT_PARTICLE},
    {"INVISIBLE", IT_INVISIBLE},
    {"HIDE_PARTS", IT_HIDE_PARTS},
    {"TRANSFORM", IT_TRANSFORM},
    {"FREEZED", IT_FREEZED},
    {"ONLY_MOVE_ACTION", IT_ONLY_MOVE_ACTION},
    {"SKILL_TEXT", IT_SKILL_TEXT},
    {"ONLY_DEFAULT_ATTACK", IT_ONLY_DEFAULT_ATTACK},
    {"CHANGE_DEFAULT_ATTACK", IT_CHANGE_DEFAULT_ATTACK},
    {"HIDE", IT_HIDE},
    {"STUN", IT_STUN},
    {"PLAY_SOUND", IT_PLAY_SOUND},
    {"INPUT_SLOT", IT_INPUT_SLOT},
    {"DETACH_ACTION", IT_DETACH_ACTION},
    {"START_ACTION", IT_START_ACTION},
    {"INVINCIBLE", IT_INVINCIBLE},
    {"BODY_SIZE", IT_BODY_SIZE},
    {"DARK_SIGHT", IT_DARK_SIGHT},
    {"TEXTURE_CHANGE", IT_TEXTURE_CHANGE},
    {"DETACH_PARTICLE", IT_DETACH_PARTICLE},
    {"SHOW_WORLD_FOCUS_FILTER", IT_SHOW_WORLD_FOCUS_FILTER},
    {"INPUTDIR_REVERSE", IT_INPUTDIR_REVERSE},
    {"EQUIP_ITEM", IT_EQUIP_ITEM},
    {"WHITE_OUT", IT_WHITE_OUT},
    {"NOT_ACTION_SHIFT", IT_NOT_ACTION_SHIFT},
    {"HIDE_SHADOW", IT_HIDE_SHADOW},
    {"EVENT_SCRIPT", IT_EVENT_SCRIPT},
    {"HIDE_NODE", IT_HIDE_NODE},
    {"CHANGE_ACTION", IT_CHANGE_ACTION},
};

// Stat words give kind 0, avoidance words kind 1; the index is the place in
// its list.
const char* const kStatWords[] = {"POWER", "DEF",   "MDEF",     "ATK",  "MATK",  "MOVE",
                                  "MAXHP", "MAXMP", "CRITICAL", "FLEE", "ACCURY"};
const char* const kAvoidWords[] = {"MISS", "DODGE", "BLOCK"};

// Tags, attribute names and words are all compared through here, without regard to case.
bool Is(const char* pcName, const char* pcExpected) { return xmlvalue::SameNoCase(pcName, pcExpected); }

int32_t ToInt(const char* pcValue) {
  int iValue = 0;
  xmlvalue::ScanInts(pcValue, &iValue, 1);
  return iValue;
}

bool ToBool(const char* pcValue) { return Is(pcValue, "TRUE"); }

NiPoint3 ToPoint(const char* pcValue) {
  float afValues[3] = {0.0f, 0.0f, 0.0f};
  xmlvalue::ScanFloats(pcValue, afValues, 3);
  return NiPoint3(afValues[0], afValues[1], afValues[2]);
}

// Relies on emplace leaving an existing entry alone: after redirections 3 = "a" and 3 = "b", 3
// still gives "a". Assigning through the index operator would make the last one win.
template <class Map, class Key, class Value>
void KeepFirst(Map& kMap, const Key& kKey, const Value& kValue) {
  kMap.emplace(kKey, kValue);
}

}  // namespace

// Takes the next number from a counter shared by all effects, starting at 0, so particles from
// different descriptions do not get the same one here.
SStatusEffectParticle::SStatusEffectParticle() : iSerial(g_iNextParticleSerial++) {}

// Lives while one ITEM is read. The pointers refer to the entry that the item's TYPE has just
// added to a list and stay null for other types; -1 and empty strings mean that the attribute was
// not given.
struct QdStatusEffect::ItemScratch {
  SStatusEffectParticle* pkParticle = nullptr;
  SStatusEffectSkillText* pkSkillText = nullptr;
  int32_t iInputID = -1;
  bool bInputEnable = true;
  int32_t iEquipPos = -1;
  int32_t iEquipItem = -1;
  std::string kChangeFrom;
  std::string kChangeTo;
};

// Takes the given node and the siblings after it; a null node is an empty chain. Comments and text
// are skipped because they are not elements. The result is true even after bad input, which is
// only reported, so callers cannot use it to detect errors.
bool QdStatusEffect::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    if (const TiXmlElement* pkElement = pkNode->ToElement()) {
      ParseElement(*pkElement);
      // Runs after each element, nested ones included, so the defaults may be in place before a
      // later ITEM is read. That ITEM can still set its own times, since reading does not check
      // the old value.
      DefaultTransitionTimes();
    }
  }
  return true;
}

void QdStatusEffect::ParseElement(const TiXmlElement& kElement) {
  const char* pcName = kElement.Value();
  if (Is(pcName, "STATUS_EFFECT")) {
    ParseStatusEffect(kElement);
  } else if (Is(pcName, "REDIRECTION_BY_EFFECTVALUE")) {
    // The container has no data of its own; its children come back through ParseElement as
    // REDIRECTION elements.
    ParseXml(kElement.FirstChild());
  } else if (Is(pcName, "REDIRECTION")) {
    ParseRedirection(kElement);
  } else if (Is(pcName, "ABIL")) {
    ParseAbil(kElement);
  } else if (Is(pcName, "PARAM")) {
    ParseParam(kElement);
  } else if (Is(pcName, "ITEM")) {
    ParseItem(kElement);
  } else {
    client::XmlError(kStatusEffectParse, &kElement, "XmlParse: Incoreect Tag '%s'", pcName);
  }
}

void QdStatusEffect::ParseStatusEffect(const TiXmlElement& kElement) {
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (Is(pkAttr->Name(), "TYPE")) {
      m_kType = pkAttr->Value();
    } else if (Is(pkAttr->Name(), "HIDE_ENABLE")) {
      m_iHideEnable = ToInt(pkAttr->Value());
    } else if (Is(pkAttr->Name(), "ONLY_CASTER")) {
      m_bOnlyCaster = ToInt(pkAttr->Value()) != 0;
    }
  }
  // The children are read after the attributes and add to this same object.
  ParseXml(kElement.FirstChild());
}

void QdStatusEffect::ParseRedirection(const TiXmlElement& kElement) {
  int32_t iValue = 0;
  std::string kID;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (Is(pkAttr->Name(), "VALUE")) {
      iValue = ToInt(pkAttr->Value());
    } else if (Is(pkAttr->Name(), "XML_ID")) {
      kID = pkAttr->Value();
    }
  }
  // Stored even if an attribute is missing: without VALUE the key is 0, and without XML_ID the
  // text is empty.
  KeepFirst(m_kRedirections, iValue, kID);
}

void QdStatusEffect::ParseAbil(const TiXmlElement& kElement) {
  int32_t iType = 0;
  int32_t iValue = 0;
  // Zero means "not read yet" for both numbers, and the loop ends as soon as both are set.
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr && (iType == 0 || iValue == 0);
       pkAttr = pkAttr->Next()) {
    if (Is(pkAttr->Name(), "TYPE")) {
      iType = ToInt(pkAttr->Value());
    } else if (Is(pkAttr->Name(), "VALUE")) {
      iValue = ToInt(pkAttr->Value());
    }
  }
  // A pair with a value of 0 is left out, which GetAbil reports as 0 just the same. The type is
  // cut to 16 bits, so 65537 would be stored as 1.
  if (iType != 0 && iValue != 0) KeepFirst(m_kAbils, static_cast<uint16_t>(iType), iValue);
}

void QdStatusEffect::ParseParam(const TiXmlElement& kElement) {
  std::string kKey;
  std::string kValue;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (Is(pkAttr->Name(), "KEY")) {
      kKey = pkAttr->Value();
    } else if (Is(pkAttr->Name(), "VALUE")) {
      kValue = pkAttr->Value();
    }
  }
  // A parameter needs both a key and a value; an empty one on either side drops the pair without a
  // message.
  if (!kKey.empty() && !kValue.empty()) KeepFirst(m_kParams, kKey, kValue);
}

void QdStatusEffect::ParseItem(const TiXmlElement& kElement) {
  ItemScratch kItem;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    // A refused attribute ends the reading of this item, but what came before it is kept and
    // StoreItem still runs.
    if (!ParseItemAttribute(kElement, pkAttr->Name(), pkAttr->Value(), kItem)) break;
  }
  StoreItem(kItem);
}

// Stores the values that are made up of two attributes. This waits until the whole item has been
// read because either half may come first: EQUIP_POS 3 alone leaves the item at -1, and nothing is
// stored.
void QdStatusEffect::StoreItem(const ItemScratch& kItem) {
  if (kItem.iInputID != -1) m_kInputSlots.push_back({kItem.iInputID, kItem.bInputEnable});
  if (kItem.iEquipPos >= 0 && kItem.iEquipItem >= 0) KeepFirst(m_kEquipItems, kItem.iEquipPos, kItem.iEquipItem);
  if (!kItem.kChangeFrom.empty() && !kItem.kChangeTo.empty()) {
    KeepFirst(m_kChangeActions, kItem.kChangeFrom, kItem.kChangeTo);
  }
}

// Sets the flag for a TYPE word and, for particles and skill texts, adds a new list entry for the
// following attributes to fill. An unknown word shows a message and sets nothing.
void QdStatusEffect::SetItemType(const char* pcWord, ItemScratch& kItem) {
  for (const ItemWord& kWord : kItemWords) {
    if (!Is(pcWord, kWord.pcWord)) continue;
    m_uiItemFlags |= kWord.uiFlag;
    if (kWord.uiFlag == IT_PARTICLE || kWord.uiFlag == IT_DETACH_PARTICLE) {
      ParticleList& kList = kWord.uiFlag == IT_PARTICLE ? m_kParticles : m_kDetachParticles;
      kList.emplace_back();
      // Points at the newest entry. A second particle TYPE in the same item moves the pointer on,
      // so later attributes go to the second particle.
      kItem.pkParticle = &kList.back();
    } else if (kWord.uiFlag == IT_SKILL_TEXT) {
      m_kSkillTexts.emplace_back();
      kItem.pkSkillText = &m_kSkillTexts.back();
    }
    return;
  }
  client::MessageBox(pcWord, "Unknown Status Effect Item Type");
}

// Handles one attribute; false tells ParseItem to stop reading the item. Most values go straight
// into the effect, so a later item overwrites them, while list values are added and paired values
// wait in the scratch.
bool QdStatusEffect::ParseItemAttribute(const TiXmlElement& kElement, const char* pcName, const char* pcValue,
                                        ItemScratch& kItem) {
  auto ReadFloat = [&](float& fField) { xmlvalue::TakeFinite(kStatusEffectParse, kElement, pcName, pcValue, fField); };
  if (Is(pcName, "TYPE")) {
    SetItemType(pcValue, kItem);
  } else if (Is(pcName, "INPUT_ID")) {
    kItem.iInputID = ToInt(pcValue);
  } else if (Is(pcName, "INPUT_ENABLE")) {
    kItem.bInputEnable = ToBool(pcValue);
  } else if (Is(pcName, "NEW_DEFAULT_ATTACK")) {
    m_kNewDefaultAttack = pcValue;
  } else if (Is(pcName, "ORIGINAL_DEFAULT_ATTACK")) {
    m_kOriginalDefaultAttack = pcValue;
  } else if (Is(pcName, "TRANSFORM_ID")) {
    m_kTransformID = pcValue;
  } else if (Is(pcName, "TRANSFORM_ID_FOR_MALE")) {
    m_kTransformIDForMale = pcValue;
  } else if (Is(pcName, "TRANSFORM_ID_FOR_FEMALE")) {
    m_kTransformIDForFemale = pcValue;
  } else if (Is(pcName, "TRANSFORM_NEXT_ACTION")) {
    m_kTransformNextAction = pcValue;
  } else if (Is(pcName, "TRANSFORM_NAMENO")) {
    m_iTransformNameNo = ToInt(pcValue);
  } else if (Is(pcName, "HIDE_PARTS_POS")) {
    m_kHidePartsPos.push_back(ToInt(pcValue));
  } else if (Is(pcName, "HEAD_SIZE")) {
    ReadFloat(m_fHeadSize);
  } else if (Is(pcName, "BODY_SIZE")) {
    ReadFloat(m_fBodySize);
  } else if (Is(pcName, "BODY_CHANGE_TIME")) {
    ReadFloat(m_fBodyChangeTime);
  } else if (Is(pcName, "A") || Is(pcName, "ALPHA_START_A")) {
    ReadFloat(m_kDiffuse.a);
  } else if (Is(pcName, "ALPHA_END_A")) {
    ReadFloat(m_fEndAlpha);
  } else if (Is(pcName, "ALPHA_START_TRANSITIONTIME")) {
    ReadFloat(m_fAlphaStartTransitionTime);
  } else if (Is(pcName, "ALPHA_END_TRANSITIONTIME")) {
    ReadFloat(m_fAlphaEndTransitionTime);
  } else if (Is(pcName, "DIFFUSE")) {
    // Only red, green and blue are written. The alpha of the same colour comes from A or
    // ALPHA_START_A, so these attributes may stand in either order.
    const NiPoint3 kRGB = ToPoint(pcValue);
    m_kDiffuse.r = kRGB.x;
    m_kDiffuse.g = kRGB.y;
    m_kDiffuse.b = kRGB.z;
  } else if (Is(pcName, "SPECULAR")) {
    const NiPoint3 kRGB = ToPoint(pcValue);
    m_kSpecular = NiColor(kRGB.x, kRGB.y, kRGB.z);
  } else if (Is(pcName, "COLOR_TRANSIT_SPEED")) {
    ReadFloat(m_fColorTransitSpeed);
  } else if (Is(pcName, "COLOR_TRANSIT_TIME")) {
    ReadFloat(m_fColorTransitTime);
  } else if (ParseParticleAttribute(kElement, pcName, pcValue, kItem) ||
             ParseSkillTextAttribute(pcName, pcValue, kItem)) {
  } else if (Is(pcName, "SOUND_ID")) {
    m_kSoundID = pcValue;
  } else if (Is(pcName, "LOOP_COUNT")) {
    m_iLoopCount = ToInt(pcValue);
  } else if (Is(pcName, "DETACH_ACTION_ID")) {
    // The id counts only if the matching item type is already known. Written before the TYPE of
    // the first such item, it is dropped without a message; the same goes for the other action
    // attributes below.
    if (HasItem(IT_DETACH_ACTION)) m_kDetachActionID = pcValue;
  } else if (Is(pcName, "START_ACTION_ID")) {
    if (HasItem(IT_START_ACTION)) m_kStartActionID = pcValue;
  } else if (Is(pcName, "CHANGE_ACTION_FROM")) {
    if (HasItem(IT_CHANGE_ACTION)) kItem.kChangeFrom = pcValue;
  } else if (Is(pcName, "CHANGE_ACTION_TO")) {
    if (HasItem(IT_CHANGE_ACTION)) kItem.kChangeTo = pcValue;
  } else if (Is(pcName, "START_ACTION_SHOW_OPTION")) {
    m_byStartActionShowOption = static_cast<uint8_t>(ToInt(pcValue));
  } else if (Is(pcName, "PARAM_INDEX")) {
    m_iParamIndex = ToInt(pcValue);
  } else if (Is(pcName, "SET_EFFECT_ID")) {
    m_iSetEffectID = ToInt(pcValue);
  } else if (Is(pcName, "PARAM_VALUE")) {
    m_kParamValue = pcValue;
  } else if (Is(pcName, "ORIGIN_TEXTURE")) {
    m_kOriginTextures.push_back(pcValue);
  } else if (Is(pcName, "CHANGED_TEXTURE")) {
    // Origin and changed textures belong together by their place in the two lists, so each changed
    // texture needs an origin read before it. With one of each stored, another changed texture is
    // refused (1 >= 1) and the rest of the item is skipped.
    if (m_kChangedTextures.size() >= m_kOriginTextures.size()) {
      client::XmlError(kStatusEffectParse, &kElement,
                       "XmlParse: CHANGED_TEXTURE count Not Same ORIGIN_TEXTURE count! Path : %s", pcValue);
      return false;
    }
    m_kChangedTextures.push_back(pcValue);
  } else if (Is(pcName, "NOT_DETACH_ON_DIE")) {
    m_bNotDetachOnDie = ToBool(pcValue);
  } else if (Is(pcName, "FILTER_COLOR")) {
    // Read as hexadecimal, with or without a leading 0x: "FF" gives 255. Text that does not start
    // with a hex number gives 0.
    m_uiFilterColor = static_cast<uint32_t>(std::strtoul(pcValue, nullptr, 16));
  } else if (Is(pcName, "ALPHA_START")) {
    ReadFloat(m_fFilterAlphaStart);
  } else if (Is(pcName, "ALPHA_END")) {
    ReadFloat(m_fFilterAlphaEnd);
  } else if (Is(pcName, "START_TIME")) {
    ReadFloat(m_fFilterStartTime);
  } else if (Is(pcName, "CLEAR_TIME")) {
    ReadFloat(m_fFilterClearTime);
  } else if (Is(pcName, "EQUIP_POS")) {
    kItem.iEquipPos = ToInt(pcValue);
  } else if (Is(pcName, "EQUIP_ITEM")) {
    kItem.iEquipItem = ToInt(pcValue);
  } else if (Is(pcName, "OTHER_EQUIP_ITEM_RETURN_VALUE")) {
    m_iOtherEquipItemReturnValue = ToInt(pcValue);
  } else if (Is(pcName, "SCRIPT")) {
    m_kScript = pcValue;
  } else if (Is(pcName, "WHITE_OUT_TEXTURE")) {
    // Unlike the action ids above, a texture without its item type is reported and ends the item.
    if (!HasItem(IT_WHITE_OUT)) {
      client::XmlError(kStatusEffectParse, &kElement,
                       "XmlParse: WHITE_OUT_TEXTURE Must Have IT_WHITE_OUT Option. Path : %s", pcValue);
      return false;
    }
    m_kWhiteOutTextures.push_back(pcValue);
  } else if (Is(pcName, "GIF_TITLE_EMOTICON_ID")) {
    m_iTitleEmoticonID = ToInt(pcValue);
  } else if (Is(pcName, "ACTIVATE_EVENT_SCRIPT_NO")) {
    m_iActivateEventScriptNo = ToInt(pcValue);
  } else if (Is(pcName, "DEACTIVATE_EVENT_SCRIPT_NO")) {
    m_iDeactivateEventScriptNo = ToInt(pcValue);
  } else if (Is(pcName, "HIDE_NODE_NAME")) {
    m_kHideNodeName = pcValue;
  } else if (Is(pcName, "DO_DMG_ACTION_ON_FREEZED")) {
    // This switch is a number, where anything but 0 means yes; NOT_DETACH_ON_DIE takes the word
    // TRUE instead.
    m_bDoDmgActionOnFreezed = ToInt(pcValue) != 0;
  } else if (Is(pcName, "SCALE_FACTOR_BY_AT_ATTACK_RANGE")) {
    ReadFloat(m_fScaleFactorByAttackRange);
  }
  // Names that match nothing also end here, so an unknown attribute is passed over without a
  // message.
  return true;
}

// True when the name is a particle attribute (used or not).
bool QdStatusEffect::ParseParticleAttribute(const TiXmlElement& kElement, const char* pcName, const char* pcValue,
                                            ItemScratch& kItem) {
  // The two tables tie an attribute name to the field it fills through a pointer to member, so
  // another text or flag attribute needs only a new row.
  struct TextField {
    const char* pcName;
    std::string SStatusEffectParticle::*pkField;
  };
  struct FlagField {
    const char* pcName;
    bool SStatusEffectParticle::*pkField;
  };
  static const TextField kTexts[] = {{"PARTICLE_ID", &SStatusEffectParticle::kEffectID},
                                     {"PARTICLE_ATTACH_TARGET_NODE", &SStatusEffectParticle::kTargetNode},
                                     {"PARTICLE_FOLLOW_ROTATION_NODE", &SStatusEffectParticle::kFollowRotationNode},
                                     {"PARTICLE_SOUND", &SStatusEffectParticle::kSound}};
  static const FlagField kFlags[] = {
      {"PARTICLE_ATTACH_TO_WORLD", &SStatusEffectParticle::bAttachToWorld},
      {"PARTICLE_SEE_FRONT_WHEN_ONLY_ATTACH_POS", &SStatusEffectParticle::bSeeFront},
      {"ATTACH_TO_POINT", &SStatusEffectParticle::bAttachToPoint},
      {"NO_FOLLOW_PARENT_ROTATION", &SStatusEffectParticle::bNoFollowParentRotation},
      {"PARTICLE_USE_AUTO_SCALE", &SStatusEffectParticle::bUseAutoScale},
      {"NOT_DETACH_PARTICLE", &SStatusEffectParticle::bNotDetach}};
  SStatusEffectParticle* pkParticle = kItem.pkParticle;
  for (const TextField& kField : kTexts) {
    if (!Is(pcName, kField.pcName)) continue;
    // Without an open particle the value is dropped, but the name still counts as handled, which
    // keeps the caller from trying its remaining names.
    if (pkParticle != nullptr) pkParticle->*kField.pkField = pcValue;
    return true;
  }
  for (const FlagField& kField : kFlags) {
    if (!Is(pcName, kField.pcName)) continue;
    if (pkParticle != nullptr) pkParticle->*kField.pkField = ToBool(pcValue);
    return true;
  }
  const bool bMin = Is(pcName, "PARTICLE_RANDOM_OFFSET_MIN");
  if (bMin || Is(pcName, "PARTICLE_RANDOM_OFFSET_MAX")) {
    if (pkParticle != nullptr) {
      NiPoint3& kOffset = bMin ? pkParticle->kRandomOffsetMin : pkParticle->kRandomOffsetMax;
      // The three numbers are read into a local array first, so the offset changes only when the
      // whole triple was accepted.
      float afValues[3] = {0.0f, 0.0f, 0.0f};
      if (xmlvalue::TakeFinites(kStatusEffectParse, kElement, pcName, pcValue, afValues, 3))
        kOffset = NiPoint3(afValues[0], afValues[1], afValues[2]);
    }
    return true;
  }
  if (Is(pcName, "PARTICLE_SCALE") || Is(pcName, "PHASE")) {
    if (pkParticle != nullptr) {
      xmlvalue::TakeFinite(kStatusEffectParse, kElement, pcName, pcValue,
                           Is(pcName, "PHASE") ? pkParticle->fPhase : pkParticle->fScale);
    }
    return true;
  }
  if (Is(pcName, "SHOW_OPTION")) {
    if (pkParticle != nullptr) pkParticle->iShowOption = ToInt(pcValue);
    return true;
  }
  return false;
}

// Like the particle reader, returns true for a name it knows even when no skill text is open to
// receive the value.
bool QdStatusEffect::ParseSkillTextAttribute(const char* pcName, const char* pcValue, ItemScratch& kItem) {
  SStatusEffectSkillText* pkText = kItem.pkSkillText;
  if (Is(pcName, "SKILL_TEXT_UP")) {
    if (pkText != nullptr) pkText->bUp = ToBool(pcValue);
    return true;
  }
  if (!Is(pcName, "SKILL_TEXT_TYPE")) return false;
  if (pkText == nullptr) return true;
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kStatWords)); ++i) {
    // The word's place in its list becomes the index: "MDEF" gives a stat with index 2, "BLOCK" an
    // avoidance with index 2. The up flag is carried over, so SKILL_TEXT_UP may come before or
    // after the type.
    if (Is(pcValue, kStatWords[i])) *pkText = {SStatusEffectSkillText::KIND_STAT, i, pkText->bUp};
  }
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kAvoidWords)); ++i) {
    if (Is(pcValue, kAvoidWords[i])) *pkText = {SStatusEffectSkillText::KIND_AVOID, i, pkText->bUp};
  }
  // An index still at -1 means that no word from either list has been stored in this entry.
  if (pkText->iIndex == -1) client::MessageBox("Unknown Skill Text ID", "%s", pcValue);
  return true;
}

void QdStatusEffect::DefaultTransitionTimes() {
  // -1 stands for "not given" and can be compared exactly, since a float holds it without
  // rounding. A description that sets -1 itself therefore gets 0.2 too.
  if (m_fAlphaStartTransitionTime == -1.0f) m_fAlphaStartTransitionTime = 0.2f;
  if (m_fAlphaEndTransitionTime == -1.0f) m_fAlphaEndTransitionTime = 0.2f;
}

// No value means that there is no redirection for this number; an empty string means that there is
// one, but it was written without an XML_ID.
std::optional<std::string> QdStatusEffect::GetRedirection(int32_t iEffectValue) const {
  const auto it = m_kRedirections.find(iEffectValue);
  if (it == m_kRedirections.end()) return std::nullopt;
  return it->second;
}

// Origins may outnumber changed textures, so only complete pairs count: three origins and two
// changed textures give 2. Indexes below this count are valid in both lists.
size_t QdStatusEffect::GetTexturePairCount() const {
  return std::min(m_kOriginTextures.size(), m_kChangedTextures.size());
}

int32_t QdStatusEffect::GetAbil(uint16_t wType) const {
  const auto it = m_kAbils.find(wType);
  // Zero for a missing type is unambiguous, because ParseAbil does not store zero values.
  return it == m_kAbils.end() ? 0 : it->second;
}
