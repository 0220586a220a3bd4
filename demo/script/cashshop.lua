-- The demo's cash shop: Y asks the server to enter it (CallCashShop),
-- whose answer opens the shop window with a tab for each of the
-- catalogue's categories; the chosen tab lists its goods in the goods
-- cells; a cell's button opens the buy dialog, whose button buys; its gift
-- button opens the gift dialog, whose button sends the gift. The
-- dialog's cash line tells each balance it shows.
-- A goods cell's tooltip opens at the cursor window, made visible here.
-- Y again, or the leave button, leaves the shop.
--
-- The meadow is a field (ground attribute 1), where the shop does not open:
-- while the player stands at its counter the ground carries 0x80 too, the
-- mark of a ground without quick slots, which lets the shop open. The
-- ground before the mark is kept once and put back when the shop closes or
-- its entry is refused.

local Demo_CashShopTabs = 2
local Demo_CashShopCells = 3
local Demo_CashShown = nil
local Demo_CounterGround = 0x80
local Demo_CashShopWorld = nil
local Demo_FieldGround = 0

-- Lua 5.1 has no bit operators.
local function Demo_HasGroundBit(ground, bit)
  return math.floor(ground / bit) % 2 == 1
end

-- The bonus mileage a purchase earns besides its goods' own, counted per
-- 100 and per 1000 cash of the price: none in the demo, whose goods earn no
-- mileage either, so a purchase asks no question of the mileage it gains.
function Milage_100Nomalizer() return 100 end
function Milage_100UnitAmp() return 0 end
function Milage_1000Nomalizer() return 1000 end
function Milage_1000UnitAmp() return 0 end

function Demo_EnterCashShop(world)
  if Demo_CashShopWorld == nil then
    Demo_CashShopWorld = world
    Demo_FieldGround = world:GetAttr()
  end
  local ground = world:GetAttr()
  if not Demo_HasGroundBit(ground, Demo_CounterGround) then world:SetAttr(ground + Demo_CounterGround) end
  CallCashShop()
  if not IsUseCashShop() then Demo_LeaveCounter() end
end

function Demo_LeaveCounter()
  if Demo_CashShopWorld ~= nil then Demo_CashShopWorld:SetAttr(Demo_FieldGround) end
  Demo_CashShopWorld = nil
end

-- The demo's map allows the shop everywhere.
function CheckActionForEnterCashShop()
  return true
end

-- The tab chosen alone stays checked and lists its category's goods.
function UI_Click_CashShop_Tab(tab)
  if tab:IsNil() then return end
  local index = tonumber(string.sub(tab:GetID():GetStr(), string.len("CBTN_TAB") + 1))
  if index == nil then return end
  local shop = tab:GetParent()
  for other = 0, Demo_CashShopTabs - 1 do
    local each = shop:GetControl("CBTN_TAB" .. other)
    if not each:IsNil() then each:CheckState(other == index) end
  end
  TopCategoryOnClick(shop, index)
  local listed = ""
  local cells = shop:GetControl("FRM_GOODS")
  for place = 0, Demo_CashShopCells - 1 do
    local goods = cells:GetControl("FRM_GOODS_ELE" .. place):GetCustomDataAsInt()
    if goods ~= 0 then listed = listed .. " " .. goods end
  end
  ODS("[Demo] the cash shop lists " .. tab:GetStaticText():GetStr() .. ":" .. listed .. "\n", false, 0)
end

-- The preview's model view and the character in it.
local Demo_PreviewView = "CashShopPreview"
local Demo_PreviewActor = "CashShopPreviewActor"

local function Demo_PreviewShadow(shop)
  return shop:GetControl("SFRM_INFO"):GetControl("SFRM_BODY_BG"):GetControl("SFRM_SHADOW")
end

-- A model view draws at its window's own location taken as a place on the
-- screen: the preview's holder undoes the shop's place, so that the frame,
-- its icons and the character all stand right of the shop, level with its
-- goods, wherever the screen put the shop.
local function Demo_PlacePreview(shop)
  local at = shop:GetLocation()
  local x, y = at:GetX(), at:GetY()
  local holder = shop:GetControl("SFRM_INFO")
  holder:SetLocation(Point2(-x, -y))
  local body = holder:GetControl("SFRM_BODY_BG")
  body:GetControl("SFRM_SHADOW"):SetLocation(Point2(x + 600, y + 40))
  body:GetControl("FRM_UIMODEL_OBJECT"):SetLocation(Point2(x + 600, y + 40))
