#pragma once

#include "framework/root/singleton.h"

/// Runs the permanent shop, which opens from the main menu and from preparation.
class ShoppingManager : public VelkFrame::SingletonMonoSerialized<ShoppingManager> {
public:
    void EnterShop();
};
