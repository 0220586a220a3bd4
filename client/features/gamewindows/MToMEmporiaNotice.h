#pragma once
// The emporia battle's question to the guild, kept as a person-to-person
// conversation of its own kind while the question is open, and the
// countdown notices before the battle.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

struct SGuildEmporiaInfo;
namespace XUI {
class CXUI_Wnd;
}

namespace MToMEmporiaNotice {

inline constexpr char kTimerName[] = "EVENT_EMPORIABATTLE_NOTICE_REMAINTIME";

bool IsEmporiaQuestionOpen(const SGuildEmporiaInfo& kEmporia);
bool IsQuestionOpen();
// Signed seconds from now to the battle's start on the game clock.
int64_t SecondsToBattle();
// The question and the time left in the window's name line.
void FillEmporiaQuestionTime(XUI::CXUI_Wnd* pkWindow);
// Cancel removes the scene's notice timer; otherwise the next notice (30,
// 10, 5, 3 or 1 minutes ahead) is set for the time left.
void PostEmporiaBattleRemainTime(bool bCancel);
// The question dialog for the partner, with its time, and the next notice.
void OpenQuestionDialog(const Kt::GUID& kPartner, uint8_t byKind);
// The small button's tooltip text for the kind.
std::wstring MiniToolTipText(uint8_t byKind, const Kt::GUID& kPartner);

}  // namespace MToMEmporiaNotice