end

-- The shop is a window over the map with no chat place of its own: the
-- chat outputs, which the shop's chat preset moved, go back over the chat
-- bar.
function Demo_CashShopOpened(shop)
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  Demo_PlacePreview(shop)
  Demo_PlaceChat()
  ODS("[Demo] the cash shop opens in chat mode " .. GetChatMgrClient():ChatMode_Get() .. "\n", false, 0)
  Demo_PreviewShadow(shop):InitRenderModel(Demo_PreviewView, true, true)
  AddPreviewActor(Demo_PreviewView, Demo_PreviewActor)
  ODS("[Demo] the preview shows the character\n", false, 0)
end

function Demo_LeaveCashShop()
  CloseUI("SFRM_CASHSHOP_BUY")
  CloseUI("SFRM_GIFT_SEND")
  CloseUI("SFRM_CASHSHOP_RENEW")
  CloseUI("FRM_CASH_SHOP")
  SendExitCashShop()
  RemovePreviewActor(Demo_PreviewView, Demo_PreviewActor)
  ODS("[Demo] the cash shop closes, back to chat mode " .. GetChatMgrClient():ChatMode_Get() .. "\n", false, 0)
end

function Demo_ShowCashBalance(line)
  local shown = line:GetStaticText():GetStr()
  if shown == Demo_CashShown then return end
  Demo_CashShown = shown
  ODS("[Demo] the buy dialog shows cash " .. shown .. "\n", false, 0)
end

-- The shop's gacha: the window shows its cells in place of the goods and
-- asks the server what the roulette gives.
function Demo_OpenCashShopGacha()
  Demo_CashShopGachaTold = false
  SetShopType(2)
  ReqCSGachaItemList()
  ODS("[Demo] the cash shop's gacha asks for its items\n", false, 0)
end

-- Told once, when the first cell holds an item of the answer.
function Demo_TellCashShopGacha(frame)
  if Demo_CashShopGachaTold ~= false then return end
  if frame:GetControl("ICN_SINGLE_ITEM0"):GetCustomDataSize() == 0 then return end
  Demo_CashShopGachaTold = true
  ODS("[Demo] the cash shop's gacha shows its items\n", false, 0)
end

-- The demo's gacha has no rare groups.
function CSGacha_MaxRareItemCntOnPage()
  return 3
end

function CSGacha_SetRareUIPos(count, page)
end

-- The costume mix: the window shows its point fields in place of the goods
-- and asks the server for the tables it mixes by (the gacha's list, read
-- by the costume mix while the shop shows it).
function Demo_OpenCostumeMix()
  Demo_CostumeMixTold = false
  SetShopType(3)
  CostumeMixReqResultItemList()
  ODS("[Demo] the costume mix asks for its tables\n", false, 0)
end

-- Told once, when the answer filled the span of the levels' points; the
-- point state then names the highest level's points too.
function Demo_TellCostumeMix(frame)
  if Demo_CostumeMixTold ~= false then return end
  local span = frame:GetControl("SFRM_MIN_MAX_TEXT"):GetStaticText():GetStr()
  if span == "" then return end
  Demo_CostumeMixTold = true
  local state = CostumeMixGetCurrentPointState():GetStr()
  frame:GetControl("SFRM_POINT_STATE"):SetStaticText(state)
  local normal = frame:GetControl("SFRM_NOMAL_POINT"):GetStaticText():GetStr()
  local legend = frame:GetControl("SFRM_LEGND_POINT"):GetStaticText():GetStr()
  ODS("[Demo] the costume mix shows " .. span .. ", " .. normal .. ", " .. legend .. ", " .. state .. "\n", false, 0)
end

-- The demo's window has no level table, no roulette preview and no slot
-- covers. Each change of the mix point writes the point state and enables
-- the start button once the point reaches a level.
function CostumeMix_InitMainUI(frame, grade)
end

function CostumeMix_SetPreviewRoulletTbl_MainUI(legend, artifact, special, advanced)
end

function CostumeMix_DisablePreviewRoulletTbl_MainUI()
end

function CostumeMix_DisableStartBtn(disabled)
  local mix = GetUIWnd("FRM_CASH_SHOP")
  if mix:IsNil() then return end
  mix = mix:GetControl("SFRM_COSTUME_MIX")
  if mix:IsNil() then return end
  local state = CostumeMixGetCurrentPointState():GetStr()
  mix:GetControl("SFRM_POINT_STATE"):SetStaticText(state)
  mix:GetControl("BTN_COSTUME_MIX_START"):SetEnable(not disabled)
  ODS("[Demo] the costume mix holds " .. state .. ", its start " .. (disabled and "disabled" or "enabled") .. "\n",
      false, 0)
