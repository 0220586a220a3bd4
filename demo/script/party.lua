-- The demo's party window (xml/UI/Party.xml): the P key opens and closes
-- it, its buttons make a party and leave it, and the invite box invites the
-- name typed in it. The party manager asks for the window's refresh after
-- every change of the party (SetPartyIcon): the member bars are drawn again.

local Demo_PartyWindow = "FRM_PARTY_STATE"
local Demo_PartyBars = 4

function Demo_ToggleParty()
  if IsVisible(Demo_PartyWindow) then
    CloseUI(Demo_PartyWindow)
    ODS("[Demo] the party window closes\n", false, 0)
  else
    ActivateUI(Demo_PartyWindow, false, nil)
    ODS("[Demo] the party window opens\n", false, 0)
  end
end

-- A bar for each member, in the party's order, with the member's name; the
-- bars past the last member are hidden.
function Demo_DrawPartyBars(window)
  local names = {}
  for i = 0, Demo_PartyBars - 1 do
    local bar = window:GetControl("PARTY_MEMBER_STATE" .. i)
    local name = GetMemberNameAt(i)
    if name:Length() > 0 then
      bar:SetStaticTextW(name)
      names[#names + 1] = name:GetStr()
    end
    bar:Visible(name:Length() > 0)
  end
  local shown = #names > 0 and table.concat(names, ", ") or "none"
  ODS("[Demo] the party window's member bars: " .. shown .. "\n", false, 0)
end

-- The party manager's refresh: the party window, when it is open.
function SetPartyIcon(window)
  if IsVisible(Demo_PartyWindow) then
    Demo_DrawPartyBars(GetUIWnd(Demo_PartyWindow))
  end
end

-- The demo has no premium windows to refresh with the party.
function ActivatePremiumUI()
end

-- A party without a name takes one of the default party names.
function Demo_CreateParty()
  ODS("[Demo] the party window asks for a new party\n", false, 0)
  Net_C_N_REQ_CREATE_PARTY(false, WideString(""))
end

function Demo_LeaveParty()
  ODS("[Demo] the party window leaves the party\n", false, 0)
  SendReqLeaveParty()
end

function Demo_InviteToParty()
  local edit = GetUIWnd(Demo_PartyWindow):GetControl("EDT_INVITE")
  local name = edit:GetEditText()
  if name:Length() == 0 then
    return
  end
  ODS("[Demo] the party window invites " .. name:GetStr() .. "\n", false, 0)
  Net_C_N_REQ_JOIN_PARTY_ByName(name)
  edit:SetEditText("")
  ClearEditFocus()
end
