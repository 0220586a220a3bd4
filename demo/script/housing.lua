-- The demo house (xml/UI/Housing.xml, xml/World/w_demo_home.xml): H on the
-- meadow asks the server for the town board's house list, whose answer
-- opens the board; a row's Go in goes into that house. The house map is a
-- house interior with its interior made at once; the house unit of the map
-- entry builds it. In the house H starts arranging: the furniture menu a
-- right click on a piece opens has one entry, moving the piece, which then
-- follows the mouse; a right click turns it, a left click puts it down.
-- 2 on the meadow opens the town list, whose Travel goes to the house
-- town, where the player's house stands with its yard; the same furniture
-- menu moves a yard piece. 2 in the town or the house goes back to the
-- meadow.

-- The address of the one house the demo's board lists, the player's own.
local Demo_HouseTown = 1
local Demo_HouseNo = 1
local Demo_GoHome = 17203

function Demo01_TownBoard(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_HOME_TOWN_BOARD") then
    CloseUI("FRM_HOME_TOWN_BOARD")
    -- Opened again, it tells its rows again.
    Demo_TownBoardShown = nil
    ODS("[Demo] the town board closes\n", false, 0)
  else
    OnSendTown_HomeList()
    ODS("[Demo] the town board's houses are asked for\n", false, 0)
  end
  return true
end

-- The rows the board shows are told when they change.
Demo_TownBoardShown = nil

function Demo_TownBoardTick(board)
  local row = board:GetControl("FRM_ITEM_SLOT0")
  local shown = row:GetControl("SFRM_LOC"):GetStaticText():GetStr() .. " / " ..
                row:GetControl("SFRM_OWNER"):GetStaticText():GetStr()
  if shown ~= Demo_TownBoardShown then
    Demo_TownBoardShown = shown
    ODS("[Demo] the town board shows " .. shown .. "\n", false, 0)
  end
end

-- Each way off the map is refused to a dead player (script/world.lua).
function Demo_EnterHouse(row)
  if Demo_RefusedWhileDead("the way into the house") then return end
  local packet = NewPacket(Demo_GoHome)
  packet:PushShort(Demo_HouseTown)
  packet:PushInt(Demo_HouseNo)
  Net_Send(packet)
  DeletePacket(packet)
  CloseUI("FRM_HOME_TOWN_BOARD")
  ODS("[Demo] the town board goes into the house\n", false, 0)
end

-- 2 on the meadow opens the town list, whose row's button travels to the
-- house town; 2 again closes the list.
function Demo01_HouseTown(world, pressed)
  if not pressed or Demo_RefusedWhileDead("the house town") then return true end
  if IsVisible("SFRM_SELECT_HOMETOWN") then
    CloseUI("SFRM_SELECT_HOMETOWN")
    ODS("[Demo] the town list closes\n", false, 0)
  else
    OnCallOpenTownList()
  end
  return true
end

-- The house's windows set the chat to the house's preset; the demo's chat
-- keeps its place there too.
local Demo_HouseWindows = OnCallHomeInOwnerAndUserUI
function OnCallHomeInOwnerAndUserUI()
  if Demo_HouseWindows ~= nil then Demo_HouseWindows() end
  Demo_PlaceChat()
end

-- 2 in the house town and in the house goes back to the meadow, the map
-- the player came from (the server's recent-map move).
function DemoTown_Leave(world, pressed)
  if not pressed or Demo_RefusedWhileDead("the way back to the meadow") then return true end
  Net_RecentMapMove()
  ODS("[Demo] leaving for the meadow\n", false, 0)
  return true
end

function DemoTown_Init(world)
  world:SetAttr(0x800)
  return true
end

function DemoHome_Init(world)
  world:SetAttr(0x81)
  world:CreateHome()
  return true
end

function DemoHome_Arrange(world, pressed)
  if not pressed then return true end
  local home = world:GetHome()
  if home:IsNil() or not home:IsMyHome() then return true end
  home:SetArrangeMode(true)
  ActivateUI("FRM_MYHOME_EDIT_MODE", false, nil)
  ODS("[Demo] arranging the house\n", false, 0)
  return true
end

function CallMyHomeFurnitureMenu()
  if Demo_World == nil then return end
  local home = Demo_World:GetHome()
  if home:IsNil() then
    -- In the house town the piece is one of the player's yard.
    OnClickMoveFurniture()
  else
    home:SetMovingFurniture()
  end
  ODS("[Demo] the furniture menu moves the chosen piece\n", false, 0)
end

-- The tax payment window's Pay: the payment goes when the player has the
-- money, and the window closes either way.
function Demo_PayHouseTax()
  local sent = SendMyHomeTaxPay_Packet()
  CloseUI("SFRM_HOME_TAX_PAYMENT")
  ODS("[Demo] the house tax payment " .. (sent and "is sent" or "is not sent") .. "\n", false, 0)
end
