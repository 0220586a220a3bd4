-- The community window (xml/UI/Community.xml) and the guild page beside it
-- (xml/UI/Guild.xml). F opens both: the friend list is drawn from the
-- friend manager and the player's guild is asked for when its data has
-- not come yet; F again closes them, telling what they showed. The name
-- edit takes the keys once clicked, so that F still closes the window. Enter in the edit, or its button, asks the server to
-- add the named character as a friend. On the guild page a member's name
-- chosen is the one its Kick expels.

-- The guild command request and the two answers the page waits for.
local Demo_GuildCommand = 50101
local Demo_GuildInfo = 3
local Demo_GuildMembers = 2

local Demo_OnlineText = 900332
local Demo_OfflineText = 900333

function Demo01_Community(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_COMMUNITY") then
    Demo_TellCommunity()
    Demo_GuildPageTold = nil
    CloseUI("SFRM_MAIN_GUILD")
    CloseUI("SFRM_COMMUNITY")
    ODS("[Demo] the community window closes\n", false, 0)
    return true
  end
  ActivateUI("SFRM_COMMUNITY", false, nil)
  local guild = ActivateUI("SFRM_MAIN_GUILD", false, nil)
  Update_FriendList()
  if guild ~= nil and not guild:IsNil() then UpdateGuildUI(guild) end
  Demo_AskForTheGuild()
  ODS("[Demo] the community window opens\n", false, 0)
  return true
end

-- The player's guild, known from the player's record, whose information
-- and members the guild manager has not got yet.
function Demo_AskForTheGuild()
  if HaveGuild() then return end
  local pilot = GetMyPilot()
  if pilot == nil or pilot:IsNil() then return end
  local guild = pilot:GetUnit():GetGuildGuid()
  if guild:IsNil() then return end
  for _, command in ipairs({Demo_GuildInfo, Demo_GuildMembers}) do
    local packet = NewPacket(Demo_GuildCommand)
    packet:PushByte(command)
    packet:PushGuid(guild)
    Net_Send(packet)
    DeletePacket(packet)
  end
end

function Demo_AddFriend(edit)
  local name = edit:GetEditText()
  if name:Length() == 0 then return end
  ODS("[Demo] the player asks to add " .. name:GetStr() .. " as a friend\n", false, 0)
  GetFriendMgr():SendFriend_Command_AddByName(name)
  edit:SetEditText("")
  ClearEditFocus()
end

-- Called after every friend notice: a line a friend, in the list's order.
function Update_FriendList()
  local window = GetUIWnd("SFRM_COMMUNITY")
  if window:IsNil() then return end
  local list = window:GetControl("LST_FRIEND")
  list:ClearAllListItem()
  local friends = GetFriendMgr()
  for i = 0, friends:Friend_Count() - 1 do
    local friend = friends:FriendItem_ByAt(i)
    if not friend:IsNil() and not friend:Guid():IsNil() then
      local line = list:AddNewListItem(friend:CharacterName()):GetWnd()
      line:GetControl("FRM_NAME"):SetStaticTextW(friend:CharacterName())
      line:GetControl("FRM_STATE"):SetStaticTextW(Demo_FriendState(friend))
    end
  end
  Demo_TellFriends(list)
end

-- "offline", or "online" and the map the friend is on.
function Demo_FriendState(friend)
  if not friend:IsOnline() then return GetTT(Demo_OfflineText) end
  return WideString(GetTT(Demo_OnlineText):GetStr() .. ", " .. GetMapNameW(friend:Location()):GetStr())
end

-- What a list shows, its lines' controls in order: "a b, c d".
function Demo_ListText(list, controls)
  local lines = {}
  local item = list:ListFirstItem()
  while not item:IsNil() do
    local line = item:GetWnd()
    local texts = {}
    for _, control in ipairs(controls) do
      table.insert(texts, line:GetControl(control):GetStaticText():GetStr())
    end
    table.insert(lines, table.concat(texts, " "))
    item = list:ListNextItem(item)
  end
  return table.concat(lines, ", ")
end

function Demo_TellFriends(list)
  ODS("[Demo] the friend list shows " .. Demo_ListText(list, {"FRM_NAME", "FRM_STATE"}) .. "\n", false, 0)
end

-- "NAME level LEVEL: member level grade, ..." as the guild page shows it.
function Demo_GuildPageText(guild)
  local members = Demo_ListText(guild:GetControl("LST_GUILD_LIST"), {"FRM_NAME", "FRM_LEVEL", "FRM_GRADE"})
  return guild:GetControl("FRM_NAME"):GetStaticText():GetStr() .. " level " ..
      guild:GetControl("FRM_LEVEL"):GetStaticText():GetStr() .. ": " .. members
end

function Demo_TellCommunity()
  local guild = GetUIWnd("SFRM_MAIN_GUILD")
  if guild:IsNil() then return end
  ODS("[Demo] the guild page shows " .. Demo_GuildPageText(guild) .. "\n", false, 0)
end

-- The page's tick: what it shows, told once each time it changes.
Demo_GuildPageTold = nil
function Demo_TellGuildPage(guild)
  local text = Demo_GuildPageText(guild)
  if text == Demo_GuildPageTold then return end
  Demo_GuildPageTold = text
  ODS("[Demo] the guild page shows " .. text .. "\n", false, 0)
end

-- The member whose name was clicked, whom Kick expels (after its question).
local Demo_GuildChosen = nil

function Demo_ChooseGuildMember(button)
  local row = button:GetParent()
  Demo_GuildChosen = row:GetCustomDataAsGuid()
  ODS("[Demo] the guild page chooses " .. row:GetControl("FRM_NAME"):GetStaticText():GetStr() .. "\n", false, 0)
end

function Demo_KickGuildMember()
  if Demo_GuildChosen ~= nil then Send_GuildKickUser(Demo_GuildChosen) end
end
