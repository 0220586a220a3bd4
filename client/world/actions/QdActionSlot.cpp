/*
 * Reads slot items into three maps and answers lookups from them. An ITEM is first collected in an
 * SSlotItem, because its NAME may come after other attributes and is the key for all three maps.
 * Items sharing a name add up to one list of weighted sequences, while the first default and the
 * first sound given for that name are kept. The lookups report a miss by returning false and leave
 * the output argument as it was.
 */
#include "client/world/actions/QdActionSlot.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/util/Random.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

namespace {

// One ITEM as read, before it joins the maps.
struct SSlotItem {
  std::string kName;
  // NO_SEQUENCE marks an item without a DEFAULT, so writing that value in the XML has the same
  // effect as leaving it out.
  int32_t iDefault = QdActionSlot::NO_SEQUENCE;
  QdActionSlot::SSequence kSequence;
  bool bHasSound = false;
  QdActionSlot::SSound kSound;
};

void ReadSlotItemAttribute(const TiXmlAttribute& attribute, SSlotItem& item) {
  const char* name = attribute.Name();
  const char* value = attribute.Value();
  if (std::strcmp(name, "NAME") == 0) {
    item.kName = xmlvalue::ToLower(value != nullptr ? value : "");
  } else if (std::strcmp(name, "ANIMATION") == 0) {
    item.kSequence.iSequenceID = SafeAtoi(value);
  } else if (std::strcmp(name, "DEFAULT") == 0) {
    item.iDefault = SafeAtoi(value);
  } else if (std::strcmp(name, "RANDOM") == 0) {
    // An item without RANDOM keeps weight 0. It is then not drawn as long as another item of the
    // same name has a positive weight and none is negative.
    item.kSequence.iWeight = SafeAtoi(value);
  } else if (std::strcmp(name, "SOUND") == 0) {
    item.bHasSound = true;
    item.kSound.kSoundID = value != nullptr ? value : "";
  } else if (std::strcmp(name, "VOLUME") == 0) {
    // Starts from the present values, so an entry that ScanFloats does not write keeps its
    // default.
    float values[3] = {item.kSound.fVolume, item.kSound.fMinDistance, item.kSound.fMaxDistance};
    xmlvalue::ScanFloats(value, values, 3);
    item.kSound.fVolume = values[0];
    item.kSound.fMinDistance = values[1];
    item.kSound.fMaxDistance = values[2];
  } else if (name[0] != '\0') {
    if (value == nullptr) {
      client::AssertLine("QdActionSlot::ParseXml", __LINE__, "pcAttrValue");
      return;
    }
    // Attributes not named above are kept as text for GetAnimationInfo, with their spelling
    // unchanged.
    item.kSequence.kAttributes.emplace(name, value);
  }
}

}  // namespace

bool QdActionSlot::ParseXml(const TiXmlNode* node, void*, bool) {
  // A missing SLOT element is accepted and leaves the maps as they are.
  if (node == nullptr) return true;
  for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
    if (std::strcmp(child->Value(), "ITEM") != 0) {
      client::AssertLine("QdActionSlot::ParseXml", __LINE__, "unknow tag");
      continue;
    }
    SSlotItem item;
    for (const TiXmlAttribute* attribute = child->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      ReadSlotItemAttribute(*attribute, item);
    }
    if (item.kName.empty()) {
      client::AssertLine("QdActionSlot::ParseXml", __LINE__, "slot item's name is null");
      return false;
    }
    // This creates the list for a new name, and the push below follows at once, so no name is left
    // with an empty list. FindSequences treats an empty one as an error.
    std::vector<SSequence>& sequences = m_kAnimations[item.kName];
    // With several items of one name, emplace keeps the first default; the sound below follows the
    // same rule.
    if (item.iDefault != NO_SEQUENCE) m_kDefaults.emplace(item.kName, item.iDefault);
    sequences.push_back(std::move(item.kSequence));
    if (item.bHasSound) m_kSounds.emplace(item.kName, item.kSound);
  }
  return true;
}

