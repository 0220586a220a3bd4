#pragma once
// The program entry: the working folder, the window size from the options
// file, the command line (or "./cmdline.txt" when there is none), the
// application with its window, its three phases (start-up, the main loop,
// shut-down), and the report of leaked engine objects.
#include <cstdint>
#include <string>

#include "platform/win32/WindowTypes.h"

class ClientEntry {
 public:
  struct Size {
    int32_t iWidth;
    int32_t iHeight;
  };

  // What the program adds to a run.
  struct RunSettings {
    // Makes the program's folder the working folder (the program's own run).
    bool bUseProgramFolder = true;
    // Starts and shuts down the engine's static data around the run.
    bool bOwnsEngine = true;
    // Ends the run through the normal path after that many frames; 0 never.
    uint32_t uiFrameLimit = 0;
    // Joins the parts of the client once the application and its
    // configuration exist, before start-up.
    void (*pfnJoinParts)() = nullptr;
    // False for a run without a display: its options stay in memory.
    bool bSavesOptions = true;
  };

  // Runs the client; 0 on every path.
  static int Run(HINSTANCE hInstance, const std::wstring& kCommandLine, int iShowMode, const RunSettings& kSettings);

  // The window size: 1024 x 768, or what group "GAME" of "./Config.xml"
  // says (RESOLUTION_WIDTH and _HEIGHT; BORDERLESS 1 takes the desktop and
  // ends the group); the desktop's size when the file cannot be read.
  static Size ChooseWindowSize(const Size& kDesktop);
  // Hands the size to the window library (and its layout offset).
  static void ApplyWindowSize(const Size& kSize);
  // The text for the command-line parser: the command line, or the text of
  // "./cmdline.txt" (at most 1023 bytes, line ends made blanks) when it is
  // empty.
  static std::string CommandLineText(const std::wstring& kCommandLine);
  // The leak report's lines for the counts.
  static std::string LeakReport(uint32_t uiInitial, uint32_t uiFinal);
  // Hands the renderer's library to the engine's start-up (at once when the
  // engine runs): its shader and program factories, the program creators
  // for program files and the standard material as the default material of
  // geometry without a shader of its own exist before the renderer is made,
  // and go after it.
  static void AddRendererLibrary();
  static void RemoveRendererLibrary();

 private:
  // The engine's static data with the renderer's library, around a run.
  static void StartEngine();
  static void StopEngine();
};
