#pragma once
// Recording back-ends and a fresh window library for each test: the
// library-wide state reset, a manager initialised with the fakes, and a
// script hook that records every script it is asked to run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/STextDrawRecord.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"
#include "xui/manager/CXUI_TextTable_Base.h"

namespace xuitest {

class FakeResources : public XUI::CXUI_Resource_Manager_Base {
 public:
  bool VPrepareResource(const std::wstring& path) override {
    prepared.push_back(path);
    return true;
  }
  XUI::ResourceHandle VCreateResource(const std::wstring& path) override {
    if (path.empty() || path == L"missing.dds") return 0;
    created.push_back(path);
    return next++;
  }
  XUI::ResourceHandle VCreateIconResource(const XUI::SIconRect&) override { return next++; }
  bool VReleaseResource(XUI::ResourceHandle& handle) override {
    released.push_back(handle);
    handle = 0;
    return true;
  }
  XUI::ResourceHandle VCreateOffscreen(POINT2, int32_t, uint32_t, float) override { return next++; }
  bool VReleaseIconResource(XUI::ResourceHandle& handle) override {
    handle = 0;
    return true;
  }

  std::vector<std::wstring> prepared;
  std::vector<std::wstring> created;
  std::vector<XUI::ResourceHandle> released;
  XUI::ResourceHandle next = 100;
};

class FakeRenderer : public XUI::CXUI_Renderer_Base {
 public:
  bool VRenderText(const XUI::STextDrawRecord& record) override {
    texts.push_back(record);
    return true;
  }
  bool VRenderSprite(XUI::ResourceHandle& image, int32_t& drawIndex, const XUI::SDrawRecord& record, bool) override {
    sprites.push_back(record);
    images.push_back(image);
    drawIndex = 7;
    return true;
  }
  bool VRenderOffscreen(void*&) override {
    ++offscreenForms;
    return true;
  }

  std::vector<XUI::STextDrawRecord> texts;
  std::vector<XUI::SDrawRecord> sprites;
  std::vector<XUI::ResourceHandle> images;
  int offscreenForms = 0;
};

class FakeMedia : public XUI::CXUI_MediaPlayer_Base {
 public:
  bool VPlayByPath(const std::wstring& path) override {
    paths.push_back(path);
    return true;
  }
  bool VPlayByID(const std::wstring& id) override {
    if (!id.empty()) ids.push_back(id);
    return true;
  }

  std::vector<std::wstring> paths;
  std::vector<std::wstring> ids;
};

class FakeTextTable : public XUI::CXUI_TextTable_Base {
 public:
  std::wstring VText(int32_t number) override { return L"text" + std::to_wstring(number); }
};

// One script run: the script text and the ID of its window.
struct ScriptRun {
  std::string script;
  std::wstring window;
};

std::vector<ScriptRun>& ScriptRuns();
// What the script hook answers.
bool& ScriptResult();
bool RecordScript(const std::string& script, XUI::CXUI_Wnd* window);
// The scripts run, in order, as one text: "script@WINDOW " each.
std::string ScriptLog();

// The program's own window manager (CXUI_Manager::Instance(), which the
// script layer reaches) initialised with the recording back-ends; false when
// its initialisation fails.
bool InitProgramManager();

// A plain window class for tests.
class TestWnd : public XUI::CXUI_Wnd {
 public:
  XUI::CXUI_Wnd* VCreate() override { return new TestWnd; }
  XUI::CXUI_Wnd* VClone() override {
    TestWnd* copy = new TestWnd;
    copy->CopyFrom(*this);
    return copy;
  }
};

class XuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window with the given attributes (name, value pairs in order).
  std::unique_ptr<TestWnd> MakeWnd(const std::vector<std::pair<std::wstring, std::wstring>>& attributes);
  bool Load(const std::string& xml);
  void Click(int32_t x, int32_t y, int32_t button = XUI::BUTTON_LEFT);
  void MoveTo(int32_t x, int32_t y);

  FakeResources resources;
  FakeRenderer renderer;
  FakeMedia media;
  FakeTextTable textTable;
  XUI::CXUI_HotKeyModifier modifiers;
  std::unique_ptr<XUI::CXUI_Manager> manager;
};

}  // namespace xuitest
