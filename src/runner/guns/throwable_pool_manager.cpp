/*
 * Connects projectiles to the pool of their muzzle. A projectile is shown when it is taken, and
 * the end of its flight brings it back through OnMovementCompleted. InPool is the state they
 * share: the pool's callbacks write it, and both ReturnObjectToPool and Throwable::EndFlight go by
 * it.
 */
#include "runner/guns/throwable_pool_manager.h"

#include "runner/guns/throwable.h"

namespace {

constexpr int START_CAPACITY = 10, MAX_CAPACITY = 1000;

void OnTakeThrowableFromPool(Throwable& throwable) {
    // If this stayed true, ReturnObjectToPool would ignore the end of the flight.
    throwable.InPool = false;
    throwable.GetObject().SetActive(true);
}

// Hiding it also clears its trails.
void OnReturnThrowableToPool(Throwable& throwable) {
    throwable.InPool = true;
    throwable.GetObject().SetActive(false);
}

void DiscardThrowable(Throwable& throwable) {
    throwable.GetObject().Destroy();
}

} // namespace

ThrowablePoolManager::ThrowablePoolManager(Template throwableTemplate)
    : ThrowablePool({.create = [this] { return CreateThrowable(); },
                     .take = OnTakeThrowableFromPool,
                     .giveBack = OnReturnThrowableToPool,
                     .discard = DiscardThrowable},
                    START_CAPACITY, MAX_CAPACITY),
      throwableTemplate(std::move(throwableTemplate)) {}

Ref<Throwable> ThrowablePoolManager::CreateThrowable() {
    const Ref<Throwable> throwable = Object::Instantiate(throwableTemplate)->Get<Throwable>();
    // Subscribed once, when the projectile is made. Doing it on each take would add another
    // subscription with every reuse.
    throwable->OnMovementCompleted.Subscribe(this, &ThrowablePoolManager::ReturnObjectToPool);
    return throwable;
}

void ThrowablePoolManager::ReturnObjectToPool(Throwable& throwable) {
    // One contact can end a flight twice, if what was hit counts as two things.
    if (!throwable.InPool) ThrowablePool.Return(throwable);
}
