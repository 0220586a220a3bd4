/*
 * Builds the XUI layout text of the PvP lobby from string pieces, which LobbyLayout joins into one
 * document. The helpers return bare fragments without the XUI root, so they cannot be read as a
 * layout by themselves. The pieces depend on each other through ELEMENT_ID: the community lists
 * name FRM_LOBBY_USER_ROW, which RankingLayout defines, so the two belong in the same document.
 */
#pragma once
// The lobby's layouts as every PvP test reads them: a window id means the
// same layout in whichever test reads it first.
#include <string>

namespace pvptest {

// The lock sits inside the title form, not beside it, so it has to be looked up under
// FRM_ROOM_TITLE.
inline std::string RoomItem(int i) {
  return "<FORM ID=\"FRM_ROOMITEM_" + std::to_string(i) +
         "\" W=\"100\" H=\"10\"><FORM ID=\"FRM_DUMMY\" W=\"1\" H=\"1\"/><FORM ID=\"FRM_ROOM_NO\" W=\"1\" H=\"1\"/>"
         "<FORM ID=\"FRM_ROOM_TITLE\" W=\"1\" H=\"1\"><FORM ID=\"FRM_LOCK\" W=\"1\" H=\"1\"/></FORM>"
         "<FORM ID=\"FRM_ROOM_USERCOUNT\" W=\"1\" H=\"1\"/><FORM ID=\"FRM_ROOM_STATE\" W=\"1\" H=\"1\"/>"
         "<FORM ID=\"FRM_ROOM_MODE\" W=\"1\" H=\"1\"/><FORM ID=\"FRM_ROOM_MAP\" W=\"1\" H=\"1\"/></FORM>";
}

// The three community lists and the template of their rows.
inline std::string CommunityLayout() {
  std::string lists = "<FORM ID=\"FRM_COMMUNITY\" W=\"100\" H=\"300\">";
  // The index names both the form and the list inside it: FRM_0 holds LST_LIST0.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    lists += "<FORM ID=\"FRM_" + n + "\" W=\"100\" H=\"100\"><LIST2 ID=\"LST_LIST" + n +
             "\" W=\"100\" H=\"100\" ELEMENT_ID=\"FRM_LOBBY_USER_ROW\"/></FORM>";
  }
  return lists + "</FORM>";
}

inline std::string RankingLayout() {
  return "<FORM ID=\"FRM_LOBBY_USER_ROW\" W=\"100\" H=\"10\"><FORM ID=\"FRM_POS\" W=\"1\" H=\"1\"/></FORM>"
         "<FORM ID=\"FRM_RANKING_ROW\" W=\"100\" H=\"10\"><FORM ID=\"SFRM_RANK\" W=\"1\" H=\"1\"/></FORM>"
         "<FORM ID=\"SFRM_PVP_RANKING\" W=\"100\" H=\"100\"><FORM ID=\"SFRM_MIDDLE\" W=\"100\" H=\"100\">"
         "<LIST2 ID=\"LST_LIST\" W=\"100\" H=\"100\" ELEMENT_ID=\"FRM_RANKING_ROW\"/></FORM></FORM>";
}

inline std::string LobbyLayout() {
  std::string pages;
  for (const char* id : {"BTN_TO_FIRST", "BTN_TO_PREV", "BTN_TO_NEXT", "BTN_TO_END"}) {
    pages += std::string("<BUTTON ID=\"") + id + "\" W=\"1\" H=\"1\"/>";
  }
  for (int k = 0; k < 5; ++k) pages += "<BUTTON ID=\"BTN_NUM_" + std::to_string(k) + "\" W=\"1\" H=\"1\"/>";
  std::string digits;
  for (int n = 0; n < 4; ++n) digits += "<IMG ID=\"IMG_RANKING_NUM_" + std::to_string(n) + "\" W=\"1\" H=\"1\"/>";
  // Rooms 1 and 2 are the ones laid out. The row templates and the ranking form come after the
  // lobby form is closed, so they are top-level windows and not children of the lobby.
  return "<XUI><FORM ID=\"FRM_PVP_BACKGROUND\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_PVP_LOBBY\" W=\"400\" H=\"400\">"
         "<CHECK_BUTTON ID=\"CBTN_LOBBYID_1\" W=\"1\" H=\"1\"/><CHECK_BUTTON ID=\"CBTN_LOBBYID_2\" W=\"1\" H=\"1\"/>"
         "<FORM ID=\"SFRM_MAIN_BG\" W=\"100\" H=\"100\"><FORM ID=\"FRM_PAGE_CONTROL\" W=\"100\" H=\"10\">" +
         pages + "</FORM></FORM>" + RoomItem(1) + RoomItem(2) + "<FORM ID=\"FRM_RANKING\" W=\"10\" H=\"10\">" +
         digits + "<FORM ID=\"FRM_RANKING_NONE\" W=\"1\" H=\"1\"/></FORM>" + CommunityLayout() + "</FORM>" +
         RankingLayout() + "</XUI>";
}

}  // namespace pvptest
