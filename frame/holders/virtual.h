// Virtual holder: a string parameter naming the concrete type of a sub-model, with typed access to
// the instance that stands behind it.
#pragma once

#include "eqxexp/varparam.h"
#include "frame/heap/heap.h"
#include "frame/library.h"

template <class T>
class KESTREL_API EQL_Virtual : public EQL_VirtualBase {
public:
    // Builds the base without an owner, then initialises the string parameter's standard attributes.
    // When that throws, the base is destroyed and the exception goes on.
    EQL_Virtual();
    EQL_Virtual(const EQL_Virtual&) = delete;
    ~EQL_Virtual() override;
    // Assigns through the base and returns this holder.
    EQL_Virtual& operator=(const EQL_Virtual& other);
    // The linked instance.
    T& operator*();
    // A new T for the host, or null when the host allocator has no memory. Each call makes a new
    // object; the holder keeps no pointer to it and adds no reference.
    EQL_Type* NewDefaultVirtual() override;
    // The type identifier of T: its own, or the one it inherits from its host base.
    const char* VirtualBaseType() override;
};

template <class T>
EQL_Virtual<T>::EQL_Virtual() : EQL_VirtualBase(nullptr) {
    EQL_STRINGPARAMETER::InitializeSystemAttributes();
}

template <class T>
EQL_Virtual<T>::~EQL_Virtual() = default;

template <class T>
EQL_Virtual<T>& EQL_Virtual<T>::operator=(const EQL_Virtual& other) {
    EQL_VirtualBase::operator=(other);
    return *this;
}

template <class T>
T& EQL_Virtual<T>::operator*() {
    return static_cast<T&>(*VirtualLink());
}

template <class T>
EQL_Type* EQL_Virtual<T>::NewDefaultVirtual() {
    return kestrel::Create<T>();
}

template <class T>
const char* EQL_Virtual<T>::VirtualBaseType() {
    return T::EQL_ContainerId();
}
