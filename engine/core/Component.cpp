/*
 * Forwards a component's calls to its scene: sequences and delayed calls go to the shared
 * sequencer, mostly with this component passed along to mark whose they are, and the accessors
 * return the scene's own objects. The scene is reached through owner, which is null until
 * GameObject::Attach sets it, so a derived constructor can bind operations but not start
 * sequences.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() {
    // A component that was never attached has no owner and so no sequencer to leave.
    if (owner) owner->scene().sequencer.Forget(*this);
}

Transform& Component::transform() const {
    return owner->transform;
}
Scene& Component::scene() const {
    return owner->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled && owner->activeInHierarchy();
}

SequenceId Component::StartSequence(Sequence sequence) {
    return scene().sequencer.Start(*this, "", std::move(sequence));
}

SequenceId Component::StartSequence(std::string name, Sequence sequence) {
    return scene().sequencer.Start(*this, std::move(name), std::move(sequence));
}

void Component::StopSequence(std::string_view name) {
    scene().sequencer.Stop(*this, name);
}
// The id alone picks the sequence; this component is not passed along.
void Component::StopSequence(SequenceId id) {
    scene().sequencer.Stop(id);
}
void Component::StopAllSequences() {
    scene().sequencer.StopAll(*this);
}

bool Component::IsSequenceRunning(std::string_view name) const {
    return scene().sequencer.IsRunning(*this, name);
}

void Component::BindOperation(std::string name, std::function<void()> operation) {
    // Binding a name again replaces its operation.
    operations[std::move(name)] = std::move(operation);
}

void Component::Invoke(const std::string& name, double delay) {
    auto it = operations.find(name);
    // An unbound name is logged and schedules nothing, so BindOperation has to come first.
    if (it == operations.end()) {
        Log::Error("Invoke: no operation named " + name);
        return;
    }
    scene().sequencer.Invoke(*this, name, delay, it->second);
}

void Component::CancelInvoke(std::string_view name) {
    scene().sequencer.CancelInvoke(*this, name);
}
void Component::CancelInvoke() {
    scene().sequencer.CancelAllInvokes(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return scene().sequencer.IsInvoking(*this, name);
}

Time& Component::time() const {
    return scene().time;
}
Random& Component::random() const {
    return scene().random;
}
Input& Component::input() const {
    return scene().input;
}
PreferenceStore& Component::prefs() const {
    return scene().prefs();
}

}  // namespace engine
