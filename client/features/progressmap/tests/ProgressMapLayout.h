/*
 * Holds a cut-down window script and hands it to the shared UI manager, so that tests can have the
 * progress map window built from templates. Fixtures load it before their first Reset() or
 * ShowMap(), and a test that clears the templates loads it again.
 */
#pragma once
// The progress map window's layout with every child the map draws on, for
// tests that feed the program's progress map.
#include <gtest/gtest.h>

#include "xui/manager/CXUI_Manager.h"

namespace progressmaptest {

// IMG_WAVE occurs twice, so a test has to reach it through the FRM_MOVE_ACTION form that holds it.
inline const char* const kLayout =
    "<XUI><FORM ID=\"SFRM_PROGRESS_MAP\" W=\"50\" H=\"50\">"
    "<IMG ID=\"IMG_PROGRESS_MAP\" W=\"10\" H=\"10\"/>"
    "<BUTTON ID=\"BTN_CLOSE\" W=\"21\" H=\"21\"/>"
    "<FORM ID=\"FRM_CLICK_DESCRIPTION\" W=\"10\" H=\"10\"/>"
    "<IMG ID=\"IMG_ICON\" W=\"36\" H=\"36\" U=\"8\" V=\"1\" UV_INDEX=\"1\"/>"
    "<BUILD ID=\"BLD_ICON\" TARGET_ID=\"IMG_ICON\" X_COUNT=\"6\" Y_COUNT=\"1\"/>"
    "<IMG ID=\"IMG_WAY_LINE\" W=\"10\" H=\"2\"/>"
    "<BUILD ID=\"BLD_WAY_LINE\" TARGET_ID=\"IMG_WAY_LINE\" X_COUNT=\"4\" Y_COUNT=\"1\"/>"
    "<IMG ID=\"IMG_STAR\" W=\"8\" H=\"8\"/><IMG ID=\"IMG_RUN_RIGHT\" W=\"8\" H=\"8\"/>"
    "<IMG ID=\"IMG_RUN_LEFT\" W=\"8\" H=\"8\"/>"
    "<FORM ID=\"FRM_MOVE_ACTION_BIG\" W=\"40\" H=\"40\"><IMG ID=\"IMG_WAVE\" W=\"40\" H=\"40\" U=\"4\" V=\"1\"/></FORM>"
    "<FORM ID=\"FRM_MOVE_ACTION_SMALL\" W=\"20\" H=\"20\"><IMG ID=\"IMG_WAVE\" W=\"20\" H=\"20\" U=\"4\" V=\"1\"/></FORM>"
    "</FORM></XUI>";

// Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
inline void LoadLayout() { ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kLayout)); }

}  // namespace progressmaptest
