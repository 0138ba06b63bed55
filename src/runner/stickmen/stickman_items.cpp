/*
 * Dresses a stickman by drawing one index for each list, from -1 upwards, where -1 shows nothing
 * from that list.
 */
#include "runner/stickmen/stickman_items.h"

#include "core/lists.h"
#include "engine/scene/random.h"

void StickmanItems::ActivateStickmanItem(Items item, int itemIndex) const {
    if (itemIndex >= 0) (item == Items::hats ? hats : holders).at(itemIndex)->SetActive(true);
}

void StickmanItems::DressAtRandom() const {
    ActivateStickmanItem(Items::hats, Random::Int(-1, CountOf(hats)));
    ActivateStickmanItem(Items::holders, Random::Int(-1, CountOf(holders)));
}
