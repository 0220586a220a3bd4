#pragma once
// Joins the parts of the client that exist to start-up, the frame and
// shut-down: the rows of the XML object factory, the start-up and frame
// slots they fill, the releases they register, the packet dispatcher's
// ports, the scripts' settings and the window's quit question. A part that
// is not built yet is simply not listed here. Called once by the program
// before the application starts.
#include <functional>

class QdMiniMapBase;

class QdClientParts {
 public:
  // The program's UI scene makes minimaps with it, once the map windows
  // give it; it reaches the scene whether or not the scene exists yet.
  static void SetMiniMapFactory(std::function<QdMiniMapBase*()> kFactory);
  static void Install();
  // The tables queue the XML files they name on the load group and write
  // their progress to the engine's log; each load rebuilds the jumping-
  // character events. Start-up calls it before the tables load.
  static void InstallTableSeams();
  // Start-up fills the packet dispatcher's routing table; a type registered
  // twice stops start-up.
  static void InstallPacketDispatch();
  // The start-up slots the parts fill.
  static void InstallStartUp();
};
