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
    if (!hotKeys_)
        return;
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
}

HotKeys::~HotKeys() = default;

HotKeys& HotKeys::shared()
{
    return perApplication<HotKeys>();
}

HotKeys::Status HotKeys::bind(const QString& name, const std::optional<Shortcut>& shortcut)
{
    if (shortcut)
        bindings_[name] = {*shortcut};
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

void HotKeys::holdKeys()
{
    if (grabs_)
        grabs_->holdKeys();
}

void HotKeys::releaseKeys()
{
    if (grabs_)
        grabs_->releaseKeys();
}

HotKeys::Status HotKeys::statusOf(const Shortcut& shortcut) const
{
    if (!grabs_ || !grabs_->isOnKeyboard(shortcut))
        return Status::unavailable;
    const bool works = pauses_ > 0 ? grabs_->isFree(shortcut) : grabs_->holds(shortcut);
    return works ? Status::active : Status::taken;
}

void HotKeys::updateGrabs()
{
    std::vector<Shortcut> wanted;
    wanted.reserve(bindings_.size());
    for (const auto& [name, binding] : bindings_)
        wanted.push_back(binding.shortcut);
    if (grabs_)
        grabs_->hold(pauses_ > 0 ? std::vector<Shortcut>() : wanted);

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
    if (found != bindings_.end())
        emit pressed(QString(found->first));
}

} // namespace Platform
