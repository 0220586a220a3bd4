/*
 * Exercises the Lua binding by registering small C++ functions and classes and then running Lua
 * chunks against them. BindingTest registers them after the fixture's own set-up; its tests use
 * Run to change the script state, Is to evaluate an expression and Raises to match an error
 * message. Tests that work on the Lua stack directly hold a QdScriptState::Lock and check that the
 * stack ends at the expected height. The later parts cover stack listing, table references and
 * values that push themselves.
 */
#include <lua.hpp>

#include <cstdint>

#include "client/script/LuaCall.h"
#include "client/script/LuaClass.h"
#include "client/script/LuaRun.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/ScriptValue.h"
#include "client/script/TableRef.h"
#include "client/script/tests/ScriptFixture.h"

namespace {

int32_t Echo(int32_t value) { return value; }
uint32_t EchoUnsigned(uint32_t value) { return value; }
bool EchoBool(bool value) { return value; }
bool IsNullText(const char* text) { return text == nullptr; }
int64_t MinusOne64() { return -1; }
uint64_t Max64() { return UINT64_MAX; }
int64_t Echo64(int64_t value) { return value; }

struct Counter {
  int32_t value = 0;
  void Add(int32_t n) { value += n; }
  int32_t Get() const { return value; }
};

// Shares the method name Get with Counter but answers 7, so a call that reached the wrong class
// would show.
struct Other {
  int32_t Get() const { return 7; }
};

// Borrows a native object, as window wrappers do.
struct Borrower {
  explicit Borrower(int* target = nullptr) : target_(target) {}
  explicit Borrower(lua_tinker::Handle<int> handle) : target_(handle.pointer) {}
  lua_tinker::Handle<int> GetObject() const { return {target_}; }
  const void* Borrowed() const { return target_; }
  // After this IsNil is true and Read gives 0 without following the pointer.
  void Forget() { target_ = nullptr; }
  bool IsNil() const { return target_ == nullptr; }
  int32_t Read() const { return target_ == nullptr ? 0 : *target_; }
  int* target_;
};

// A class no state registers; counts its copies still alive.
struct NeverRegistered {
  static inline int alive = 0;
  NeverRegistered() { ++alive; }
  // Declaring this constructor also keeps the compiler from adding a move constructor, so a value
  // handed on from a temporary is counted too.
  NeverRegistered(const NeverRegistered&) { ++alive; }
  ~NeverRegistered() { --alive; }
};

// Telling the registry that this object left does not change the number itself, so a new borrower
// can still read 42 from it.
int g_target = 42;
Borrower MakeBorrower() { return Borrower(&g_target); }
double g_other = 1.5;
// Points to a double, to be refused where a handle to an int is wanted.
lua_tinker::Handle<double> OtherHandle() { return {&g_other}; }

class BindingTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_tinker::def(L, "Echo", Echo);
    lua_tinker::def(L, "EchoUnsigned", EchoUnsigned);
    lua_tinker::def(L, "EchoBool", EchoBool);
    lua_tinker::def(L, "IsNullText", IsNullText);
    lua_tinker::def(L, "MinusOne64", MinusOne64);
    lua_tinker::def(L, "Max64", Max64);
    lua_tinker::def(L, "Echo64", Echo64);
    lua_tinker::def(L, "MakeBorrower", MakeBorrower);
    lua_tinker::ClassChain<Counter>(L, "Counter").SetConstructor<>().AddMethod("Add", &Counter::Add).AddMethod(
        "Get", &Counter::Get);
    lua_tinker::ClassChain<Other>(L, "Other").SetConstructor<>().AddMethod("Get", &Other::Get);
    lua_tinker::def(L, "OtherHandle", OtherHandle);
    lua_tinker::ClassChain<Borrower>(L, "Borrower")
        .SetConstructor<lua_tinker::Handle<int>>()
        .AddMethod("IsNil", &Borrower::IsNil)
        .AddMethod("Read", &Borrower::Read)
        .AddMethod("GetObject", &Borrower::GetObject);
  }
  void TearDown() override {
    // Both targets are globals that outlive the test, so they leave the registry here, before the
    // fixture tears down the scripts that borrowed them.
    ScriptBorrowRegistry::Leave(&g_target);
    ScriptBorrowRegistry::Leave(&g_other);
    ScriptFixture::TearDown();
  }
  // The message of the error the chunk raises.
  bool Raises(const std::string& chunk, const std::string& message) {
    // The chunk runs twice, once to see that it fails and once to fetch the message, so it has to
    // fail the same way both times. The last argument of find turns patterns off, which lets a
    // message hold brackets and dots; it must not contain two closing square brackets, which would
    // end the Lua string.
    return Is("not pcall(function() " + chunk + " end) and select(2, pcall(function() " + chunk +
              " end)):find([[" + message + "]], 1, true) ~= nil");
  }
};

