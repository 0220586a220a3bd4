/*
 * Holds the parsed settings of one status effect and the small records they are built from.
 * ParseXml fills the private fields through the Parse helpers, and callers then read them through
 * const getters. QdStatusEffectInstance does so when the effect is attached to or detached from an
 * actor. Some features are switched by a bit that HasItem tests, others by the value itself, such
 * as a nonzero script number or a non-empty list, so the defaults below have to keep meaning "not
 * set".
 */
#pragma once
// How a status effect of the game rules looks and acts on the actor that
// carries it: colours, alpha, particles, hidden parts, a transformation,
// forced actions, sounds, screen overlays, input changes and texture swaps.
// Read from a STATUS_EFFECT definition once and shared by every actor that
// shows the effect; never changed after parsing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/app/QdIXmlObject.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"

class TiXmlElement;

// Feature bits of the definition, one per ITEM type word.
enum EStatusEffectItemType : uint32_t {
  IT_COLOR = 0x1,
  IT_ALPHA = 0x2,
  IT_HEAD_SIZE = 0x4,
  IT_PARTICLE = 0x8,
  IT_INVISIBLE = 0x10,
  IT_HIDE_PARTS = 0x20,
  IT_TRANSFORM = 0x40,
  IT_FREEZED = 0x80,
  IT_ONLY_MOVE_ACTION = 0x100,
  IT_SKILL_TEXT = 0x200,
  IT_ONLY_DEFAULT_ATTACK = 0x400,
  IT_CHANGE_DEFAULT_ATTACK = 0x800,
  IT_HIDE = 0x1000,
  IT_STUN = 0x2000,
  IT_PLAY_SOUND = 0x4000,
  IT_INPUT_SLOT = 0x8000,
  IT_DETACH_ACTION = 0x10000,
  IT_START_ACTION = 0x20000,
  IT_INVINCIBLE = 0x40000,
  IT_BODY_SIZE = 0x80000,
  IT_DARK_SIGHT = 0x100000,
  IT_TEXTURE_CHANGE = 0x200000,
  IT_DETACH_PARTICLE = 0x400000,
  IT_SHOW_WORLD_FOCUS_FILTER = 0x800000,
  IT_INPUTDIR_REVERSE = 0x1000000,
  IT_EQUIP_ITEM = 0x2000000,
  IT_WHITE_OUT = 0x4000000,
  IT_NOT_ACTION_SHIFT = 0x8000000,
  IT_HIDE_SHADOW = 0x10000000,
  IT_EVENT_SCRIPT = 0x20000000,
  IT_HIDE_NODE = 0x40000000,
  // The top bit does not fit a signed 32-bit int, hence the uint32_t base and the u suffix. With
  // this entry all 32 bits are taken: a further type needs a wider word here, in m_uiItemFlags and
  // in HasItem.
  IT_CHANGE_ACTION = 0x80000000u
};

// One particle of a definition. Whether it is attached is kept by each
// instance, never here: the record is shared by every actor.
struct SStatusEffectParticle {
  // Who sees it: the local player's own actor, actors of no or the same
  // ability-505 side, actors of the other side.
  static constexpr int32_t SHOW_MINE = 1;
  static constexpr int32_t SHOW_SAME_SIDE = 2;
  static constexpr int32_t SHOW_OTHER_SIDE = 4;
  // The three bits together, 1 + 2 + 4. IsParticleShown accepts this value before it looks at the
  // actor, so the particle shows even where no side can be worked out. A value of 3 would show on
  // the player's own actor and on the same side, but not on the other side.
  static constexpr int32_t SHOW_ALL = 7;

  // Has to set iSerial, the one field without an initialiser below.
  SStatusEffectParticle();

