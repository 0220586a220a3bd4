#pragma once
// The quest warning window "FRM_QUEST_WARNING": an NPC's warning text, with
// the speaker shown as a model beside it.
struct tagQuestFullDialogInfo;

class QdWarningDialog {
 public:
  // Opens and fills the window. False without the window, or when it has a
  // model part and the "QuestWarning" model is missing; a speaker that
  // cannot be made leaves the text alone.
  bool CallWarning(const tagQuestFullDialogInfo& kRecord);
};