TEST_F(BindingTest, NumbersTruthsAndTextsConvert) {
  // An unsigned result reaches Lua as the signed number with the same bits, so 4294967295 reads
  // -1. A number that does not fit an int32, NaN included, becomes -2147483648: 3e9 is neither
  // clamped nor wrapped. Fractions are cut toward zero. As a bool, 'x' and 0 are false, although
  // Lua itself counts both as true.
  const char* cases[] = {
      "EchoUnsigned(4294967295) == -1",
      "EchoUnsigned(-1) == -1",
      "Echo(3e9) == -2147483648",
      "Echo(0/0) == -2147483648",
      "Echo(2147483648) == -2147483648",
      "Echo(-7.9) == -7",
      "EchoUnsigned(-0.5) == 0",
      "EchoBool('1') == true",
      "EchoBool('x') == false",
      "EchoBool(1) and EchoBool(true)",
      "not EchoBool(0) and not EchoBool(nil) and not EchoBool(false)",
      "IsNullText(nil) and IsNullText({}) and not IsNullText(12)",
  };
  for (const char* c : cases) EXPECT_TRUE(Is(c)) << c;
}

TEST_F(BindingTest, SixtyFourBitValuesPrintAndCompare) {
  // Lua does not call __eq between such a value and a plain number, so MinusOne64() differs from
  // -1. The pair 256 and 1 needs a numeric comparison, since comparing little-endian bytes in
  // order would put 256 first. Max64() read as signed keeps its bits and prints -1, and a table
  // converts to 0.
  const char* cases[] = {
      "tostring(Max64()) == '18446744073709551615'",
      "tostring(MinusOne64()) == '-1'",
      "MinusOne64() == Echo64(-1)",
      "MinusOne64() ~= -1",
      "MinusOne64() < Echo64(1) and Echo64(256) > Echo64(1)",
      "Echo64(1) ~= Max64()",
      "tostring(Echo64(Max64())) == '-1'",
      "tostring(Echo64({})) == '0'",
  };
  for (const char* c : cases) EXPECT_TRUE(Is(c)) << c;
}

TEST_F(BindingTest, Int64ClassSetsFromHalves) {
  Run("a = INT64() b = INT64() a:Set(9, 0) b:Set(10, 0)");
  // IsBig tells whether its argument is the bigger one, strictly: a, set with 9, says yes to b,
  // set with 10, and b says no to itself.
  EXPECT_TRUE(Is("a:IsBig(b) and not b:IsBig(a) and not b:IsBig(b)"));
  Run("c = INT64() c:Set(5, 1) d = INT64() d:Set(0, 1)");
  EXPECT_TRUE(Is("d:IsBig(c) and not c:IsBig(d)"));
  // A -1 as the first half makes the whole value negative, so a is the bigger of the two.
  Run("e = INT64() e:Set(-1, 0)");
  EXPECT_TRUE(Is("e:IsBig(a) and not a:IsBig(e)"));
  EXPECT_TRUE(Raises("a:IsBig(5)", "no class at first argument"));
}

TEST_F(BindingTest, MethodsCheckTheirObject) {
  Run("c = Counter() c:Add(5) c:Add(2)");
  EXPECT_TRUE(Is("c:Get() == 7"));
  // With a dot instead of a colon the 5 lands in the object's place, which is what the hint in the
  // message is about.
  EXPECT_TRUE(Raises("c.Add(5)", "no class at first argument. (forgot ':' expression ?)"));
  EXPECT_TRUE(Raises("local o = Other() c.Get(o)", "no class at first argument"));
  EXPECT_TRUE(Raises("c:Missing()", "can't find 'Missing' class variable"));
  // A 64-bit value has a metatable too, so having one is not enough to pass as an object.
  EXPECT_TRUE(Raises("c.Get(MinusOne64())", "no class at first argument"));
}

