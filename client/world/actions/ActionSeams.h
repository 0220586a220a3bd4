#pragma once
// Where actions reach parts of the client that come after them or beside
// them: the application's switches and counters, the XML loader's cache,
// the frame count, the skill tree and the search-area record, projectiles, the chat log, the
// party, the defence mode, the options and keys, the combo advisor and the
// camera. Those parts set the hooks through ActionSeams::Get(); a hook left
// empty finds nothing and does nothing (keys are up, options 0, single mode
// off).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class CSkillDef;
class QdActionTargetList;

// A node of the skill tree.
struct SActionSkillTreeNode {
  int32_t iSkillNo = 0;
  int32_t iLevel = 0;
  const CSkillDef* pkDef = nullptr;
};

struct ActionSeams {
  // The application's single-mode switch ("SingleMode" of section "Debug").
  std::function<bool()> singleMode;
  // The engine's frame count, for log lines.
  std::function<int32_t()> frameNumber;
  // Counts a used resource of a type (actions are type 5).
  std::function<void(const std::string& name, int32_t type)> increaseResourceCounter;
  // Drops the XML loader's cached document of an id.
  std::function<void(const std::string& id)> releaseXmlDocument;
  // The skill tree's node of a skill number; false when it has none.
  std::function<bool(int32_t skillNo, SActionSkillTreeNode& node)> skillTreeNode;
  std::function<int32_t(int32_t skillNo)> keySkillNo;
  // Keeps the last search area of a caster for display.
  std::function<void(const Kt::GUID& caster, int32_t actionNo, int32_t findType, const NiPoint3& direction,
                     const NiPoint3& start, float sizeA, float sizeB, float sizeC)>
      recordSearchArea;
  // Hands a server's result list to the projectile (caster, action instance,
  // projectile id); false when there is no such projectile.
  std::function<bool(const Kt::GUID& caster, int32_t instanceID, int32_t projectileID, QdActionTargetList& list)>
      forwardToProjectile;
  // A chat-log line of the chat mode; own marks the player's own line.
  std::function<void(int32_t mode, const std::wstring& text, bool own)> addChatLog;
  // A chat-log line of the text alone, in the chat mode, with its two flags.
  std::function<void(const std::wstring& text, int32_t mode, bool flag1, bool flag2)> addModeChatLine;
  // The unit is in the local player's party.
  std::function<bool(const Kt::GUID& guid)> isPartyMember;
  // The defence mode's current stage.
  std::function<int32_t()> defenceStage;
  // The graphics option of a key in the active set.
  std::function<int32_t(const std::string& key)> graphicValue;
  // The key bound to a u-key is held (the keyboard itself).
  std::function<bool(uint32_t ukey)> boundKeyDown;
  // The script global KeyIsDown: false while an edit box has the focus.
  std::function<bool(uint32_t ukey)> keyIsDown;
  // The combo advisor: hints restart from an action (its burst kept
  // playing while it charges), and a follow-up.
  std::function<void(const std::string& action, bool charge)> comboNewActionEnter;
  std::function<void(const std::string& action)> comboAddNextAction;
  // The combo advisor: its follow-ups cleared, or all of it reset.
  std::function<void()> comboClearNextAction;
  std::function<void()> comboReset;
  // The camera's height adjustment.
  std::function<void(bool on)> useCameraHeightAdjust;

  static ActionSeams& Get();

  static bool SingleMode();
  static bool BoundKeyDown(uint32_t ukey);
  static bool KeyIsDown(uint32_t ukey);

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
