#pragma once

class Object;

// What waits behind the last row of blocks: the golden gun on its stage.
void BuildPrize(Object& prize);
