-- The demo's ranking: Q opens the ranking window on the level ranking,
-- which the client fetches from the test server's ranking endpoint (the
-- RANK_URL of Config.ini), and closes it again. The window tells the first
-- row it shows.

local Demo_RankingType = 1002

function Demo01_Ranking(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_RANKING") then
    CloseUI("SFRM_RANKING")
    ODS("[Demo] the ranking closes\n", false, 0)
    return true
  end
  local window = ActivateUI("SFRM_RANKING", false, nil)
  if window == nil or window:IsNil() then return true end
  if InitRanking(window) then CallRanking(Demo_RankingType) end
  return true
end

-- What the first row showed last; a change is told.
local Demo_RankingShown = nil

function Demo_RankingTick(window)
  local row = window:GetControl("FRM_ITEM_0")
  if row:IsNil() or not row:IsVisible() then return end
  local cells = {}
  for _, id in ipairs({ "FRM_ORDER_NO", "FRM_NAME", "FRM_LEVEL", "FRM_GUILD", "FRM_POINT" }) do
    cells[#cells + 1] = row:GetControl(id):GetStaticText():GetStr()
  end
  local shown = table.concat(cells, " ")
  if shown == Demo_RankingShown then return end
  Demo_RankingShown = shown
  ODS("[Demo] the ranking's first row shows " .. shown .. "\n", false, 0)
end
