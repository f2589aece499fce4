// Global link: a member of a model bound to the one flowsheet-wide object of its registered name.
#pragma once

#include "eqxexp/varparam.h"
#include "frame/heap/heap.h"

// Internal to the library: nothing of a link is exported.
template <class T>
class EQL_Global : public EQL_GlobalBase {
public:
    EQL_Global();
    EQL_Global(const EQL_Global&) = delete;
    ~EQL_Global() override;
    // Assigns through the base and returns this link, also when assigned from itself.
    EQL_Global& operator=(const EQL_Global& other);
    // The linked flowsheet-wide object. An unbound link is the host's error, raised by GlobalLink.
    T& operator*();
    // A new T constructed with its flag, for the host; null when the host allocator has no memory.
    T* NewDefaultGlobal() override;
};

template <class T>
EQL_Global<T>::EQL_Global() : EQL_GlobalBase(nullptr) {}

template <class T>
EQL_Global<T>::~EQL_Global() = default;

template <class T>
EQL_Global<T>& EQL_Global<T>::operator=(const EQL_Global& other) {
    EQL_GlobalBase::operator=(other);
    return *this;
}

template <class T>
T& EQL_Global<T>::operator*() {
    return static_cast<T&>(*GlobalLink());
}

template <class T>
T* EQL_Global<T>::NewDefaultGlobal() {
    return kestrel::Create<T>();
}
