/*
 * Binds an NPC to a quest event and translates its mark keyword into the stored number. Missing
 * and unknown keywords are reported through the error object, and the record is still constructed.
 */
#include "rules/quest/tagQuestNpc.h"

#include <cstring>

tagQuestNpc::tagQuestNpc(const Kt::GUID& guid, int32_t eventNo, const char* mark,
                         QdQuestInfoVerifyUtil::SQuestInfoError& error)
    : kNpcGuid(guid), iEventNo(eventNo) {
  struct SMark {
    const char* text;
    int32_t value;
  };
  static const SMark kMarks[] = {{"BEGIN", 1}, {"ING", 3}, {"END", 240}, {"NONE", 0}};
  // Has to precede the loop, since strcmp on a null pointer is undefined. iMark then keeps 0, the
  // same value as "NONE", so only the reported error tells them apart.
  if (mark == nullptr) {
    QdQuestInfoVerifyUtil::AddParseError(error, L"tagQuestNpc::tagQuestNpc", __LINE__,
                                         Kt::vstring(L"Quest Mark is NULL, Npc[") << guid << L"] EventNo["
                                                                                  << eventNo << L"]");
    return;
  }
  for (const SMark& known : kMarks) {
    // The match is exact and case-sensitive: "begin" ends in the error below.
    if (std::strcmp(mark, known.text) == 0) {
      iMark = known.value;
      return;
    }
  }
  QdQuestInfoVerifyUtil::AddParseError(error, L"tagQuestNpc::tagQuestNpc", __LINE__,
                                       Kt::vstring(L"wrong Quest Mark[") << mark << L"], Npc[" << guid
                                                                         << L"] EventNo[" << eventNo << L"]");
}
