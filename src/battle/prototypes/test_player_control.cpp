/*
 * Moves a figure by the input axes inside a box, while a routine started in OnStart fires bullets
 * in bursts of three. The two share only the node's position, where the bullets start.
 */
#include "battle/prototypes/test_player_control.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/store/assets.h"

using namespace engine;

void Test_PlayerControl::OnStart() {
    StartRoutine(ShootIE());
}

Routine Test_PlayerControl::ShootIE() {
    constexpr int kBurst = 3;
    for (;;) {
        co_await Wait::Seconds(3);
        for (int shot = 0; shot < kBurst; ++shot) {
            // Waits between shots but not before the first, so bursts start about 3 + 2 * 0.1 =
            // 3.2 seconds apart.
            if (shot > 0) co_await Wait::Seconds(0.1f);
            Node* bullet = Store().Instantiate(test_bulletGo, bulletArea);
            if (bullet) bullet->Get<Test_PlayerBullet>()->Init(GetNode().Position());
        }
    }
}

void Test_PlayerControl::Update() {
    const Vec2 input{Controls().Axis(kHorizontalAxis), Controls().Axis(kVerticalAxis)};
    const float change = input != Vec2(0) ? acceleration : -deceleration;
    // At the default values, full speed takes 5 / 2 = 2.5 seconds. The lower bound stops
    // deceleration at a standstill.
    currentSpeed = std::clamp(currentSpeed + change * Time().delta, 0.f, speed);
    const Vec3 newPosition = GetNode().Position() + Vec3(Normalized(input) * currentSpeed * Time().delta, 0);
    if (movementBounds->WorldShape().Bounds().Contains(newPosition)) GetNode().SetPosition(newPosition);
}

void Test_PlayerBullet::Init(Vec3 insPos) {
    GetNode().SetPosition(insPos);
    rb->velocity = {10, 0};
    CallLater(1, [this] { GetNode().Destroy(); });
}
