#pragma once
// A quest dialog: its kind, number, text pages and the answers the player
// can choose. The client's NPC text dialogs use the same element format.
#include <cstdint>
#include <list>
#include <string>

#include "base/util/POINT3.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"

class TiXmlElement;

struct tagQuestSelect {
  // Kinds; 1 also for an unknown TYPE.
  static constexpr int32_t kNormal = 1;
  static constexpr int32_t kAccept = 2;
  static constexpr int32_t kReject = 3;
  static constexpr int32_t kComplete = 4;

  tagQuestSelect() = default;
  tagQuestSelect(int32_t type, int32_t selectId, int32_t textNo) : iType(type), iSelectID(selectId), iTextNo(textNo) {}
  void Set(const std::wstring& type, int32_t selectId, int32_t textNo, QdQuestInfoVerifyUtil::SQuestInfoError& error);

  int32_t iType = 0;
  int32_t iSelectID = 0;
  int32_t iTextNo = 0;
};

struct tagQuestDialogText {
  explicit tagQuestDialogText(int32_t textNo = 0) : iTextNo(textNo) {}

  int32_t iTextNo;
  std::wstring kFace;
  int32_t iFaceAni = 0;
  std::wstring kCenterModel;
  int32_t iTextName = 0;
  int32_t iStringName = 0;
  std::wstring kStitchImageID;
  POINT3 kCamPos;
  int32_t iMovieNo = 0;
};

struct tagQuestDialog {
  tagQuestDialog() = default;
  tagQuestDialog(int32_t type, int32_t dialogId) : iType(type), iDialogID(dialogId) {}

  bool Parse(const TiXmlElement* element, QdQuestInfoVerifyUtil::SQuestInfoError& error);
  bool ParseSub(const TiXmlElement* element, QdQuestInfoVerifyUtil::SQuestInfoError& error, bool noElement);
  // An unknown kind is reported and taken as 1.
  void Set(const std::wstring& type, int32_t dialogId, QdQuestInfoVerifyUtil::SQuestInfoError& error);
  void AddText(const tagQuestDialogText& text) { kTextList.push_back(text); }
  void AddSelect(const tagQuestSelect& select) { kSelectList.push_back(select); }
  void Clear();

  int32_t iType = 0;
  int32_t iDialogID = 0;
  std::list<tagQuestDialogText> kTextList;
  std::list<tagQuestSelect> kSelectList;

 private:
  void ParseBody(const TiXmlElement* element, QdQuestInfoVerifyUtil::SQuestInfoError& error);
};
