-- The demo's start script, run once when the script system starts. It loads
-- the window scripts, opens the UI scene (fonts, layouts and the logo of
-- xml/UI/UI.xml) and answers the start-up's check. UI_endLogo runs when
-- loading is over.

-- Script errors and their call stacks go into the debug log, each line
-- marked as an assertion, so that a demo run shows every one of them.
function _ALERT(text)
  ODS("[Script] " .. tostring(text), true, 0)
end

DoFile("login.lua")
DoFile("world.lua")
DoFile("skill.lua")
DoFile("chat.lua")
DoFile("quest.lua")
DoFile("npc.lua")
DoFile("newquest.lua")
DoFile("plus.lua")
DoFile("community.lua")
DoFile("pvp.lua")
DoFile("emotion.lua")
DoFile("party.lua")
DoFile("partyfinder.lua")
DoFile("mail.lua")
DoFile("market.lua")
DoFile("vendor.lua")
DoFile("tooltip.lua")
DoFile("making.lua")
DoFile("shinestone.lua")
DoFile("repair.lua")
DoFile("manufacture.lua")
DoFile("mixers.lua")
DoFile("binding.lua")
DoFile("unbinding.lua")
DoFile("itemskill.lua")
DoFile("useshelf.lua")
DoFile("seal.lua")
DoFile("convert.lua")
DoFile("jewelbox.lua")
DoFile("eventbox.lua")
DoFile("chest.lua")
DoFile("rarity.lua")
DoFile("buildup.lua")
DoFile("amplify.lua")
DoFile("socket.lua")
DoFile("cardfit.lua")
DoFile("redice.lua")
DoFile("petupgrade.lua")
DoFile("petrename.lua")
DoFile("cooking.lua")
DoFile("lottery.lua")
DoFile("result.lua")
DoFile("battlesquare.lua")
DoFile("book.lua")
DoFile("enchant.lua")
DoFile("workslots.lua")
DoFile("unlock.lua")
DoFile("style.lua")
DoFile("petition.lua")
DoFile("bagextension.lua")
DoFile("card.lua")
DoFile("lucky.lua")
DoFile("craftoption.lua")
DoFile("expcard.lua")
DoFile("eventview.lua")
DoFile("soultransfer.lua")
DoFile("skillset.lua")
DoFile("skillwindow.lua")
DoFile("cashshop.lua")
DoFile("cashshop_roulette.lua")
DoFile("gacha.lua")
DoFile("mission.lua")
DoFile("housing.lua")
DoFile("ranking.lua")
DoFile("worldmap.lua")
DoFile("bigmap.lua")
DoFile("mtom.lua")
DoFile("legend.lua")
DoFile("trade.lua")
DoFile("pet.lua")
DoFile("emporia.lua")
DoFile("emporia_battle.lua")
DoFile("constellation.lua")
DoFile("charcard.lua")
DoFile("movie.lua")
DoFile("firelove.lua")
DoFile("megaphone.lua")
DoFile("combo.lua")
DoFile("killcount.lua")
DoFile("gathering.lua")
DoFile("jobskillitems.lua")
DoFile("questlist.lua")
DoFile("realmquest.lua")
DoFile("antique.lua")
DoFile("pointcopy.lua")
DoFile("defence.lua")
DoFile("eventquesteffect.lua")
DoFile("effecttime.lua")
DoFile("absent.lua")

-- Every window event script runs with its window in UISelf.
function UI_SetEnv(window)
  UISelf = window
end

-- Asked every frame: the windows reach the screen.
function DrawUI()
  return true
end

-- Asked for each window drawn through its own picture: a window whose
-- contents changed is drawn into it again.
function InvalidateUI()
  return true
end

-- Start-up asks this once the start script ran: false stops it.
function LoadingChecker()
  return UI_SetEnv ~= nil and Demo_OnCallLoginDlg ~= nil
end

-- Loading is over: the logo gives way to the log-in screen.
function UI_endLogo()
  CloseUI("FRM_KESTRANE_LOGO")
  ActivateUI("LoginBg", false, nil)
  ActivateUI("LoginDlg", false, nil)
end

-- The render manager is made from any value of a class (it reads none of
-- it): a point, which asks no window for it.
Demo_UIScene = RenderMan(Point3(0, 0, 0)):AddScene("UI")
