-- The demo's first map: the hooks and scripts its description names.

-- The map is ready: the meadow is a field, whose dead may revive for
-- money (ground attribute 1), and where parties form: a ground of the
-- attribute 1 alone takes none, so it carries 0x1000 beside it, a mark no
-- rule of the client reads.
function Demo01_Init(world)
  world:SetAttr(0x1001)
  return true
end

-- The map's own key: nothing bound yet.
function Demo01_Key(world, pressed)
  return true
end

-- I opens the bag, showing the miscellaneous items, and closes it again;
-- the cursor that carries its icons opens with it.
function Demo01_Bag(world, pressed)
  if not pressed then return true end
  if IsVisible("Inv") then
    CloseUI("Inv")
    ODS("[Demo] the bag closes\n", false, 0)
  else
    ChangeInvViewGroup(3)
    ActivateUI("Inv", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the bag opens\n", false, 0)
  end
  return true
end

-- C shows the character window's page, filled with the player's level,
-- name and values, with the worn weapon's slot and the equipment bag's
-- view beside it, and hides them again; the window itself stays open, so the refreshes after each change
-- of the player's abilities find it.
function Demo01_CharInfo(world, pressed)
  if not pressed then return true end
  local window = GetUIWnd("CharInfo")
  if window:IsNil() then return true end
  local page = window:GetControl("FRM_CHAR_INFO")
  if page:IsVisible() then
    page:Visible(false)
    CloseUI("InvEquip")
    CloseUI("SFRM_ITEM_SKILL")
    ODS("[Demo] the character window closes\n", false, 0)
  else
    SetCharInfoToUI(page, GetMyActor():GetPilotGuid())
    page:Visible(true)
    ChangeInvViewGroup(1)
    ActivateUI("InvEquip", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the character window opens\n", false, 0)
  end
  return true
end

-- P opens the party window and closes it again.
function Demo01_Party(world, pressed)
  if pressed then Demo_ToggleParty() end
  return true
end

-- 9 opens the party finder, which asks for the parties looking for
-- members, and closes it again.
function Demo01_PartyFinder(world, pressed)
  if pressed then Demo_TogglePartyFinder() end
  return true
end

-- L opens the post window at the meadow's mailbox and closes it again.
function Demo01_Mail(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_POST") then
    Demo_CloseMailbox()
  else
    Demo_OpenMailbox()
  end
  return true
end

-- W asks to enter the open market and leaves it again.
function Demo01_Market(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_AUCTION_MAIN") then
    Demo_LeaveMarket()
  else
    Demo_EnterMarket(world)
  end
  return true
end

-- "," shows the personal shops' title balloons at the meadow's stalls and
-- hides them again.
function Demo01_Stalls(world, pressed)
  if pressed then Demo_ToggleStalls(world) end
  return true
end

-- K opens the book at its rank page and closes it again.
function Demo01_Book(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_BOOK5") then
    Demo_CloseBook()
  else
    Demo_OpenBook()
  end
  return true
end

-- Y enters the cash shop and leaves it again.
function Demo01_CashShop(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_CASH_SHOP") then
    Demo_LeaveCashShop()
  else
    Demo_EnterCashShop(world)
  end
  return true
end

-- F7 asks for the in-game gacha's list, whose answer opens it, or closes it.
function Demo01_Gacha(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_INGAME_GACHA") then
    CloseUI("SFRM_INGAME_GACHA")
    ODS("[Demo] the in-game gacha closes\n", false, 0)
  else
    ReqIGGachaList()
  end
  return true
end

-- The player comes to the gate, stands at it and leaves it: nothing opens
-- yet.
function Demo01_Gate_OnEnter(trigger, actor)
  return true
end

function Demo01_Gate_OnUpdate(trigger, actor)
  return true
end

function Demo01_Gate_OnLeave(trigger, next, actor)
  return true
end

-- The map's world action: nothing rings yet; it ends at its first update.
function Demo01_Bell_OnEnter(action, offset)
end

function Demo01_Bell_OnUpdate(action, elapsed)
  return false
end

function Demo01_Bell_OnLeave(action)
end

function Demo01_Bell_OnReceivePacket(action, packet)
end

-- J shows the system inventories waiting (each opens the bag, on the
-- miscellaneous items, beside it) with the cursor their icons are dragged
-- by, and hides them again, with the bag when they opened it. The client
-- numbers their windows from SFRM_SYSTEM_INVEN0, a hundred at most.
local Demo_SystemInventoryWindows = 100
local Demo_SystemInventoryOpenedBag = false

local function Demo_SystemInventoryShown()
  for number = 0, Demo_SystemInventoryWindows - 1 do
    if IsVisible("SFRM_SYSTEM_INVEN" .. number) then return true end
  end
  return false
end

function Demo01_SystemInventory(world, pressed)
  if not pressed then return true end
  if Demo_SystemInventoryShown() then
    for number = 0, Demo_SystemInventoryWindows - 1 do CloseUI("SFRM_SYSTEM_INVEN" .. number) end
    if Demo_SystemInventoryOpenedBag then CloseUI("Inv") end
    Demo_SystemInventoryOpenedBag = false
    ODS("[Demo] the system inventory closes\n", false, 0)
    return true
  end
  Demo_SystemInventoryOpenedBag = not IsVisible("Inv")
  ChangeInvViewGroup(3)
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  CheckSystemInventory()
  ODS("[Demo] the system inventory opens\n", false, 0)
  return true
end

-- V asks the server for the PvP lobby, and leaves it again.
function Demo01_PvPLobby(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_PVP_LOBBY") then
    Demo_LeavePvPLobby()
  else
    Demo_AskPvPLobby()
  end
  return true
end

-- R asks for the boss result, and once it is shown leaves it.
function Demo01_Result(world, pressed)
  if pressed then Demo_ToggleResult(world) end
  return true
end

-- B asks the server for the battle square's channels, whose answer opens
-- the join window, and closes that again.
function Demo01_BattleSquare(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_BATTLE_SQUARE_JOIN") then
    CloseUI("FRM_BATTLE_SQUARE_JOIN")
    ODS("[Demo] the battle square's join window closes\n", false, 0)
  else
    Demo_AskBattleSquare()
  end
  return true
end

-- O opens the skill-set window, with the buff list, and closes it again.
function Demo01_SkillSet(world, pressed)
  if pressed then Demo_ToggleSkillSet() end
  return true
end

-- F6 opens the skill window, with the quick-slot bar, and closes it again.
function Demo01_SkillWindow(world, pressed)
  if pressed then Demo_ToggleSkillWindow() end
  return true
end

function Demo01_Combo(world, pressed)
  if pressed then Demo_ToggleCombo() end
  return true
end

-- 1 opens the monster-kill counter and closes it again.
function Demo01_KillCount(world, pressed)
  if pressed then Demo_ToggleKillCount(world) end
  return true
end

-- The map's keys are held while a result shows (result.lua).
Demo_HoldMapKeysDuringResults()
