#pragma once

#include <vector>

#include "content/levels/fields.h"
#include "engine/render/shape.h"
#include "engine/scene/random.h"

// Something that stands in the landscape, on y 0 and about 3 across. Each call gives another of its kind.
using Prop = Shape (*)(RandomStream& random);

// The look of a stretch of levels: its sky, its ground and what grows there, and the colours of its road.
struct Theme {
    const char* name;
    Color zenith, horizon;
    Color ground, patches, cliff, hills;
    Color road, kerb;
    // One that is listed twice is met twice as often.
    std::vector<Prop> props;
};

// The "theme" field of a level file.
const Theme& ReadTheme(Fields& file);
