#pragma once
// The slot names that actions use ("run", "walk"...) mapped to what one
// kind of actor plays for them: weighted sequence ids of its animation-state
// file with effect attributes, a default sequence and a sound. Read from
// the SLOT element of a world-object definition and read-only afterwards.
// Names are kept and looked up in lower case.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/app/QdIXmlObject.h"

class QdActionSlot : public QdIXmlObject {
 public:
  static constexpr int32_t NO_SEQUENCE = -2;

  struct SSequence {
    int32_t iSequenceID = NO_SEQUENCE;
    int32_t iWeight = 0;
    std::map<std::string, std::string> kAttributes;
  };
  struct SSound {
    std::string kSoundID;
    float fVolume = 0.0f;
    float fMinDistance = 1000.0f;
    float fMaxDistance = 30000.0f;
  };

  // Reads the ITEM children of the SLOT element; false at the first ITEM
  // without a name (the items before it are kept).
  bool ParseXml(const TiXmlNode* node, void* argument = nullptr, bool flag = false) override;
  // Copies of the three maps; the ID is not copied.
  std::unique_ptr<QdActionSlot> Clone() const;

  // With firstOnly the first entry, else a weighted random one (the first
  // when every weight is 0). False when the name has no entries.
  bool GetAnimation(const std::string& slotName, int32_t& sequenceID, bool firstOnly) const;
  // The attribute of the first entry (sequence id -2 or 0) or of the first
  // entry with the sequence id.
  bool GetAnimationInfo(const std::string& slotName, int32_t sequenceID, const std::string& key,
                        std::string& value) const;
  bool GetDefaultAnimation(const std::string& slotName, int32_t& sequenceID) const;
  bool GetSoundInfo(const std::string& slotName, SSound& sound) const;
  // Every slot name's entries, by name.
  const std::map<std::string, std::vector<SSequence>>& GetAnimations() const { return m_kAnimations; }

 private:
  const std::vector<SSequence>* FindSequences(const std::string& slotName, const char* function) const;

  std::map<std::string, int32_t> m_kDefaults;
  std::map<std::string, std::vector<SSequence>> m_kAnimations;
  std::map<std::string, SSound> m_kSounds;
};
