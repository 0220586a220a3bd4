-- The demo's party finder (xml/UI/PartyFinder.xml): the 9 key opens and
-- closes it. Opening asks for the parties looking for members (15035); the
-- server's pages (15036) fill the list once the last has come, nine to a
-- window page, beside each party the kind of the ground it stands on. The
-- button "Missions" shows only the parties on mission grounds, "All" every
-- party again. The window's tick tells the log the rows it shows.

local Demo_PartyFinderWindow = "SFRM_PARTY_PART_FIND"
local Demo_PartyFinderKind = 0
local Demo_PartyFinderShown = nil

function Demo_TogglePartyFinder()
  if IsVisible(Demo_PartyFinderWindow) then
    CloseUI(Demo_PartyFinderWindow)
    ODS("[Demo] the party finder closes\n", false, 0)
    return
  end
  Demo_PartyFinderKind = 0
  Demo_PartyFinderShown = nil
  ActivateUI(Demo_PartyFinderWindow, false, nil)
  -- The finder's three choices: the demo asks for every party.
  Send_RequestPartyListInfo(0, 0, 0)
  ODS("[Demo] the party finder asks for the parties looking for members\n", false, 0)
end

-- The finder's download: its first page (0) and its last (1).
function StartRecvPartyList(done)
  if done == 1 then
    ODS("[Demo] the party finder's list is complete\n", false, 0)
  else
    ODS("[Demo] the party finder's list begins\n", false, 0)
  end
end

-- The area kind the finder shows: 0 for every party.
function GetSelectedListAttribute()
  return Demo_PartyFinderKind
end

function Demo_FilterPartyFinder(kind)
  Demo_PartyFinderKind = kind
  ODS("[Demo] the party finder shows the area kind " .. tostring(kind) .. "\n", false, 0)
  PartyListViewRefresh(0, kind)
end

function Demo_PartyFinderTick(window)
  local list = window:GetControl("FRM_ITEM"):GetControl("LST_PARTY_PART_LIST")
  local shown = Demo_ListText(list, {"FRM_NAME", "FRM_AREA", "FRM_AREA_MARK", "FRM_MEMBER"})
  if shown == "" or shown == Demo_PartyFinderShown then return end
  Demo_PartyFinderShown = shown
  local page = window:GetControl("FRM_PAGE"):GetStaticText():GetStr()
  ODS("[Demo] the party finder's parties (page " .. page .. "): " .. shown .. "\n", false, 0)
end