  std::string kEffectID;
  // For a world attachment an empty name means the actor's own position; otherwise the position of
  // the named node is used.
  std::string kTargetNode;
  std::string kFollowRotationNode;  // "PLAYER": the actor itself
  // Looked at when bAttachToWorld is false; the world flag wins if both are set. With neither flag
  // the particle goes onto kTargetNode.
  bool bAttachToPoint = false;
  bool bAttachToWorld = false;
  bool bNoFollowParentRotation = false;
  int32_t iShowOption = SHOW_ALL;
  float fScale = 0.0f;  // 0: the actor's effect scale
  // Also the key by which an instance remembers that the particle is attached. Copying a record
  // copies the serial, so two copies within one definition would be taken for the same particle.
  int32_t iSerial;      // program-wide, keys world attachments
  float fPhase = 0.0f;  // milliseconds
  // An offset applies when both corners have a nonzero component; a corner left at zero switches
  // it off. It is added for point and world attachments, not for node attachments.
  NiPoint3 kRandomOffsetMin = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 kRandomOffsetMax = NiPoint3(0.0f, 0.0f, 0.0f);
  bool bSeeFront = false;
  // Considered when fScale is 0: the scale then comes from a script call instead of the actor's
  // effect scale.
  bool bUseAutoScale = false;
  // On detach the particle is left where it is, though the instance still forgets it.
  bool bNotDetach = false;
  std::string kSound;
};

// Floating text shown when the effect is newly added.
struct SStatusEffectSkillText {
  static constexpr int32_t KIND_STAT = 0;
  static constexpr int32_t KIND_AVOID = 1;
  int32_t iKind = KIND_STAT;
  // ShowSkillText skips an entry with this value and leaves no gap for it in the stack of texts.
  int32_t iIndex = -1;  // -1: unknown
  // Passed on for KIND_STAT; KIND_AVOID does not use it.
  bool bUp = true;
};

// One input to switch while the effect lasts. Attach writes bEnable and Detach writes its
// opposite, so bEnable = false blocks the input and frees it again afterwards.
struct SStatusEffectInputSlot {
  int32_t iInputID = -1;
  bool bEnable = true;
};

class QdStatusEffect : public QdIXmlObject {
 public:
  using ParticleList = std::vector<SStatusEffectParticle>;

  QdStatusEffect() = default;
  ~QdStatusEffect() override = default;

  // The element, its children and its following siblings. Faults are
  // reported and skipped: always true.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;

