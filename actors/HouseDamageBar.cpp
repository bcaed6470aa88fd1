/*
 * Turns the slider value of the houseDamage beside it into a bar width and two particle rates;
 * each of these outputs may be left unset.
 */
#include "actors/HouseDamageBar.h"

#include "actors/houseDamage.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

void HouseDamageBar::lateUpdate() {
    auto* house = gameObject().getComponent<houseDamage>();
    if (!house || !house->slide) return;
    const float left = std::clamp(house->slide->normalizedValue(), 0.0f, 1.0f);
    if (fill) {
        engine::Vector3 s = fill->localScale();
        // The floor keeps the bar's x scale above zero when nothing is left.
        s.x = std::max(left, 0.001f);
        fill->setLocalScale(s);
    }
    const float damage = 1.0f - left;
    if (smoke) smoke->rateOverTime = maxSmokeRate * damage;
    // The rate climbs from zero at half damage to its maximum at total loss: with the default 45,
    // damage 0.75 gives 45 * 0.25 * 2 = 22.5.
    if (fire) fire->rateOverTime = damage > 0.5f ? maxFireRate * (damage - 0.5f) * 2.0f : 0.0f;
}
