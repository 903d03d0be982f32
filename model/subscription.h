#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quillon {

/// An observer's hold on a notification source: while the subscription lives the observer is
/// told, and destroying (or resetting) it unsubscribes. A subscription may outlive its source.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription &&other) noexcept : m_cancel(std::exchange(other.m_cancel, nullptr)) {}
    Subscription &operator=(Subscription &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_cancel = std::exchange(other.m_cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription() { reset(); }

    /// Unsubscribes now; the observer hears nothing more.
    void reset()
    {
        if (auto cancel = std::exchange(m_cancel, nullptr))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

/// The observers of one kind of notification. Observers may subscribe or unsubscribe while being
/// told; one that unsubscribes during a notification is not called after that. Copying a list
/// gives an empty one: observers belong to an object, not to its value.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList &) : ListenerList() {}
    ListenerList &operator=(const ListenerList &) { return *this; }

    /// Adds `listener`; it is called until the returned subscription dies.
    Subscription subscribe(Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        m_entries->push_back(entry);
        std::weak_ptr<Entries> list = m_entries;
        std::weak_ptr<Entry> weak = entry;
        return Subscription([list, weak] {
            const auto entries = list.lock();
            const auto gone = weak.lock();
            if (!entries || !gone)
                return;
            gone->alive = false;
            entries->erase(std::remove(entries->begin(), entries->end(), gone), entries->end());
        });
    }

    void notify(Args... args) const
    {
        const Entries current = *m_entries;
        for (const auto &entry : current)
            if (entry->alive)
                entry->listener(args...);
    }

    std::size_t size() const { return m_entries->size(); }

private:
    struct Entry {
        Listener listener;
        bool alive;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<Entries> m_entries = std::make_shared<Entries>();
};

} // namespace quillon
