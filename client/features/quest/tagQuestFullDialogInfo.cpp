/*
 * Builds the dialog's contents from a quest's dialog text or an NPC's line, looking text numbers
 * up through TTW at construction. Members that a constructor leaves out keep the header's
 * defaults.
 */
#include "client/features/quest/tagQuestFullDialogInfo.h"

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/world/objects/tagSayItem.h"
#include "rules/quest/tagQuestDialog.h"

tagQuestFullDialogInfo::tagQuestFullDialogInfo(int32_t iKind, const tagQuestDialogText& kBody)
    : iKind(iKind),
      kText(TTW(kBody.iTextNo)),
      kFaceID(kBody.kFace),
      iFaceAni(kBody.iFaceAni),
      kDependActors(kBody.kCenterModel),
      kStitchImageID(kBody.kStitchImageID),
      kCamPos(kBody.kCamPos),
      iMovieNo(kBody.iMovieNo) {}

// Actors, stitch image and movie stay empty or 0, as does the title.
tagQuestFullDialogInfo::tagQuestFullDialogInfo(int32_t iKind, const tagSayItem& kItem, const std::wstring& kSpeaker)
    : iKind(iKind),
      kName(kSpeaker),
      kText(TTW(kItem.iTextNo)),
      kFaceID(UNI(kItem.kFace)),
      iFaceAni(kItem.iFaceAni),
      kCamPos(POINT3(kItem.kCamPos.x, kItem.kCamPos.y, kItem.kCamPos.z)) {}
