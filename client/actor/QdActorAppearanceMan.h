#pragma once
// Changes an actor's look as its health crosses set percentages: from the
// APPEARANCE_CHANGE element of its definition, conditions of an HP range
// (lower bound exclusive, upper inclusive) with their changes. A change of
// the KFM is applied at once after loading, otherwise played through the
// action "a_AppearanceChange".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/NiPoint3.h"

class IActionActor;
class TiXmlElement;

class QdActorAppearanceMan {
 public:
  enum EAttachMode : int32_t { ATTACH_NONE = 0, ATTACH_NODE = 1, ATTACH_POSITION = 2 };
  static constexpr int32_t TYPE_KFM = 2;

  struct SChangeItem {
    int32_t iType = 0;
    std::string kKFMPath;
    std::string kParticleID;
    std::string kAttachNode;
    NiPoint3 kAttachPosition = NiPoint3(0.0f, 0.0f, 0.0f);
    int32_t iAttachMode = ATTACH_NONE;
  };
  struct SCondition {
    int32_t iHPMin = 0;
    int32_t iHPMax = 0;
    std::vector<SChangeItem> kChanges;
  };

  explicit QdActorAppearanceMan(IActionActor* actor);
  virtual ~QdActorAppearanceMan() = default;

  // Reads the element and its following siblings.
  bool ParseXml(const TiXmlElement* element);
  // Reads change items into the condition: the element and its siblings.
  bool ParseChangeInfo(const TiXmlElement* element, SCondition& condition);
  // Re-checks the HP; immediate after loading completes.
  void Update(bool immediate);
  // A manager of the same conditions for another actor, checking anew.
  std::unique_ptr<QdActorAppearanceMan> Clone(IActionActor* actor) const;

  const std::vector<SCondition>& GetConditions() const { return m_kConditions; }

 private:
  void ParseCondition(const TiXmlElement& element);
  void Apply(const SCondition& condition, bool immediate);

  std::vector<SCondition> m_kConditions;
  IActionActor* m_pkActor;
  int32_t m_iLastHP = -1;
  int32_t m_iLastCondition = -1;
};