end

-- The mix takes as many costumes as the cash inventory holds for it.
function CostumeMix_GetSlotMaxCnt()
  return 2
end

-- A click on a costume of the cash inventory: the icon names its place
-- (inventory 4, the slot) the way the mix reads it, two bytes.
function Demo_PutCostume(icon, slot)
  icon:SetCustomDataAsShort(4 + slot * 256)
  local put = CostumeMixInsertSlotForMix(icon)
  ODS("[Demo] the costume mix " .. (put and "takes" or "refuses") .. " the costume of slot " .. slot .. "\n", false, 0)
end

function Demo_TakeCostume(icon)
  local taken = CostumeMixRemoveSlot(icon)
  ODS("[Demo] the costume mix " .. (taken and "gives back" or "keeps") .. " a slot's costume\n", false, 0)
end

function Demo_MixCostumes()
  CostumeMixReqMixUpReady()
  ODS("[Demo] the costume mix asks to mix\n", false, 0)
end

-- The demo has no roulette window: the drawn costume is taken at once.
function CostumeMix_CallRoulette()
  ODS("[Demo] the costume mix draws, " .. CostumeMixGetRemainReloadCnt() .. " reloads left\n", false, 0)
  CostumeMixReqGetResultItem()
  return true
end

function CostumeMix_HideSeletedCover()
  ODS("[Demo] the costume mix's slots are cleared\n", false, 0)
end

-- Told once per text the notice shows.
function Demo_TellEarnedItem(notice)
  local text = notice:GetStaticText():GetStr()
  if text == Demo_EarnedItemTold then return end
  Demo_EarnedItemTold = text
  ODS("[Demo] the earned-item notice says: " .. text .. "\n", false, 0)
end

-- The demo's costume mix has no rare groups.
function CostumeMix_MaxRareItemCntOnPage()
  return 3
end

function CostumeMix_SetRareUIPos(count, page)
end

-- A window's line, told once each time the window opens: its ON_CALL
-- forgets what was told.
local Demo_WindowsTold = {}

function Demo_ForgetTold(window)
  Demo_WindowsTold[window] = nil
end

local function Demo_TellWindow(window, told)
  if Demo_WindowsTold[window] == told then return end
  Demo_WindowsTold[window] = told
  ODS("[Demo] the " .. window .. " shows " .. told .. "\n", false, 0)
end

-- The purchase window outside the shop tells its title, goods, chosen
-- period and cash once the server's answer filled it.
function Demo_TellStaticPurchase(window)
  local cash = window:GetControl("FRM_CASH"):GetStaticText():GetStr()
  if cash == "" then return end
  local title = window:GetControl("SFRM_CASH_TITLE"):GetControl("IMG_TITLE_TAB"):GetStaticText():GetStr()
  local name = window:GetControl("FRM_NAME"):GetStaticText():GetStr()
  local period = window:GetControl("FRM_DAY0"):GetStaticText():GetStr()
  Demo_TellWindow("purchase window", title .. ": " .. name .. ", " .. period .. ", cash " .. cash)
end

-- A cell's try-on button tells the goods put on the preview; the set's
-- dialog tells its total, the cash and what is left once filled.
-- Then the items in the preview's icon row.
function Demo_TellTriedOn(cell)
  ODS("[Demo] the preview tries on goods " .. cell:GetCustomDataAsInt() .. "\n", false, 0)
  local shadow = Demo_PreviewShadow(GetUIWnd("FRM_CASH_SHOP"))
  local worn = ""
  for i = 0, 13 do
    local icon = shadow:GetControl("FRM_ICON" .. i)
    if icon:GetCustomDataSize() > 0 then worn = worn .. " " .. icon:GetCustomDataAsPacket():PopInt() end
  end
  ODS("[Demo] the preview wears:" .. worn .. "\n", false, 0)
end

function Demo_TellSetPurchase(dialog)
  local left = dialog:GetControl("FRM_TOTAL"):GetStaticText():GetStr()
  if left == "" then return end
  Demo_TellWindow("set's dialog", "cost " .. dialog:GetControl("FRM_COST"):GetStaticText():GetStr() .. ", cash " ..
                  dialog:GetControl("FRM_CASH"):GetStaticText():GetStr() .. ", left " .. left)
end
