#pragma once
// What the full-screen dialog shows: whose conversation it is, its kind, the
// speaker, the banner title, the text with "%%" between pages, and the
// pictures, actors, camera and movie that go with it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"

struct tagQuestDialogText;
struct tagSayItem;

struct tagQuestFullDialogInfo {
  // Kinds: the quest dialog types told apart here, and the others.
  static constexpr int32_t kEmpty = 0;
  static constexpr int32_t kComplete = 3;
  static constexpr int32_t kMenu = 5;
  static constexpr int32_t kWanted = 100;
  static constexpr int32_t kWantedComplete = 101;
  static constexpr int32_t kNpcTalk = 102;
  static constexpr int32_t kScriptTalk = 111;
  static constexpr int32_t kBoard = 112;
  static constexpr int32_t kMovie = 115;
  static constexpr int32_t kGuildMenu = 10000;

  tagQuestFullDialogInfo() = default;
  explicit tagQuestFullDialogInfo(int32_t iKind) : iKind(iKind) {}
  // The speaker's name is left to the caller.
  tagQuestFullDialogInfo(int32_t iKind, const tagQuestDialogText& kBody);
  // An NPC's own line: its text, face, face animation and camera, spoken
  // by the name given.
  tagQuestFullDialogInfo(int32_t iKind, const tagSayItem& kItem, const std::wstring& kSpeaker);

  Kt::GUID kGuid;
  int32_t iKind = kEmpty;
  std::wstring kName;
  std::wstring kTitle;
  std::wstring kText;
  std::wstring kFaceID;
  int32_t iFaceAni = 0;
  std::wstring kDependActors;
  std::wstring kStitchImageID;
  POINT3 kCamPos;
  int32_t iMovieNo = 0;
};
