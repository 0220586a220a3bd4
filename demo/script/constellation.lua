-- The demo's constellation dungeon window (xml/UI/Constellation.xml): F9
-- opens and closes it. Opening shows the first dungeon open today (the
-- manager names it through SetSelectedConstellationDungeon) and asks for
-- the public parties going there (16608); the server's list (21252) fills
-- the window's rows, which its tick tells the log; a click marks a row and
-- Join asks to join the marked party (21255). Enter asks to enter the
-- dungeon shown (16601); the server's answer (16602) names the dungeon
-- entered, its levels, and calls for the window again; the server then
-- plays a short run on the meadow, whose missions the mission window
-- lists with their marks (its tick tells the log each change) up to the
-- clear window. The run's result (16611) opens the result window, whose
-- tick steps the manager's reveal and roulette (UpdateResult) and tells
-- the log the board once it is full, the first reward and each roulette
-- turn's reward; the manager sends the roulette's stop (16614). Again asks
-- for a further turn, which the server's answer (16613) spins.

local Demo_ConstellationWindow = "FRM_CONSTELLATION_DUNGEON"
local Demo_ConstellationPosition = 0
local Demo_ConstellationDifficulty = 0
local Demo_ConstellationPartiesShown = nil

function Demo01_Constellation(world, pressed)
  if not pressed then return true end
  if IsVisible(Demo_ConstellationWindow) then
    CloseUI(Demo_ConstellationWindow)
    ODS("[Demo] the constellation dungeon window closes\n", false, 0)
  else
    ActivateUI(Demo_ConstellationWindow, false, nil)
  end
  return true
end

function Demo_ConstellationOpened(window)
  Demo_ConstellationPartiesShown = nil
  Init_ConstellationUI(window)
  local name = window:GetControl("FRM_DUNGEON_NAME"):GetStaticText():GetStr()
  local days = window:GetControl("SFRM_DUNGEON_INFO"):GetControl("SFRM_DAY"):GetControl("FRM_TEXT")
  ODS("[Demo] the constellation dungeon window opens: " .. name .. ", " .. days:GetStaticText():GetStr() .. "\n",
      false, 0)
  Demo_RefreshConstellationParties(window:GetControl("FRM_CONSTELLATION_PARTY"))
end

function Demo_RefreshConstellationParties(partyWindow)
  partyWindow:GetControl("FRM_LOADING"):Visible(true)
  Demo_ConstellationPartiesShown = nil
  ReqConstellationPartyList(partyWindow)
  ODS("[Demo] the constellation's parties are asked for\n", false, 0)
end

-- The manager's choice of the dungeon shown, and the entry answer's.
function SetSelectedConstellationDungeon(position, difficulty)
  Demo_ConstellationPosition = position
  Demo_ConstellationDifficulty = difficulty
  ODS("[Demo] the constellation dungeon at position " .. tostring(position) .. ", difficulty " ..
      tostring(difficulty) .. " is selected\n", false, 0)
end

function SetConstellationInfo(minLevel, maxLevel)
  ODS("[Demo] the constellation dungeon takes levels " .. tostring(minLevel) .. " to " .. tostring(maxLevel) .. "\n",
      false, 0)
end

-- The demo has no dungeon map to go to: the entered dungeon's window shows.
function CallConstellationUI()
  if not IsVisible(Demo_ConstellationWindow) then ActivateUI(Demo_ConstellationWindow, false, nil) end
  ODS("[Demo] the constellation dungeon's entry is granted\n", false, 0)
end

function Demo_EnterConstellation()
  ODS("[Demo] the constellation dungeon's entry is asked for\n", false, 0)
  ReqEnterConstellation(Demo_ConstellationPosition, Demo_ConstellationDifficulty)
end

function Demo_ConstellationPartyTick(window)
  local shown = Demo_ListText(window:GetControl("LST_PARTY"), {"SFRM_PARTY_MISSION", "SFRM_PARTY_NAME", "SFRM_PARTY_PEOPLE"})
  if shown ~= "" and shown ~= Demo_ConstellationPartiesShown then
    Demo_ConstellationPartiesShown = shown
    ODS("[Demo] the constellation's parties: " .. shown .. "\n", false, 0)
  end
end