  std::string GetType() const { return m_kType; }
  uint32_t GetItemFlags() const { return m_uiItemFlags; }
  // True if at least one of the given bits is set, so a combined mask asks for "any of these", not
  // "all of these".
  bool HasItem(uint32_t uiFlag) const { return (m_uiItemFlags & uiFlag) != 0; }
  const NiColorA& GetDiffuse() const { return m_kDiffuse; }
  const NiColor& GetSpecular() const { return m_kSpecular; }
  // The start alpha has no field of its own: it is the alpha component of the diffuse colour, 1 by
  // default.
  float GetStartAlpha() const { return m_kDiffuse.a; }
  float GetAlphaStartTransitionTime() const { return m_fAlphaStartTransitionTime; }
  float GetAlphaEndTransitionTime() const { return m_fAlphaEndTransitionTime; }
  float GetEndAlpha() const { return m_fEndAlpha; }
  int32_t GetTitleEmoticonID() const { return m_iTitleEmoticonID; }
  int32_t GetActivateEventScriptNo() const { return m_iActivateEventScriptNo; }
  int32_t GetDeactivateEventScriptNo() const { return m_iDeactivateEventScriptNo; }
  float GetHeadSize() const { return m_fHeadSize; }
  float GetBodySize() const { return m_fBodySize; }
  float GetBodyChangeTime() const { return m_fBodyChangeTime; }
  float GetColorTransitSpeed() const { return m_fColorTransitSpeed; }
  float GetColorTransitTime() const { return m_fColorTransitTime; }
  const ParticleList& GetParticles() const { return m_kParticles; }
  const ParticleList& GetDetachParticles() const { return m_kDetachParticles; }
  const std::vector<int32_t>& GetHidePartsPos() const { return m_kHidePartsPos; }
  const std::vector<SStatusEffectSkillText>& GetSkillTexts() const { return m_kSkillTexts; }
  std::string GetTransformID() const { return m_kTransformID; }
  std::string GetTransformIDForMale() const { return m_kTransformIDForMale; }
  std::string GetTransformIDForFemale() const { return m_kTransformIDForFemale; }
  std::string GetTransformNextAction() const { return m_kTransformNextAction; }
  int32_t GetTransformNameNo() const { return m_iTransformNameNo; }
  std::string GetNewDefaultAttack() const { return m_kNewDefaultAttack; }
  std::string GetOriginalDefaultAttack() const { return m_kOriginalDefaultAttack; }
  std::string GetSoundID() const { return m_kSoundID; }
  int32_t GetLoopCount() const { return m_iLoopCount; }
  std::string GetDetachActionID() const { return m_kDetachActionID; }
  std::string GetStartActionID() const { return m_kStartActionID; }
  uint8_t GetStartActionShowOption() const { return m_byStartActionShowOption; }
  int32_t GetParamIndex() const { return m_iParamIndex; }
  std::string GetParamValue() const { return m_kParamValue; }
  int32_t GetSetEffectID() const { return m_iSetEffectID; }
  // The optional lets a caller tell a value without redirection from one redirected to an empty
  // string.
  std::optional<std::string> GetRedirection(int32_t iEffectValue) const;
  const std::vector<SStatusEffectInputSlot>& GetInputSlots() const { return m_kInputSlots; }
  const std::vector<std::string>& GetChangedTextures() const { return m_kChangedTextures; }
  const std::vector<std::string>& GetOriginTextures() const { return m_kOriginTextures; }
  // Bounds the loop that indexes the changed and the origin textures side by side, so it must not
  // exceed the length of the shorter list.
  size_t GetTexturePairCount() const;
  const std::vector<std::string>& GetWhiteOutTextures() const { return m_kWhiteOutTextures; }
  int32_t GetHideEnable() const { return m_iHideEnable; }
  bool IsNotDetachOnDie() const { return m_bNotDetachOnDie; }
  uint32_t GetFilterColor() const { return m_uiFilterColor; }
  float GetFilterAlphaStart() const { return m_fFilterAlphaStart; }
  float GetFilterAlphaEnd() const { return m_fFilterAlphaEnd; }
  float GetFilterStartTime() const { return m_fFilterStartTime; }
  float GetFilterClearTime() const { return m_fFilterClearTime; }
  const std::map<int32_t, int32_t>& GetEquipItems() const { return m_kEquipItems; }
  int32_t GetOtherEquipItemReturnValue() const { return m_iOtherEquipItemReturnValue; }
  std::string GetScript() const { return m_kScript; }
  const std::map<uint16_t, int32_t>& GetAbils() const { return m_kAbils; }
  // 0 when absent.
  int32_t GetAbil(uint16_t wType) const;
  const std::map<std::string, std::string>& GetParams() const { return m_kParams; }
  std::string GetHideNodeName() const { return m_kHideNodeName; }
  bool IsDoDmgActionOnFreezed() const { return m_bDoDmgActionOnFreezed; }
  float GetScaleFactorByAttackRange() const { return m_fScaleFactorByAttackRange; }
  const std::map<std::string, std::string>& GetChangeActions() const { return m_kChangeActions; }
  bool IsOnlyCaster() const { return m_bOnlyCaster; }

 private:
  // What one ITEM element gathers before it is stored.
  struct ItemScratch;

  void ParseElement(const TiXmlElement& kElement);
  void ParseStatusEffect(const TiXmlElement& kElement);
  void ParseRedirection(const TiXmlElement& kElement);
  void ParseAbil(const TiXmlElement& kElement);
  void ParseParam(const TiXmlElement& kElement);
  void ParseItem(const TiXmlElement& kElement);
  // False ends the item's attributes (a data fault already reported).
  bool ParseItemAttribute(const TiXmlElement& kElement, const char* pcName, const char* pcValue, ItemScratch& kItem);
  bool ParseParticleAttribute(const TiXmlElement& kElement, const char* pcName, const char* pcValue,
                              ItemScratch& kItem);
  bool ParseSkillTextAttribute(const char* pcName, const char* pcValue, ItemScratch& kItem);
  void SetItemType(const char* pcWord, ItemScratch& kItem);
  void StoreItem(const ItemScratch& kItem);
  void DefaultTransitionTimes();

