#pragma once

#include "core/singleton.h"
#include "workshop/meters/queued_fill_meter.h"

// The bar of the in-level screen, as the game controller knows it.
class SliderController : public Singleton<SliderController>, public QueuedFillMeter {
public:
    SliderController() : QueuedFillMeter(static_cast<Component&>(*this)) {}
};