// The maps hold plain values, so the clone shares no data with its source.
std::unique_ptr<QdActionSlot> QdActionSlot::Clone() const {
  auto clone = std::make_unique<QdActionSlot>();
  clone->m_kDefaults = m_kDefaults;
  clone->m_kAnimations = m_kAnimations;
  clone->m_kSounds = m_kSounds;
  return clone;
}

// The result points into m_kAnimations and must not outlive this object. The function argument
// only names the caller in the assertion report.
const std::vector<QdActionSlot::SSequence>* QdActionSlot::FindSequences(const std::string& slotName,
                                                                       const char* function) const {
  const auto found = m_kAnimations.find(xmlvalue::ToLower(slotName));
  if (found == m_kAnimations.end()) return nullptr;
  if (found->second.empty()) {
    client::AssertLine(function, __LINE__, "kSeqContainer.size() > 0");
    return nullptr;
  }
  return &found->second;
}

bool QdActionSlot::GetAnimation(const std::string& slotName, int32_t& sequenceID, bool firstOnly) const {
  const std::vector<SSequence>* sequences = FindSequences(slotName, "QdActionSlot::GetAnimation");
  if (sequences == nullptr) return false;
  // Summed in 64 bits so that several large 32-bit weights cannot overflow.
  int64_t total = 0;
  for (const SSequence& sequence : *sequences) total += sequence.iWeight;
  // Without a positive total there is no range to draw from, so the first entry is taken.
  if (firstOnly || total <= 0) {
    sequenceID = sequences->front().iSequenceID;
    return true;
  }
  // The total is capped because RandomBelow takes a 32-bit bound. With weights 70 and 30 the total
  // is 100: a draw of 69 picks the first entry, as 70 > 69, and a draw of 70 picks the second, as
  // only the running sum of 100 exceeds it.
  const int64_t draw = Kt::RandomBelow(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
  int64_t running = 0;
  for (const SSequence& sequence : *sequences) {
    running += sequence.iWeight;
    if (running > draw) {
      sequenceID = sequence.iSequenceID;
      return true;
    }
  }
  // Reached only if no running sum exceeded the draw; the last entry then serves as the answer.
  sequenceID = sequences->back().iSequenceID;
  return true;
}

bool QdActionSlot::GetAnimationInfo(const std::string& slotName, int32_t sequenceID, const std::string& key,
                                    std::string& value) const {
  const std::vector<SSequence>* sequences = FindSequences(slotName, "QdActionSlot::GetAnimationInfo");
  if (sequences == nullptr) return false;
  const SSequence* entry = nullptr;
  if (sequenceID == NO_SEQUENCE || sequenceID == 0) {
    entry = &sequences->front();
  } else {
    for (const SSequence& sequence : *sequences) {
      if (sequence.iSequenceID == sequenceID) {
        entry = &sequence;
        break;
      }
    }
  }
  if (entry == nullptr) return false;
  // The key is matched exactly, whereas the slot name is lowered before its lookup.
  const auto found = entry->kAttributes.find(key);
  if (found == entry->kAttributes.end()) return false;
  value = found->second;
  return true;
}

bool QdActionSlot::GetDefaultAnimation(const std::string& slotName, int32_t& sequenceID) const {
  const auto found = m_kDefaults.find(xmlvalue::ToLower(slotName));
  if (found == m_kDefaults.end()) return false;
  // The default is stored apart from the weighted list, so it need not be one of that list's
  // sequences.
  sequenceID = found->second;
  return true;
}

bool QdActionSlot::GetSoundInfo(const std::string& slotName, SSound& sound) const {
  const auto found = m_kSounds.find(xmlvalue::ToLower(slotName));
  if (found == m_kSounds.end()) return false;
  sound = found->second;
  return true;
}
