#pragma once

#include <utility>

namespace engine {

/// Keeps a node alive. A parent holds its children this way, so plain pointers to them do; a Ref
/// is for a node that may be removed, or that has no parent, while it is still needed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : node_(node) {
        if (node_) node_->addOwner();
    }
    Ref(const Ref& other) : Ref(other.node_) {}
    Ref(Ref&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~Ref() {
        if (node_) node_->dropOwner();
    }

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    operator T*() const { return node_; }

private:
    T* node_ = nullptr;
};

}  // namespace engine
