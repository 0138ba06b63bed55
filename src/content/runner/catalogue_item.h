#pragma once

#include "core/data/item_variable.h"
#include "engine/render/shape.h"

// An item with two pictures of its model, which lie exactly on one another: one in colour, and a dark
// silhouette for an item that is still to be won.
ItemVariable CatalogueItem(const std::string& name, const std::function<Shape()>& model, Vec3 turn);
