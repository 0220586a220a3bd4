#pragma once
// The big map's alarm cells, "FRM_ALARM_0" onwards as the builder
// "BLD_MINIMAP_ALARM" copies them: a ping goes out and comes in only while
// one is free, and only for players with a team or a party.
namespace XUI {
class CXUI_Wnd;
}

namespace MiniMapAlarmCells {

bool PlayerSharesPings();
// The first cell not showing yet; null when all show or there are none.
XUI::CXUI_Wnd* FreeCell(XUI::CXUI_Wnd& kBigMap);

}  // namespace MiniMapAlarmCells
