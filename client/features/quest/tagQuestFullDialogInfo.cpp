#include "client/features/quest/tagQuestFullDialogInfo.h"

#include "client/script/InterfaceText.h"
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