TEST_F(BindingTest, NewFieldsAreSharedButMetamethodsAreRefused) {
  // A field written through one object is stored for the class, so c2 sees it as well.
  Run("c1 = Counter() c2 = Counter() c1.label = 'shared'");
  EXPECT_TRUE(Is("c2.label == 'shared'"));
  EXPECT_TRUE(Raises("c1.__index = function() return 1 end", "cannot be set"));
  EXPECT_TRUE(Raises("c1.__parent = Other", "cannot be set"));
  // A C++ method cannot be replaced this way: Get still reads as a function afterwards.
  Run("c1.Get = 5");
  EXPECT_TRUE(Is("type(c2.Get) == 'function'"));
}

TEST_F(BindingTest, SixtyFourBitMetamethodsCheckTheirOperands) {
  // A script can call these functions by hand with operands that Lua's own operators would not
  // pass them, so they must check the operands themselves.
  const char* calls[] = {
      "__s64.__tostring({})",
      "__u64.__tostring(Counter())",
      "__s64.__eq(MinusOne64(), {})",
      "__u64.__lt(nil, Max64())",
      "__s64.__le(Echo64(1), 'x')",
      "getmetatable(Max64()).__tostring(5)",
  };
  for (const char* call : calls) EXPECT_TRUE(Raises(call, "no class at first argument")) << call;
  // In Lua 5.1 newproxy lets a script make userdata with a metatable of its own; here it must be
  // absent.
  EXPECT_TRUE(Is("newproxy == nil"));
  EXPECT_TRUE(Is("getmetatable(MinusOne64()) == __s64 and getmetatable(Max64()) == __u64"));
  EXPECT_TRUE(Raises("__s64.__gc = print", "cannot be set"));
  // A finalizer on the public table is never the values' own.
  Run("rawset(__s64, '__gc', function() collected = true end) rawset(__s64, '__tostring', nil) "
      "local v = MinusOne64() v = nil collectgarbage()");
  // The values keep working from a table the script cannot reach: the planted finalizer did not
  // run, and tostring survives the loss of the public field.
  EXPECT_TRUE(Is("collected == nil and tostring(MinusOne64()) == '-1'"));
  // Replacing the globals must not matter, so the binding may not look its metatables up by these
  // names when it pushes a value.
  Run("__s64 = nil __u64 = {}");
  EXPECT_TRUE(Is("Echo64(MinusOne64()) == MinusOne64() and tostring(Max64()) == '18446744073709551615'"));
}

TEST_F(BindingTest, ClassTablesAreGuarded) {
  // The last two cases end in errors of Lua itself. A metatable with a __metatable field cannot be
  // replaced, and getmetatable then answers with that field, which here is nothing a script can
  // assign into.
  const struct {
    const char* chunk;
    const char* error;
  } refused[] = {
      {"Counter.__index = function() return 1 end", "cannot be set"},
      {"Counter.__gc = nil", "cannot be set"},
      {"setmetatable(Counter, nil)", "protected metatable"},
      {"getmetatable(Counter).__call = nil", "attempt to index"},
  };
  for (const auto& c : refused) EXPECT_TRUE(Raises(c.chunk, c.error)) << c.chunk;
  EXPECT_TRUE(Is("getmetatable(Counter()) == Counter"));
  // rawset reaches only the public table; values keep their methods and
  // their finalizer (the leak check at exit would see a lost one).
  Run("rawset(getmetatable(Counter()), '__gc', false) rawset(Counter, 'Get', nil) kept = Counter() kept:Add(3)");
  EXPECT_TRUE(Is("kept:Get() == 3"));
  // A method added in Lua reaches kept, which was made before it, as well as new objects: 3
  // doubled is 6, and a fresh Counter gives 0.
  Run("function Counter:Twice() return self:Get() * 2 end");
  EXPECT_TRUE(Is("kept:Twice() == 6 and Counter():Twice() == 0"));
}

TEST_F(BindingTest, DestroyedValuesRefuseTheirMethods) {
  // The finalizer is called twice by hand and the collector comes by at the end. The first call
  // destroys the Counter; the later ones must find nothing left to do.
  Run("c = Counter() c:Add(1) Counter.__index(c, '__gc')(c) c.__gc(c)");
  EXPECT_TRUE(Raises("c:Get()", "was destroyed"));
  EXPECT_TRUE(Raises("c:Add(2)", "was destroyed"));
  EXPECT_TRUE(Raises("Counter().Get(Other())", "no class at first argument"));
  Run("collectgarbage()");
}

TEST_F(BindingTest, AValueOfAClassTheStateDoesNotKnowIsFreedWithIt) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_tinker::push(L, NeverRegistered());
    lua_setglobal(L, "stray");
  }
  // The temporary ended with its statement, so the one still alive is the copy Lua holds.
  EXPECT_EQ(NeverRegistered::alive, 1);
  // The value has no registered class to supply a finalizer, yet its destructor must run when it
  // is collected.
  Run("stray = nil collectgarbage()");
  EXPECT_EQ(NeverRegistered::alive, 0);
}

