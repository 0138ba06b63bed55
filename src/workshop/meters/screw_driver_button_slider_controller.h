#pragma once

#include "core/singleton.h"
#include "workshop/meters/queued_fill_meter.h"

// The experience bar on the screwdriver upgrade's button. Only buying that upgrade fills it.
class ScrewDriverButtonSliderController : public Singleton<ScrewDriverButtonSliderController>,
                                          public QueuedFillMeter {
public:
    ScrewDriverButtonSliderController() : QueuedFillMeter(static_cast<Component&>(*this)) {}

private:
    void OnStart() override { InitialFill(StageProgress()); }
};
