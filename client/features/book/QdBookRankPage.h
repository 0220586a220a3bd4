#pragma once
// The book's rank page "FRM_BOOK5": the ranking the server answers with,
// one slot per rank and the player's own line.
#include <map>

#include "base/text/GUID.h"
#include "client/features/book/SBookRankInfo.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdBookRankPage {
 public:
  using CONT_RANK = std::map<Kt::GUID, SBookRankInfo>;

  // The lines the packet holds; a line the bytes left cannot hold ends the
  // read and the lines before it stay.
  static CONT_RANK ReadRanking(Kt::Stream& kPacket);
  // Fills the open rank page with the packet's ranking.
  static void ShowRanking(Kt::Stream& kPacket);
  // Asks the server for the ranking.
  static void RequestRanking();

 private:
  static bool ReadLine(Kt::Stream& kPacket, Kt::GUID& kGuid, SBookRankInfo& kLine);
  static void FillSlot(XUI::CXUI_Wnd* pkSlot, const SBookRankInfo& kLine);
};