TEST_F(BindingTest, AnswersOfTheWrongClassReadEmpty) {
  Run("function GiveOther() return Other() end function GiveCounter() local c = Counter() c:Add(4) return c end "
      "function GiveDead() local c = Counter() c.__gc(c) return c end");
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  EXPECT_EQ(lua_tinker::call<Counter>(L, "GiveCounter").Get(), 4);
  // A wrong or destroyed answer gives a default Counter, hence 0 and not the 7 of Other or the 4
  // of a real Counter.
  EXPECT_EQ(lua_tinker::call<Counter>(L, "GiveOther").Get(), 0);
  EXPECT_EQ(lua_tinker::call<Counter>(L, "GiveDead").Get(), 0);
  EXPECT_EQ(lua_tinker::call<XUI::CXUI_Wnd*>(L, "GiveOther"), nullptr);
  // The calls must leave nothing behind, also when the answer was refused.
  EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(BindingTest, PopAndGetGlobal) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  Run("answer = 4294967295");
  lua_tinker::get_global(L, "answer");
  lua_pushinteger(L, 7);
  // The 7 was pushed last and comes off first; the global below it then reads as the full
  // 4294967295, not as -1.
  EXPECT_EQ(lua_tinker::pop<int32_t>(L), 7);
  EXPECT_EQ(lua_tinker::pop<uint32_t>(L), 4294967295u);
  lua_pushnil(L);
  // Drops one value and converts nothing.
  lua_tinker::pop<void>(L);
  EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(BindingTest, BorrowedPointersGoStaleWhenTheirObjectLeaves) {
  Run("w = MakeBorrower()");
  EXPECT_TRUE(Is("w:Read() == 42 and not w:IsNil()"));
  // The number is still 42 in memory, so a Read of 0 shows that the wrapper let go of its pointer.
  ScriptBorrowRegistry::Leave(&g_target);
  EXPECT_TRUE(Is("w:IsNil() and w:Read() == 0"));
  // Borrowing the same address again must not bring the old wrapper back to life.
  Run("w2 = MakeBorrower()");
  EXPECT_TRUE(Is("w2:Read() == 42 and w:IsNil()"));
}

TEST_F(BindingTest, HandlesWrapTheirPointerAgainOnlyAsTheirOwnType) {
  Run("w = MakeBorrower() h = w:GetObject()");
  // A handle is bare userdata without methods, so it is only good for handing back to a
  // constructor.
  EXPECT_TRUE(Is("type(h) == 'userdata' and getmetatable(h) == nil"));
  // Wrapping the handle gives a second object for the same pointer, and the two do not compare
  // equal.
  EXPECT_TRUE(Is("Borrower(h):Read() == 42 and Borrower(h) ~= w"));
  // None of these is a handle to a live int: another type's handle, a wrapper, an object of
  // another class, nil, a 64-bit value, and the handle of an empty wrapper. They give an empty
  // Borrower and raise no error.
  const char* empty[] = {"Borrower(OtherHandle())", "Borrower(w)", "Borrower(Counter())", "Borrower(nil)",
                         "Borrower(MinusOne64())", "Borrower(Borrower(nil):GetObject())"};
  for (const char* made : empty) EXPECT_TRUE(Is(std::string(made) + ":IsNil()")) << made;
  EXPECT_TRUE(Raises("h:Read()", "attempt to index"));
  EXPECT_TRUE(Raises("w.Read(h)", "no class at first argument"));
  // A handle kept by the script goes stale with its object too, so wrapping it later cannot revive
  // the pointer.
  ScriptBorrowRegistry::Leave(&g_target);
  EXPECT_TRUE(Is("Borrower(h):IsNil()"));
}

TEST_F(BindingTest, BitLibrary) {
  // Shift counts use only their low five bits: 32 acts as 0 and leaves 1 alone, while -1 acts as
  // 31 and moves 1 into the sign bit. rshift fills with zeros, so -1 by 28 gives 15, and arshift
  // copies the sign, so -16 by 2 gives -4. mod takes the sign of its first operand: -7 by 3 is -1,
  // where Lua's own % gives 2.
  const char* cases[] = {
      "bit.bnot(0) == -1",
      "bit.band(240, 60) == 48",
      "bit.bor(1, 2, 4) == 7",
      "bit.bxor(5) == 5",
      "bit.lshift(1, 31) == -2147483648",
      "bit.lshift(1, 32) == 1",
      "bit.lshift(1, -1) == -2147483648",
      "bit.rshift(-1, 28) == 15",
      "bit.rshift(-2, 0) == 4294967295",
      "bit.arshift(-16, 2) == -4",
      "bit.arshift(2147483648, 0) == -2147483648",
      "bit.mod(-7, 3) == -1",
      "bit.mod(7.9, 2) == 1",
      "bit.band(2^31 + 1, -1) == -2147483648",
  };
  for (const char* c : cases) EXPECT_TRUE(Is(c)) << c;
  EXPECT_TRUE(Raises("bit.mod(5, 0)", "division by zero"));
  // The quotient 2147483648 does not fit an int32, which makes the C++ remainder undefined, so the
  // pair has to be refused before dividing.
  EXPECT_TRUE(Raises("bit.mod(-2147483648, -1)", "out of range"));
  EXPECT_TRUE(Raises("bit.band()", "number expected"));
}

}  // namespace

