#pragma once

#include "engine/scene/object.h"
#include "engine/scene/object_pool.h"

class Throwable;

// The projectiles of one muzzle. It makes them as they are needed and takes each back when its flight
// ends. They belong to the scene, not to the muzzle, so one in flight may outlive it.
class ThrowablePoolManager : public Component {
public:
    explicit ThrowablePoolManager(Template throwableTemplate);

    ObjectPool<Throwable> ThrowablePool;

private:
    Ref<Throwable> CreateThrowable();
    void ReturnObjectToPool(Throwable& throwable);

    Template throwableTemplate;
};
