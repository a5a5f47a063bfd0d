/*
 * Keeps a map from names to shortcuts and mirrors it into X11 key grabs. Each change of a binding,
 * a pause or the layout goes through `updateGrabs`, which passes on the whole list, recomputes
 * each status and announces those that turned `taken`. A press comes back through `dispatch`,
 * which turns the shortcut into its name. Without an X11 connection `grabs_` stays null: bindings
 * are still stored, but count as unavailable.
 */
#include "Platform/Keys/HotKeys.h"

#include "Platform/PerApplication.h"
#include "Platform/X11/KeyGrabs.h"

namespace Platform {

HotKeys::Pause::Pause()
    : hotKeys_(&shared())
{
    ++hotKeys_->pauses_;
    hotKeys_->updateGrabs();
}

HotKeys::Pause::~Pause()
{
    // The pause may outlive the hot keys; the QPointer is null then.
    if (!hotKeys_)
        return;
    // Pauses nest: with two alive, the count goes from 2 to 1 and the keys stay free until the
    // second ends.
    --hotKeys_->pauses_;
    hotKeys_->updateGrabs();
}

HotKeys::HotKeys()
{
    if (!X11::connection())
        return;
    grabs_ = std::make_unique<X11::KeyGrabs>();
    connect(grabs_.get(), &X11::KeyGrabs::pressed, this, &HotKeys::dispatch);
    connect(grabs_.get(), &X11::KeyGrabs::layoutChanged, this, &HotKeys::updateGrabs);
    connect(grabs_.get(), &X11::KeyGrabs::handedOver, this, &HotKeys::keysHandedOver);
}

HotKeys::~HotKeys() = default;

HotKeys& HotKeys::shared()
{
    return perApplication<HotKeys>();
}

HotKeys::Status HotKeys::bind(const QString& name, const std::optional<Shortcut>& shortcut, KeysAfter after)
{
    if (shortcut)
        bindings_[name] = {.shortcut = *shortcut, .after = after};
    else
        bindings_.erase(name);
    updateGrabs();
    return status(name);
}

HotKeys::Status HotKeys::status(const QString& name) const
{
    const auto found = bindings_.find(name);
    return found == bindings_.end() ? Status::unbound : found->second.status;
}

bool HotKeys::isFree(const Shortcut& shortcut) const
{
    return !grabs_ || grabs_->isFree(shortcut);
}

bool HotKeys::isHoldingKeys() const
{
    return grabs_ && grabs_->isHolding();
}

void HotKeys::handKeysTo(WId window)
{
    if (grabs_)
        grabs_->handOver(static_cast<xcb_window_t>(window));
}

void HotKeys::passKeysOn()
{
    if (grabs_)
        grabs_->passOn();
}

void HotKeys::releaseKeys()
{
    if (grabs_)
        grabs_->release();
}

HotKeys::Status HotKeys::statusOf(const Shortcut& shortcut) const
{
    if (!grabs_ || !grabs_->isOnKeyboard(shortcut))
        return Status::unavailable;
    // Nothing is grabbed during a pause, so the answer then is whether the keys could be had.
    const bool works = pauses_ > 0 ? grabs_->isFree(shortcut) : grabs_->holds(shortcut);
    return works ? Status::active : Status::taken;
}

void HotKeys::updateGrabs()
{
    std::vector<X11::KeyGrabs::Wanted> wanted;
    wanted.reserve(bindings_.size());
    for (const auto& [name, binding] : bindings_)
        wanted.push_back({.shortcut = binding.shortcut, .holds = binding.after == KeysAfter::waitForWindow});
    // Must come before the statuses are worked out, as `statusOf` asks what is held now.
    if (grabs_)
        grabs_->hold(pauses_ > 0 ? std::vector<X11::KeyGrabs::Wanted>() : wanted);

    // Signals wait until the loop is over, since a slot may call `bind` and change the map.
    std::map<QString, Shortcut> newlyTaken;
    for (auto& [name, binding] : bindings_) {
        const Status before = std::exchange(binding.status, statusOf(binding.shortcut));
        if (binding.status == Status::taken && before != Status::taken)
            newlyTaken.emplace(name, binding.shortcut);
    }
    for (const auto& [name, shortcut] : newlyTaken)
        emit foundTaken(name, shortcut);
}

void HotKeys::dispatch(const Shortcut& shortcut)
{
    const auto found =
        std::ranges::find_if(bindings_, [&](const auto& entry) { return entry.second.shortcut == shortcut; });
    // A copy, as a slot may erase the binding that owns the name.
    if (found != bindings_.end())
        emit pressed(QString(found->first));
}

} // namespace Platform