namespace {

using StackListingTest = ScriptFixture;

TEST_F(StackListingTest, ListsEveryValueByType) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    int top = lua_gettop(L);
    lua_pushnil(L);
    lua_pushboolean(L, 1);
    lua_pushnumber(L, 2.5);
    lua_pushstring(L, "text");
    lua_tinker::PrintStack(L);
    lua_settop(L, top);
  }
  // The count comes first, then the values from the bottom up. A count of 4 needs a stack that was
  // empty before the pushes.
  EXPECT_NE(Alerts().find("Type:4\n\tnil\n\tboolean\ttrue\n\tnumber\t2.500000\n\tstring\ttext"), std::string::npos);
}

}  // namespace

namespace {

using TableRefTest = ScriptFixture;

TEST_F(TableRefTest, NamedTablesArePublishedAndTheStackIsRestored) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    int top = lua_gettop(L);
    {
      lua_tinker::TableRef modes(L, "Modes");
      modes.set("First", 1);
      lua_pushnil(L);
      // The nil takes the table's slot and moves the table one up, so a reference that trusted its
      // first slot would now write to the nil.
      lua_insert(L, modes.Index());
      lua_tinker::TableRef copy = modes;
      copy.set("Name", "two");
    }
    {
      lua_tinker::TableRef fresh(L);
      fresh.set("x", 3);
    }
    // Only the nil put in by hand remains: both tables left the stack with their last handles,
    // though modes and copy shared one.
    EXPECT_EQ(lua_gettop(L), top + 1);
    lua_settop(L, top);
  }
  EXPECT_TRUE(Is("Modes.First == 1 and Modes.Name == 'two'"));
}

TEST_F(TableRefTest, APoppedTableLeavesWithItsLastHandle) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  int top = lua_gettop(L);
  lua_newtable(L);
  lua_pushvalue(L, -1);
  // The global keeps the table alive once the stack has let go of it, so the field can be read
  // afterwards.
  lua_setglobal(L, "popped");
  {
    // Popping into a TableRef leaves the table on the stack for as long as the handle lives, hence
    // the height of one above the start.
    lua_tinker::TableRef table = lua_tinker::pop<lua_tinker::TableRef>(L);
    table.set("n", 5);
    EXPECT_EQ(lua_gettop(L), top + 1);
  }
  EXPECT_EQ(lua_gettop(L), top);
  lua_getglobal(L, "popped");
  lua_getfield(L, -1, "n");
  EXPECT_EQ(lua_tointeger(L, -1), 5);
  lua_settop(L, top);
}

}  // namespace

namespace {

// A value that pushes a number of its own.
class Answer : public lua_tinker::ScriptValue {
 public:
  void Push(lua_State* L) const override { lua_pushnumber(L, 42); }
};

Answer g_answer;
lua_tinker::ScriptValue* TheAnswer() { return &g_answer; }
// A null pointer has no Push to call, so the binding has to supply the nil.
lua_tinker::ScriptValue* NoValue() { return nullptr; }

using ScriptValueTest = ScriptFixture;

TEST_F(ScriptValueTest, AValuePushesItselfAndNoneIsNil) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::def(guard.GetState(), "TheAnswer", &TheAnswer);
    lua_tinker::def(guard.GetState(), "NoValue", &NoValue);
  }
  EXPECT_TRUE(Is("TheAnswer() == 42"));
  EXPECT_TRUE(Is("NoValue() == nil"));
}

}  // namespace
