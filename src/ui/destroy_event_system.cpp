#include "ui/destroy_event_system.h"

#include "engine/scene/object.h"
#include "engine/widgets/event_system.h"

void DestroyEventSystem::OnCreate() {
    // Its own is not listed until it has been enabled, which may be still to come.
    const Ref<EventSystem> own = GetObject().Get<EventSystem>();
    const size_t count = EventSystem::AllLive().size() + (own && !own->IsLive() ? 1 : 0);
    if (count > 1) GetObject().Destroy();
}
