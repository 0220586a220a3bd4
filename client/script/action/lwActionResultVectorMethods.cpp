/*
 * Creates, deletes and reads result vectors for scripts. A new vector is entered in
 * ScriptMadeObjects, and deletion goes ahead only if that register gives it up, which separates
 * vectors made by scripts from those owned by native code. GetResult hands out results tied to
 * their vector.
 */
#include "client/script/action/lwActionResultVectorMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "rules/skills/QdActionResultVector.h"

namespace lwActionResultVectorMethods {

lwActionResultVector NewActionResultVector() {
  auto* vector = new QdActionResultVector();
  // Without this entry DeleteActionResultVector would refuse the vector, and nothing here would
  // free it.
  ScriptMadeObjects::Instance().Add(vector);
  return lwActionResultVector(vector);
}

void DeleteActionResultVector(lwActionResultVector vector) {
  if (vector.IsNil()) {
    actionscript::CheckGroup("lwDeleteActionResultVector", __LINE__, "[%s]-[%d] kObject() == NULL");
    return;
  }
  // Take both asks and strikes the entry out, so it must succeed before anything is freed. A
  // vector that native code owns ends here with a warning and stays intact.
  if (!ScriptMadeObjects::Instance().Take(vector.Get())) {
    actionscript::WarningLine("lwDeleteActionResultVector", __LINE__, "vector not made by NewActionResultVector");
    return;
  }
  ScriptBorrowRegistry::Leave(vector.Get());
  delete vector.Get();
}

lwActionResult GetResult(const lwActionResultVector& self, lwGUID target, bool create) {
  if (self.Get() == nullptr) return lwActionResult();
  // The vector goes along as the owner, so the value can tell when its result has gone with it.
  return lwActionResult(self.Get()->GetResult(target.GetGUID(), create), self.Get());
}

lua_tinker::Handle<QdActionResultVector> GetObject(const lwActionResultVector& self) { return {self.Get()}; }

bool IsNil(const lwActionResultVector& self) { return self.IsNil(); }

bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "NewActionResultVector", &NewActionResultVector);
  lua_tinker::def(L, "DeleteActionResultVector", &DeleteActionResultVector);
  lua_tinker::ClassChain<lwActionResultVector>(L, "ActionResultVector")
      .SetCall(&actionscript::ConstructFromHandle<lwActionResultVector, QdActionResultVector>)
      .AddFunction<&GetResult>("GetResult")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&IsNil>("IsNil");
  return true;
}

}  // namespace lwActionResultVectorMethods
