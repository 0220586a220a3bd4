#pragma once
// Script class "PetitionDlg": the petition window's scripts reach the
// petition module through it; the global "GetPetitionUI" hands out one
// over the program's module. The class is made only from another of its
// values, so no other script value can pass for the module.
class QdPetitionMgr;
struct lua_State;

class lwUIPetition {
 public:
  explicit lwUIPetition(QdPetitionMgr* pkMgr) : m_pkMgr(pkMgr) {}

  static void RegisterWrapper(lua_State* L);
  // The global "GetPetitionUI"; given before the first script state opens.
  static void SetGlobalBody();

  bool Remainder_Petition();
  // The title and note of the open window's edits; an empty title is
  // refused with a message and sends nothing.
  bool Send_Petition_To_GM();

 private:
  QdPetitionMgr* m_pkMgr;
};
