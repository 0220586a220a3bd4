/*
 * Checks what the client settles before and around its main run: the window size chosen from the
 * option file and the desktop, the globals that size is written to, the command line text, the
 * leak line, and the renderer library's start and stop. The size and command line tests write
 * files into a working folder and then call the ClientEntry functions directly. The last two tests
 * need no folder and use no fixture. Since the window library's globals and the shader factories
 * outlive a test, each change to them is undone before the next test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "client/app/ClientEntry.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/AppTestSupport.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/system/NiStaticDataManager.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"

namespace {

// Differs from the 1024 x 768 fallback in both directions, so a result shows which source each
// number came from.
constexpr ClientEntry::Size kDesktop{1600, 900};

class EntryTest : public ::testing::Test {
 protected:
  // Puts back the two window library globals that ApplyWindowSize can change, even when a check in
  // the test body has failed.
  void TearDown() override {
    XUI::Globals().screenSize = m_kScreenSize;
    XUI::Globals().fixedResolution = m_bFixedResolution;
  }
  void WriteHere(const std::string& kName, const std::string& kText) {
    vtest::WriteFile(m_kFolder.Here(kName), kText);
  }
  // Replaces the option file and chooses again, so one test can run many cases in the same folder.
  ClientEntry::Size SizeFor(const std::string& kGroups) {
    WriteHere("Config.xml", "<CONFIG>" + kGroups + "</CONFIG>");
    return ClientEntry::ChooseWindowSize(kDesktop);
  }

  apptest::WorkingFolder m_kFolder;
  // Member initialisers run before the test body, so these two hold the values from before the
  // test touched them.
  const POINT2 m_kScreenSize = XUI::Globals().screenSize;
  const bool m_bFixedResolution = XUI::Globals().fixedResolution;
};

struct SizeCase {
  const char* pcName;
  const char* pcGroups;
  int32_t iWidth;
  int32_t iHeight;
};

TEST_F(EntryTest, TheWindowSizeComesFromTheGameGroupOfTheOptionFile) {
  // Without a usable entry each side falls back on its own: "borderless 0" gives 800 x 768, the
  // width read and the height left at its default. BORDERLESS 1 takes the desktop's 1600 x 900 and
  // ends that group, so a width after it is not read. A second GAME group is still read on top:
  // 1600 x 900 becomes 1600 x 600. A RESOLUTION_WIDTH without VALUE counts as 0, not as absent.
  const SizeCase akCases[] = {
      {"resolution", "<GAME><I NAME=\"RESOLUTION_WIDTH\" VALUE=\"1280\"/><I NAME=\"RESOLUTION_HEIGHT\" VALUE=\"1024\"/></GAME>",
       1280, 1024},
      {"no game group", "<SOUND><I NAME=\"RESOLUTION_WIDTH\" VALUE=\"1280\"/></SOUND>", 1024, 768},
      {"lower-case group", "<game><I NAME=\"RESOLUTION_WIDTH\" VALUE=\"1280\"/></game>", 1024, 768},
      {"borderless stops the group",
       "<GAME><I NAME=\"BORDERLESS\" VALUE=\"1\"/><I NAME=\"RESOLUTION_WIDTH\" VALUE=\"800\"/></GAME>", 1600, 900},
      {"borderless after a width",
       "<GAME><I NAME=\"RESOLUTION_WIDTH\" VALUE=\"800\"/><I NAME=\"BORDERLESS\" VALUE=\"1\"/></GAME>", 1600, 900},
      {"borderless 0", "<GAME><I NAME=\"BORDERLESS\" VALUE=\"0\"/><I NAME=\"RESOLUTION_WIDTH\" VALUE=\"800\"/></GAME>",
       800, 768},
      {"a later group still counts",
       "<GAME><I NAME=\"BORDERLESS\" VALUE=\"1\"/></GAME><GAME><I NAME=\"RESOLUTION_HEIGHT\" VALUE=\"600\"/></GAME>",
       1600, 600},
      {"no value", "<GAME><I NAME=\"RESOLUTION_WIDTH\"/></GAME>", 0, 768},
      {"no name", "<GAME><I VALUE=\"5\"/></GAME>", 1024, 768},
  };
  for (const SizeCase& kCase : akCases) {
    const ClientEntry::Size kSize = SizeFor(kCase.pcGroups);
    EXPECT_EQ(kSize.iWidth, kCase.iWidth) << kCase.pcName;
    EXPECT_EQ(kSize.iHeight, kCase.iHeight) << kCase.pcName;
  }
}

TEST_F(EntryTest, WithoutAReadableOptionFileTheDesktopsSizeIsTaken) {
  ClientEntry::Size kSize = ClientEntry::ChooseWindowSize(kDesktop);
  EXPECT_EQ(kSize.iWidth, 1600);
  EXPECT_EQ(kSize.iHeight, 900);
  // Unclosed elements make the file unreadable, which counts the same as having no file: the
  // desktop's size, not 1024 x 768.
  WriteHere("Config.xml", "<CONFIG><GAME>");
  kSize = ClientEntry::ChooseWindowSize(kDesktop);
  EXPECT_EQ(kSize.iWidth, 1600);
  WriteHere("Config.xml", "<OTHER/>");
  kSize = ClientEntry::ChooseWindowSize(kDesktop);
  EXPECT_EQ(kSize.iWidth, 1024) << "readable without a CONFIG element";
}

TEST_F(EntryTest, TheWindowLibraryTakesTheSizeAndLeavesTheFixedLayoutForAnother) {
  // Set by hand so that the first call can show 1024 x 768 keeps the flag and the second that 1280
  // x 1024 clears it.
  XUI::Globals().fixedResolution = true;
  ClientEntry::ApplyWindowSize(ClientEntry::Size{1024, 768});
  EXPECT_TRUE(XUI::Globals().fixedResolution);
  EXPECT_EQ(XUI::Globals().screenSize.x, 1024);
  ClientEntry::ApplyWindowSize(ClientEntry::Size{1280, 1024});
  EXPECT_FALSE(XUI::Globals().fixedResolution);
  EXPECT_EQ(XUI::Globals().screenSize.x, 1280);
  EXPECT_EQ(XUI::Globals().screenSize.y, 1024);
  // The application keeps the size for the render pipeline as well.
  EXPECT_EQ(QdOskavel::GetClientSize().iWidth, 1280);
  EXPECT_EQ(QdOskavel::GetClientSize().iHeight, 1024);
  // TearDown covers only the window library's globals, so the size kept by QdOskavel is set here,
  // or later tests would start with 1280 x 1024.
  QdOskavel::SetClientSize(1024, 768);
}

TEST_F(EntryTest, AnEmptyCommandLineIsReadFromTheCommandFile) {
  EXPECT_EQ(ClientEntry::CommandLineText(L""), "");
  // Each line-end character becomes one space: "\r\n" turns into two and the final "\n" into one
  // trailing space.
  WriteHere("cmdline.txt", "ID:tester\r\n/SiteIndex:3\n");
  EXPECT_EQ(ClientEntry::CommandLineText(L""), "ID:tester  /SiteIndex:3 ");
  EXPECT_EQ(ClientEntry::CommandLineText(L"-full"), "-full") << "a given command line wins";
  // At most 1023 characters are taken; the other 977 of the 2000 are dropped without an error.
  WriteHere("cmdline.txt", std::string(2000, 'x'));
  EXPECT_EQ(ClientEntry::CommandLineText(L""), std::string(1023, 'x'));
  // The length 5 is given so that the zero byte and "cd" reach the file; the text read back ends
  // at the zero.
  WriteHere("cmdline.txt", std::string("ab\0cd", 5));
  EXPECT_EQ(ClientEntry::CommandLineText(L""), "ab");
}

// The leak is final minus initial, 22 - 19 = 3. A final count below the initial one, 17 against
// 19, is reported as no leak.
TEST(LeakReportTest, TheLeakingLineOnlyWhenObjectsRemain) {
  EXPECT_EQ(ClientEntry::LeakReport(19, 19),
            "\nDeduduru NiRefObject counts:  initial = 19, final = 19. Application has no object leaks.\n\n");
  EXPECT_EQ(ClientEntry::LeakReport(19, 17),
            "\nDeduduru NiRefObject counts:  initial = 19, final = 17. Application has no object leaks.\n\n");
  EXPECT_EQ(ClientEntry::LeakReport(19, 22),
            "\nDeduduru NiRefObject counts:  initial = 19, final = 22. Application is leaking 3 objects\n\n");
}

TEST(RendererLibraryTest, TheRendererLibraryStartsWithTheEngineAndGoesWithIt) {
  ASSERT_TRUE(NiStaticDataManager::IsInitialized());
  // Nothing may be registered for the extension yet, or the checks after AddRendererLibrary would
  // prove nothing.
  ASSERT_EQ(NiD3DShaderProgramFactory::GetProgramCreator("water.vsh"), nullptr);
  // The engine runs already: the library starts at once.
  ClientEntry::AddRendererLibrary();
  // Creators are found by the file's extension, and "water.PSH" shows that its case does not
  // matter.
  for (const char* pcFile : {"water.vsh", "water.PSH", "water.vso", "water.pso", "water.hlsl"})
    EXPECT_NE(NiD3DShaderProgramFactory::GetProgramCreator(pcFile), nullptr) << pcFile;
  EXPECT_NE(NiD3DShaderFactory::GetD3DShaderFactory(), nullptr);
  // Geometry without a shader of its own is drawn by the standard material.
  NiPointer<NiDX9Renderer> spRenderer = rendertest::CreateRenderer(32, 32);
  ASSERT_NE(spRenderer, nullptr);
  EXPECT_NE(dynamic_cast<NiStandardMaterial*>(spRenderer->GetDefaultMaterial()), nullptr);
  EXPECT_EQ(spRenderer->GetDefaultMaterial(), spRenderer->GetInitialDefaultMaterial());
  // Lets go of this renderer so that the one created after the removal picks its default material
  // afresh.
  spRenderer = nullptr;
  // Added again, it starts once; removed, it stops.
  ClientEntry::AddRendererLibrary();
  EXPECT_NE(NiD3DShaderProgramFactory::GetProgramCreator("water.hlsl"), nullptr);
  // One removal undoes both additions, since the second did not start the library again.
  ClientEntry::RemoveRendererLibrary();
  EXPECT_EQ(NiD3DShaderProgramFactory::GetProgramCreator("water.hlsl"), nullptr);
  EXPECT_EQ(NiD3DShaderFactory::GetD3DShaderFactory(), nullptr);
  spRenderer = rendertest::CreateRenderer(32, 32);
  ASSERT_NE(spRenderer, nullptr);
  EXPECT_EQ(spRenderer->GetDefaultMaterial(), spRenderer->GetDefaultShaderMaterial()) << "no standard material left";
  spRenderer = nullptr;
  D3D9Machine::Get().Reset();
}

}  // namespace