  std::string m_kType;
  uint32_t m_uiItemFlags = 0;
  NiColorA m_kDiffuse = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
  NiColor m_kSpecular = NiColor(0.0f, 0.0f, 0.0f);
  float m_fAlphaStartTransitionTime = -1.0f;
  float m_fAlphaEndTransitionTime = -1.0f;
  // -1 stands for "not given"; the instance then fades to 1.0 on detach. The test is an exact
  // comparison, so the default here and the check in Attach must change together.
  float m_fEndAlpha = -1.0f;
  int32_t m_iTitleEmoticonID = 0;
  int32_t m_iActivateEventScriptNo = 0;
  int32_t m_iDeactivateEventScriptNo = 0;
  float m_fHeadSize = 1.0f;
  float m_fBodySize = 1.0f;
  float m_fBodyChangeTime = 1000.0f;
  float m_fColorTransitSpeed = 1.0f;
  float m_fColorTransitTime = 1.0f;
  ParticleList m_kParticles;
  ParticleList m_kDetachParticles;
  // Attach and Detach walk this list without testing IT_HIDE_PARTS; an empty list is what means
  // "hide nothing".
  std::vector<int32_t> m_kHidePartsPos;
  std::vector<SStatusEffectSkillText> m_kSkillTexts;
  std::string m_kTransformID;
  std::string m_kTransformIDForMale;
  std::string m_kTransformIDForFemale;
  std::string m_kTransformNextAction;
  int32_t m_iTransformNameNo = 0;
  std::string m_kNewDefaultAttack;
  std::string m_kOriginalDefaultAttack;
  std::string m_kSoundID;
  // 0 is a special case: StopSound ends a sound with that count, while one with any other count is
  // left to finish by itself.
  int32_t m_iLoopCount = 1;
  std::string m_kDetachActionID;
  std::string m_kStartActionID;
  // Bit 1 limits the action to an actor under the local player's control; bit 2 skips it when that
  // action is already running. A value of 3 asks for both.
  uint8_t m_byStartActionShowOption = 0;
  int32_t m_iParamIndex = 0;
  std::string m_kParamValue;
  // 0 means none. Otherwise StartAction writes it as text to the parameter after m_iParamIndex:
  // with index 4 it lands in parameter 5.
  int32_t m_iSetEffectID = 0;
  std::map<int32_t, std::string> m_kRedirections;
  std::vector<SStatusEffectInputSlot> m_kInputSlots;
  // Paired by index with m_kOriginTextures: entry 0 here replaces entry 0 there, and on restore
  // the roles are swapped.
  std::vector<std::string> m_kChangedTextures;
  std::vector<std::string> m_kOriginTextures;
  std::vector<std::string> m_kWhiteOutTextures;
  int32_t m_iHideEnable = 0;
  bool m_bNotDetachOnDie = false;
  uint32_t m_uiFilterColor = 0xFFFFFFFFu;
  float m_fFilterAlphaStart = 0.0f;
  float m_fFilterAlphaEnd = 0.0f;
  float m_fFilterStartTime = 0.0f;
  float m_fFilterClearTime = 0.0f;
  std::map<int32_t, int32_t> m_kEquipItems;
  int32_t m_iOtherEquipItemReturnValue = 0;
  std::string m_kScript;
  std::map<uint16_t, int32_t> m_kAbils;
  std::map<std::string, std::string> m_kParams;
  std::string m_kHideNodeName;
  bool m_bDoDmgActionOnFreezed = false;
  // 0 turns the attack-range scaling off, and the particle scale is used as it is.
  float m_fScaleFactorByAttackRange = 0.0f;
  std::map<std::string, std::string> m_kChangeActions;
  bool m_bOnlyCaster = false;
};
