-- The legend item help of the demo (xml/UI/LegendHelp.xml): Z opens the
-- training sword's help and closes it again; once the rows show the counts
-- the bags hold, the window tells the sword and each step.

Demo_LegendTold = false

function Demo01_LegendHelp(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_HELP_SUPER_GROUND_ITEM") then
    CloseUI("FRM_HELP_SUPER_GROUND_ITEM")
    ODS("[Demo] the legend help closes\n", false, 0)
  else
    Demo_LegendTold = false
    CallMakeHelpBigUI(30001)
    ODS("[Demo] the legend help opens\n", false, 0)
  end
  return true
end

local function Text(window, id)
  return window:GetControl(id):GetStaticText():GetStr()
end

-- "needed/held" of the row's three items, the held counts once written.
local function Counts(row)
  local counts = {}
  for i = 1, 3 do
    local held = Text(row, "FRM_ITEM0" .. i .. "_CUR")
    if held == "" then return nil end
    counts[#counts + 1] = Text(row, "FRM_ITEM0" .. i .. "_MAX") .. "/" .. held
  end
  return table.concat(counts, " ")
end

function Demo_LegendTick(window)
  if Demo_LegendTold then return end
  local lines = {}
  local list = window:GetControl("LIST_SUPER_ITEM")
  local item = list:ListFirstItem()
  while not item:IsNil() do
    local row = item:GetWnd()
    local counts = Counts(row)
    if counts == nil then return end
    lines[#lines + 1] = Text(row, "FRM_STEP_TEXT") .. " " .. Text(row, "FRM_HOWTO_TEXT") .. " " .. counts
    item = list:ListNextItem(item)
  end
  Demo_LegendTold = true
  local info = window:GetControl("SFRM_ITEM_INFO")
  ODS("[Demo] the legend help shows " .. Text(info, "FRM_ITEM_TEXT") .. ": " .. Text(info, "SFRM_ITEM_DESC") .. "\n",
      false, 0)
  for _, line in ipairs(lines) do
    ODS("[Demo] the legend help lists " .. line .. "\n", false, 0)
  end
end
