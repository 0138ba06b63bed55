#pragma once

#include "core/data/item_variable.h"
#include "engine/render/shape.h"

// An item with a picture of its model in colour and, if it is won, a dark silhouette that lies exactly on
// it, for while it is still to be won. Those of a won item are made only once they are wanted.
ItemVariable CatalogueItem(const std::string& name, const std::function<Shape()>& model, Vec3 turn,
                           bool isWon);
