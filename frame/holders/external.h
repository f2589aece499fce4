// External reference: a member of a model that stands for an object owned by the enclosing model.
#pragma once

#include <new>
#include <type_traits>

#include "eqxexp/arrays.h"
#include "eqxexp/varparam.h"
#include "frame/heap/heap.h"
#include "frame/library.h"

// The host binds the holder by its registered name (or the name its owner maps it to); the model's
// code reaches the bound object through operator*. The holder owns nothing.
template <class T>
class KESTREL_API EQL_External : public EQL_ExternalBase {
public:
    EQL_External();
    EQL_External(const EQL_External& other);
    ~EQL_External() override;
    // Assigns through the base and returns this holder, also when assigned from itself.
    EQL_External& operator=(const EQL_External& other);
    // The bound object. An unbound holder, or one bound to an object that is not a T, is the host's
    // error (EQL_HostError), raised by AcceptedLink.
    T& operator*();
    // The type identifier of T: its own, or the one it inherits from its host base.
    const char* ExternalTypeName() override;
    // A T, or an object of a type derived from T: what operator* may hand out as a T.
    bool Accepts(EQL_Containable* target) override;
    // A T built with its defaults (T(true), or T() for an array, still unsized) in the host
    // allocator (std::bad_alloc when it has no memory); null for any other T without the flag.
    EQL_Type* NewOfDeclaredType() override;
};

template <class T>
EQL_External<T>::EQL_External() : EQL_ExternalBase(nullptr) {}

template <class T>
EQL_External<T>::EQL_External(const EQL_External& other) : EQL_ExternalBase(other) {}

template <class T>
EQL_External<T>::~EQL_External() = default;

template <class T>
EQL_External<T>& EQL_External<T>::operator=(const EQL_External& other) {
    EQL_ExternalBase::operator=(other);
    return *this;
}

template <class T>
T& EQL_External<T>::operator*() {
    return static_cast<T&>(*AcceptedLink());
}

template <class T>
const char* EQL_External<T>::ExternalTypeName() {
    return T::EQL_ContainerId();
}

template <class T>
bool EQL_External<T>::Accepts(EQL_Containable* target) {
    return dynamic_cast<T*>(target) != nullptr;
}

template <class T>
EQL_Type* EQL_External<T>::NewOfDeclaredType() {
    if constexpr (kestrel::TakesFlag<T> || (std::is_base_of_v<EQL_ArrayBase, T> && std::is_default_constructible_v<T>)) {
        T* made = kestrel::Create<T>();
        if (made == nullptr) throw std::bad_alloc();
        return made;
    } else {
        return nullptr;
    }
}
