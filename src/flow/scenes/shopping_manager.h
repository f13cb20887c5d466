#pragma once

#include "framework/root/singleton.h"

class UI_ShopChooseUpPre;
class UI_ShopPanel;

/// Runs the permanent shop, which opens from the main menu and from preparation.
class ShoppingManager : public VelkFrame::SingletonMonoSerialized<ShoppingManager> {
public:
    void EnterShop();
    void ChoosingSet(UI_ShopChooseUpPre& item);
    /// Forgets the choice if it is this item.
    void CloseSet(const UI_ShopChooseUpPre& item);
    /// Buys a level of the chosen item, or says in a tip why not.
    void UpLv();
    /// Announces that the money may have changed, and saves the game.
    void LeftShop();

    // These only write to the log; `UpLv` buys every item.
    static void UpSwordLv();
    static void UpKnifeLv();
    static void UpSpearLv();
    static void UpAxeLv();
    static void UpBowLv();
    static void UpBlotLv();
    static void UpFanLv();
    static void UpWandLv();
    static void UpMoneyLv();
    static void UpBaoZiLv();
    static void UpAttLv();
    static void UpMagnetLv();
    static void UpBombLv();
    static void UpShieldLv();
    static void UpFreezeLv();
    static void UpChestLv();

    engine::Ref<UI_ShopChooseUpPre> choosingPre;
    engine::Ref<UI_ShopPanel> panel;
};