local function Demo_ConstellationRows()
  return GetUIWnd(Demo_ConstellationWindow):GetControl("FRM_CONSTELLATION_PARTY"):GetControl("LST_PARTY")
end

-- The clicked row alone shows its mark, which the join looks for.
function Demo_SelectConstellationParty(row)
  local name = row:GetControl("SFRM_PARTY_NAME"):GetStaticText():GetStr()
  local list = Demo_ConstellationRows()
  local item = list:ListFirstItem()
  while not item:IsNil() do
    local line = item:GetWnd()
    line:GetControl("SFRM_SELECT"):Visible(line:GetControl("SFRM_PARTY_NAME"):GetStaticText():GetStr() == name)
    item = list:ListNextItem(item)
  end
  ODS("[Demo] the constellation party " .. name .. " is chosen\n", false, 0)
end

function Demo_JoinConstellationParty(partyWindow)
  ODS("[Demo] the constellation party's join is asked for\n", false, 0)
  OnEnter_ConstellationParty(partyWindow)
end

local Demo_ConstellationMissionsShown = nil

function Demo_ConstellationMissionTick(window)
  local list = window:GetControl("LST_MISSION")
  local lines = {}
  local item = list:ListFirstItem()
  while not item:IsNil() do
    local line = item:GetWnd()
    lines[#lines + 1] = line:GetStaticText():GetStr() .. " " .. tostring(line:GetControl("FRM_CLEAR"):GetUVIndex())
    item = list:ListNextItem(item)
  end
  local shown = table.concat(lines, ", ")
  if shown ~= "" and shown ~= Demo_ConstellationMissionsShown then
    Demo_ConstellationMissionsShown = shown
    ODS("[Demo] the constellation's missions: " .. shown .. "\n", false, 0)
  end
end

-- The result window's names and icons, as its tick last told them.
local Demo_ConstellationResultShown = {}

local function Demo_IconItem(window, id)
  return window:GetControl(id):GetCustomDataAsInt()
end

function CloseConstellationUI()
  CloseUI(Demo_ConstellationWindow)
end

function Constellation__ClearRecord()
  Demo_ConstellationResultShown = {}
end

function InitConstellationResultSlide(window)
  ODS("[Demo] the constellation's reward board is revealed\n", false, 0)
  return true
end

function UpdateConstellationResultSlide(window, now)
  return true
end

function Demo_ConstellationResultOpened(window)
  ODS("[Demo] the constellation's result opens\n", false, 0)
end

-- Tells the log a line once for each new value under its key.
local function Demo_TellResult(key, value, line)
  if value == Demo_ConstellationResultShown[key] then return end
  Demo_ConstellationResultShown[key] = value
  ODS("[Demo] " .. line .. "\n", false, 0)
end

function Demo_ConstellationResultTick(window)
  UpdateResult()
  local board = {}
  for i = 0, 9 do board[#board + 1] = tostring(Demo_IconItem(window, "ICON_SECLECT_ITEM" .. tostring(i))) end
  if board[10] ~= "0" then
    local shown = table.concat(board, " ")
    Demo_TellResult("board", shown, "the constellation's board: " .. shown)
  end
  local first = Demo_IconItem(window, "ICON_MY_ITEM0")
  if first ~= 0 then
    Demo_TellResult("first", first, "the constellation's first reward: " .. tostring(first))
  end
  for turn = 1, 3 do
    local item = Demo_IconItem(window, "ICON_MY_ITEM" .. tostring(turn))
    if item ~= 0 then
      Demo_TellResult("turn" .. tostring(turn), item,
                      "the constellation's roulette turn " .. tostring(turn) .. " gives " .. tostring(item))
    end
  end
end

-- The bonus item lets the player ask for a further roulette turn (16612);
-- the manager refuses while the roulette spins or without the items.
function Demo_AskConstellationTurn()
  if RequestAddReward() then
    ODS("[Demo] the constellation's further turn is asked for\n", false, 0)
  else
    ODS("[Demo] the constellation's further turn is refused\n", false, 0)
  end
end

function Demo_CloseConstellationResult()
  ConstellationResultClose()
  CloseUI("FRM_CONSTELLATION_RESULT")
  ODS("[Demo] the constellation's result closes\n", false, 0)
end
