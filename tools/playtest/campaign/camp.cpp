#include "campaign/camp.h"

#include <algorithm>
#include <stdexcept>

#include "data/gamedata/keys.h"
#include "engine/ui/toggle.h"
#include "flow/game/game_manager.h"
#include "player/patience.h"
#include "screens/prep/ui_battle_ready_panel.h"
#include "screens/prep/ui_gaming_buy_panel_pre.h"
#include "screens/shop/ui_shop_choose_up_pre.h"
#include "screens/shop/ui_shop_panel.h"

using namespace GameData;

namespace {

constexpr std::array kBoostsBestFirst{propertyName_AttUp, propertyName_CdUp,      propertyName_ShieldHp,
                                      propertyName_HpMax, propertyName_MoveSpeed, propertyName_RecordPoint};

/// What the camp's and the shop's windows show.
const GameManager& Records() {
    return *GameManager::Instance;
}

void TakeBoost(GameDriver& game, const UI_BattleReadyPanel& camp) {
    for (const std::string_view kind : kBoostsBestFirst) {
        for (const auto& offer : camp.buyPanelList) {
            if (offer->thisGz->thisGz == Records().thisGameGZ.battleBuyDic.at(kind).thisGz) {
                return Press(game, *offer->thisButton);
            }
        }
    }
}

/// How much it wants a level of an item: most for the weapons of its best heroes, nothing for what it has no use for.
float Appeal(std::string_view item) {
    const auto& band = Records().thisGameGZ.teamList;
    for (std::size_t i = 0; i < weaponKinds.size(); ++i) {
        // The shop begins with the weapons, in their usual order.
        if (item != shopItems[i]) continue;
        const auto hero =
            std::ranges::find(band, weaponKinds[i], [](const auto& gz) { return gz.thisGZ->bulletKindName; });
        if (hero == band.end()) return 0;
        return static_cast<float>(hero->thisGZ->lv) + (hero == band.begin() ? 4.f : 2.f);
    }
    if (item == shopping_coinFall) return 8;
    if (item == shopping_baoZiReply || item == shopping_shieldLv) return 2;
    return 0.5f;
}

/// The best value for money, if it can pay for that; it saves up rather than buy something worse.
std::string_view NextPurchase() {
    const AllGameGZ& progress = Records().allGameGz;
    std::string_view best;
    float bestValue = 0;
    for (const auto& [item, state] : progress.shoppingDic) {
        const float value = state.isFull ? 0 : Appeal(item) / static_cast<float>(state.price);
        if (value > bestValue) {
            bestValue = value;
            best = item;
        }
    }
    return !best.empty() && progress.shoppingDic.at(best).price <= progress.money ? best : std::string_view();
}

void Shop(GameDriver& game, const UI_BattleReadyPanel& camp) {
    if (NextPurchase().empty()) return;
    Press(game, *camp.baseCityButton);
    const auto& shop = WaitFor<UI_ShopPanel>(game);
    for (std::string_view item = NextPurchase(); !item.empty(); item = NextPurchase()) {
        const int moneyBefore = Records().allGameGz.money;
        Press(game, *shop.uI_ShopChooseUpPreDic.at(item)->thisToggle);
        Press(game, *shop.upButton);
        if (Records().allGameGz.money == moneyBefore) throw std::runtime_error("stuck in a shop that does not sell");
    }
    Press(game, *shop.backButton);
}

}  // namespace

void PrepareForBattle(GameDriver& game, bool shops) {
    const auto& camp = WaitFor<UI_BattleReadyPanel>(game);
    TakeBoost(game, camp);
    if (shops) Shop(game, camp);
    Press(game, *camp.startGameButton);
}
