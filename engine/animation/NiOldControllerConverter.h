#pragma once
// Turns the self-contained look-at, path and roll controllers of scene
// files before 10.1.0.104 into transform controllers driven by look-at and
// path interpolators (a roll becomes the roll of the look-at on the same
// object), right after such a file is loaded.
class NiNIFStream;
class NiObject;
class NiObjectNET;
class NiTimeController;

class NiOldControllerConverter {
 public:
  // The stream's post-load step: only files before 10.1.0.104.
  static void ConvertOldControllers(NiNIFStream& kStream, NiObject* pkObject);
  // The object's controllers in list order, then its children's.
  static void ConvertControllersOf(NiObject* pkObject);
  // Flag bits 0-4 (time mode, cycle, active, backwards), frequency and key
  // range.
  static void CopyControllerTiming(const NiTimeController* pkFrom, NiTimeController* pkTo);

 private:
  static void ConvertLookAtController(NiTimeController* pkController, NiObjectNET* pkTarget);
  static void ConvertPathController(NiTimeController* pkController, NiObjectNET* pkTarget);
  static void ConvertRollController(NiTimeController* pkController, NiObjectNET* pkTarget);
};
