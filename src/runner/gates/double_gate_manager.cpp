/*
 * Asks the chosen gate's siblings to close without effects, passing over children that are not
 * gates.
 */
#include "runner/gates/double_gate_manager.h"

#include "runner/gates/gate_controller.h"

void DoubleGateManager::DeactivateGates(const Object& chosenGate) {
    for (const Ref<Object> child : GetObject().Children()) {
        const Ref<GateController> gate = child->Get<GateController>();
        if (gate && child.Get() != &chosenGate) gate->DeactivateGate(false);
    }
}
