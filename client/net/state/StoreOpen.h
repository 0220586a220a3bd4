#pragma once
// A store opens: the store reads its goods, and the window of its kind opens
// on its first tab with goods.
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

void Recv_StoreOpen(Kt::Stream& packet);

// Shows the tab buttons "CBTN_TAB1" to "CBTN_TAB4" of the tabs that hold
// goods and checks the first shown; the number of the first tab with goods,
// else 1 (also for a null window).
int GetShopTabGroup(XUI::CXUI_Wnd* window);
