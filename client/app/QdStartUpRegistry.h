#pragma once
// What the parts of the client contribute to start-up. The start-up code
// fixes the order, the log lines and what a failure means; each place where
// a part of the client does its share is a slot, and a part that exists adds
// its work to the slots it owns. A slot nobody filled does nothing: a part
// that is not there neither fails nor pretends to succeed.
//
// Slots are filled before start-up begins (main thread) and only read while
// it runs; steps 1 to 17 read them on the loader's threads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/app/QdSlotTable.h"

class QdStartUpRegistry {
 public:
  enum Slot : int32_t {
    // Application start-up, in the order it reaches them.
    TEXTURE_SETUP = 0,   // pixel-data release, texture search folders
    PACKET_DISPATCH,     // the packet dispatcher's routing table
    DRAW_WORKFLOW,       // the frame's drawing workflow on the renderer
    TEXT_FILTER,         // the text filter's code ranges from the tables
    OPENING_MOVIE,       // plays the movie "opening"
    // Step 0.
    RENDER_MANAGER,
    FONTS,
    STEP0_PREPARE,       // world-object pool, quest manager, shine-stone data
    DEFINITION_TABLES,   // the game tables from "../Table/"
    UI_SCENE,
    UI_SECOND_STAGE,
    UI_EXTRAS,           // environment effects, house lists and windows
    // Step 1.
    MESSENGER_CLIENT,    // service region 7 only
    INPUT_OBSERVERS,     // the pilot registry joins the input observers
    // Steps 2 to 17.
    NETWORK,
    PHYSICS,
    SHADER_SYSTEM,
    SHADER_DEPENDENT,    // the render manager's shader-dependent preparation
    SHADER_USERS,        // skill-target managers, zone drawing
    STEP5_TABLES,        // cash shop, achievement notices, world map
    EFFECTS_RUNTIME,
    PARTICLES,
    SET_EFFECTS,
    STEP7_TABLES,        // the many tables, managers and preloads of step 7
    SOUND_TABLE,
    WEAPON_SOUNDS,
    BASE_ACTOR_9,        // one base actor manager each, 9 to 16
    BASE_ACTOR_16 = BASE_ACTOR_9 + 7,
    SELECTION_STAGE,
    // The script start.
    SOUND_SYSTEM,
    BGM_PREPARATION,
    IME,
    SLOT_COUNT
  };

  // What a slot's failure means.
  enum Failure : int32_t {
    FAILURE_IGNORED = 0,  // reported when it has a text, start-up goes on
    FAILURE_ENDS_STEP,    // the step ends with false
    FAILURE_ENDS_START,   // start-up stops
  };

  // Work of one part; false is a failure of the slot.
  using Action = std::function<bool()>;

  static QdStartUpRegistry& Instance();

  void Add(Slot eSlot, Action kAction) { m_kSlots.Add(eSlot, std::move(kAction)); }
  bool IsFilled(Slot eSlot) const { return m_kSlots.IsFilled(eSlot); }
  // The slots nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralSlots() const;
  // Empties every slot. For tests and the end of the program.
  void Clear() { m_kSlots.Clear(); }

  // Runs the slot's contributions in order. A failure is reported with the
  // slot's text (through QdError with the function name given) and, unless
  // ignored, ends the run: false. Nothing in the slot: true.
  bool Run(Slot eSlot, const char* pcFunction) const;
  // The failure texts and meanings of the slots.
  static const char* FailureText(Slot eSlot);
  static Failure FailureOf(Slot eSlot);

  // The base actor-manager file of steps 9 to 16; null for other steps.
  static const char* BaseActorFile(uint32_t uiStep);

 private:
  QdSlotTable<Action, SLOT_COUNT> m_kSlots;
};
