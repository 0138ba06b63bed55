#pragma once

#include <vector>

#include "core/data/item_variable.h"
#include "engine/scene/component.h"

// The catalogue: gloves in the order they are won, and a screwdriver for each stage of experience.
class ItemVariableManager : public Component {
public:
    std::vector<ItemVariable> gloves, screwDrivers;

    // Null, and an error, if there is none.
    const ItemVariable* GetGloveFromID(const std::string& id) const;
    // -1 if it is not in the catalogue.
    int FindIndexOfGlove(const ItemVariable* glove) const;
    // A worn glove that is not in the catalogue counts as the first.
    const ItemVariable& GetWornGlove() const;
    // The first from the worn one on that the player does not own. Null if there is none.
    const ItemVariable* GetNextGloveItemVariable() const;

private:
    void OnStart() override;
    void ApplyRemoteBonuses();
    const ItemVariable* FindGlove(const std::string& id) const;
};
