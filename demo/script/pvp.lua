-- The PvP lobby of the demo. V asks the server for the lobby (the contents
-- request 30700 of the PvP lobby, paid with no item); its window
-- (xml/UI/PvP.xml) creates a room from its form or leaves the lobby for the
-- map, the room's start button
-- asks for the match, the game-set banner asks for the result once
-- the game end told it the winner, and the room's Leave, which the server
-- brings back after the result, asks for the lobby again.

Demo_SelectContents = 30700
Demo_PvPLobbyContents = 2

-- The lobby closes every window, the death dialog with it.
function Demo_AskPvPLobby()
  if Demo_RefusedWhileDead("the PvP lobby") then return end
  local packet = NewPacket(Demo_SelectContents)
  packet:PushInt(Demo_PvPLobbyContents)
  packet:PushWord(0)
  Net_Send(packet)
  DeletePacket(packet)
  ODS("[Demo] the PvP lobby is asked for\n", false, 0)
end

-- The lobby opens with a room title to offer and the password box focused.
function Demo_PvPLobbyOpens(lobby)
  local input = lobby:GetControl("FRM_CREATE"):GetControl("SFRM_INPUT")
  input:GetControl("EDT_NAME"):SetEditText("Meadow match")
  input:GetControl("EDT_PW"):SetEditFocus(false)
  ODS("[Demo] the PvP lobby opens\n", false, 0)
end

-- The room the form asks for: the meadow (ground 1), a duel (type 1) of
-- two in teams, 3 minutes, one round, levels 10 either side.
local Demo_RoomAttributes = {
  GROUNDNO = 1, TYPE = 1, MODE = 0, GAMETIME = 3, GAMEPOINT = 0, LIMITLEVEL = 10, MAXUSER = 2, MAXROUND = 1,
}

function GetPvPAttribute(name)
  return Demo_RoomAttributes[name] or 0
end

-- The text of a PvP type in the room list.
function GetPvPTypeTextTable(pvpType)
  return 900315
end

-- The room's kind in its option panel: 0 teams, 1 each for himself.
function GetPvPModeTextTable(kind)
  return 900316 + kind
end

function SetRoomBaseInfo(kind, pvpType, ground, gamePoint, gameTime, maxUsers)
  ODS("[Demo] the PvP room's options: kind " .. tostring(kind) .. ", type " .. tostring(pvpType) .. ", " ..
      tostring(gameTime) .. " minutes, " .. tostring(maxUsers) .. " players\n", false, 0)
end

-- The lobby's Leave: the client leaves the lobby (not from a room), the
-- chat serves the field again, and the map's windows, which the lobby
-- closed, open again.
function Demo_LeavePvPLobby()
  if GetContentsStatus() > 1 then return end
  OnClickPvP_LobbyClose()
  CloseUI("FRM_PVP_LOBBY")
  CloseUI("FRM_PVP_BACKGROUND")
  GetChatMgrClient():SetChatStation(0)
  Demo_OpenFieldWindows()
  ODS("[Demo] the PvP lobby is left\n", false, 0)
end

-- The room's windows open: the room serves the chat as a content screen
-- (its filter and buttons), whose outputs open again (the room closed
-- every window); the room is a window over the map with no chat place of
-- its own, so the outputs, which the content screen's preset centred, go
-- back over the chat bar.
function Demo_PvPRoomOpens()
  Demo_OpenChat()
  CallChatWindow(1)
  Demo_PlaceChat()
  ODS("[Demo] the PvP room opens\n", false, 0)
end

-- The room's Leave: a room is left for its lobby, which the server enters
-- again when asked for it from a room. Not while a match is under way.
function Demo_LeavePvPRoom()
  if GetContentsStatus() ~= 2 then return end
  Demo_AskPvPLobby()
  ODS("[Demo] the PvP room is left for the lobby\n", false, 0)
end

function Demo_CreatePvPRoom(form)
  if OnClickPvP_CreateRoom(form) then
    ODS("[Demo] a PvP room is asked for\n", false, 0)
  end
end

function Demo_StartPvPGame()
  OnClickPvP_GameStart(1)
  ODS("[Demo] the PvP game is asked to start\n", false, 0)
end

function CallPvPCountDown(seconds)
  ODS("[Demo] the PvP count-down starts: " .. tostring(seconds) .. " s\n", false, 0)
end

-- The match starts: its display opens.
function UI_BaseActivate()
  ActivateUI("FRM_PVP_MAIN", false, nil)
end

-- The banner holds -1 until the game end gives it the winner.
function Demo_PvPGameSetTick(banner)
  local winner = banner:GetCustomDataAsInt()
  if winner < 0 then return end
  CloseUI("FRM_PVP_GAMESET")
  PvPResult(winner)
end

-- The match display's tick counts each team's points up, fifty a tick (the
-- counter holds what is still to count) with its energy bars, and tells
-- where a counter comes to rest.
local Demo_TeamPointSteps = 50
local Demo_TeamPointsSeen = {}

function Demo_TeamPointsTick(main)
  for team = 1, 2 do
    local counter = main:GetControl("FRM_POINT_" .. team)
    local energy = main:GetControl("FRM_ENERGY_" .. team)
    for _ = 1, Demo_TeamPointSteps do UpdatePvPPoint(counter, energy) end
    local shown = 0
    for _, place in ipairs({"1000", "0100", "0010", "0001"}) do
      shown = shown * 10 + counter:GetControl("IMG_POINT_" .. place):GetUVIndex() - 1
    end
    local seen = Demo_TeamPointsSeen[team] or {last = -1, told = -1}
    if shown == seen.last and shown ~= seen.told then
      seen.told = shown
      ODS("[Demo] team " .. team .. "'s point counter shows " .. shown .. "\n", false, 0)
    end
    seen.last = shown
    Demo_TeamPointsSeen[team] = seen
  end
end
