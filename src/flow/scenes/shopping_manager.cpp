/*
 * Carries out purchases in the permanent shop and keeps the link between the chosen item and the
 * open panel. An item reports itself through ChoosingSet, and UpLv then charges the saved
 * progress, adds the item's bonuses to it and refreshes every view that shows the result. Both
 * references may be null: the panel while the shop is closed, the choice until an item is picked.
 * LeftShop ends the visit by dropping the choice, announcing the money and saving.
 */
#include "flow/scenes/shopping_manager.h"

#include "data/gamedata/names.h"
#include "engine/core/console.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/battle_ready_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/event/event_system.h"
#include "framework/ui/ui_system.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/tips.h"

using namespace engine;
using namespace VelkFrame;

void ShoppingManager::EnterShop() {
    panel = UISystem::Show<UI_ShopPanel>();
    // Shows a choice that was made before there was a panel to take it.
    if (panel && choosingPre) panel->SetContent(*choosingPre);
}

void ShoppingManager::ChoosingSet(UI_ShopChooseUpPre& item) {
    choosingPre = item;
    if (panel) panel->SetContent(item);
}

void ShoppingManager::CloseSet(const UI_ShopChooseUpPre& item) {
    // Compares identity, so a late close of the old item cannot wipe a newer choice.
    if (choosingPre == &item) choosingPre = nullptr;
}

void ShoppingManager::UpLv() {
    if (!choosingPre) return ShowBottomTip(GameData::NoChoose);
    ShoppingGZ& item = *choosingPre->thisGz;
    if (item.isFull) return ShowBottomTip(GameData::FullLv);
    AllGameGZ& progress = GameManager::Instance->allGameGz;
    // Having exactly the price is enough: 100 money buys an item at 100 and leaves 0.
    if (progress.money < item.price) {
        ShowBottomTip(GameData::NoMoney);
        AudioManager::Instance->ErrorSoundOnShot();
        return;
    }

    progress.money -= item.price;
    ShowBottomTip(GameData::UpLv);
    for (const auto& bonuses : item.thisGz->propertyUpDicList) {
        // Bonuses add up across purchases: two levels with a coe of 0.1 raise the property by 0.2.
        for (const auto& [property, bonus] : bonuses) progress.shopPropertyUpDic[property] += bonus.coe;
    }
    // Comes after the payment and the bonuses, so both use the item as it stood when the price was
    // compared.
    item.AddLv();
    if (panel) {
        panel->MoneySet();
        panel->SetContent(*choosingPre);
    }
    // The camp's counter shows behind the shop, so it follows the purchase at once, not only when the shop is left.
    if (BattleReadyManager::Instance) BattleReadyManager::Instance->CoinUi();
    choosingPre->LvUpdate();
    AudioManager::Instance->ShopUpLvSoundOnShot();
}

void ShoppingManager::LeftShop() {
    choosingPre = nullptr;
    UISystem::Close<UI_ShopPanel>();
    EventSystem::EventTrigger(GameData::E_UI_moneyChange);
    // UpLv makes no save call of its own, so purchases are written out here.
    GameManager::Instance->SaveGame();
}

void ShoppingManager::UpSwordLv() {
    console::Log("剑升级");
}

void ShoppingManager::UpKnifeLv() {
    console::Log("刀升级");
}

void ShoppingManager::UpSpearLv() {
    console::Log("枪升级");
}

void ShoppingManager::UpAxeLv() {
    console::Log("斧升级");
}

void ShoppingManager::UpBowLv() {
    console::Log("弓升级");
}

void ShoppingManager::UpBlotLv() {
    console::Log("弩升级");
}

void ShoppingManager::UpFanLv() {
    console::Log("扇升级");
}

void ShoppingManager::UpWandLv() {
    console::Log("杖升级");
}

void ShoppingManager::UpMoneyLv() {
    console::Log("钱升级");
}

void ShoppingManager::UpBaoZiLv() {
    console::Log("包子升级");
}

void ShoppingManager::UpAttLv() {
    console::Log("攻升级");
}

void ShoppingManager::UpMagnetLv() {
    console::Log("磁力升级");
}

void ShoppingManager::UpBombLv() {
    console::Log("炸弹升级");
}

void ShoppingManager::UpShieldLv() {
    console::Log("盾升级");
}

void ShoppingManager::UpFreezeLv() {
    console::Log("冻结升级");
}

void ShoppingManager::UpChestLv() {
    console::Log("宝箱升级");
}
