// Global-structure reference: a string parameter naming an instance of the structure type T, which
// the host resolves; the model reaches the structure by dereferencing the reference.
#pragma once

#include "eqxexp/model.h"
#include "eqxexp/varparam.h"
#include "frame/heap/heap.h"
#include "frame/library.h"

template <class T>
class KESTREL_API EQL_GLOBALSTRUCTUREREFNAME : public EQL_GlobalStructureRefBase {
public:
    EQL_GLOBALSTRUCTUREREFNAME();
    EQL_GLOBALSTRUCTUREREFNAME(const EQL_GLOBALSTRUCTUREREFNAME&) = delete;
    ~EQL_GLOBALSTRUCTUREREFNAME() override;
    // Assigns through the base and returns this reference.
    EQL_GLOBALSTRUCTUREREFNAME& operator=(const EQL_GLOBALSTRUCTUREREFNAME& other);
    // The named structure, or before a name is given the base's stand-in instance of T.
    T& operator*();
    operator T&();
    // A new T constructed with its flag (so it registers its properties), for the host; null when the
    // host allocator has no memory. No reference is added.
    EQL_ModelType* CreateDummyInstance() override;
    // Whether `candidate` is a T or derives from T, as the candidate itself answers; a missing
    // candidate is not compatible.
    bool CheckCompatibleStructureType(EQL_ModelType* candidate) override;
};

template <class T>
EQL_GLOBALSTRUCTUREREFNAME<T>::EQL_GLOBALSTRUCTUREREFNAME() : EQL_GlobalStructureRefBase(nullptr) {}

template <class T>
EQL_GLOBALSTRUCTUREREFNAME<T>::~EQL_GLOBALSTRUCTUREREFNAME() = default;

template <class T>
EQL_GLOBALSTRUCTUREREFNAME<T>& EQL_GLOBALSTRUCTUREREFNAME<T>::operator=(const EQL_GLOBALSTRUCTUREREFNAME& other) {
    EQL_GlobalStructureRefBase::operator=(other);
    return *this;
}

template <class T>
T& EQL_GLOBALSTRUCTUREREFNAME<T>::operator*() {
    return static_cast<T&>(*Dereference());
}

template <class T>
EQL_GLOBALSTRUCTUREREFNAME<T>::operator T&() {
    return static_cast<T&>(*Dereference());
}

template <class T>
EQL_ModelType* EQL_GLOBALSTRUCTUREREFNAME<T>::CreateDummyInstance() {
    return kestrel::Create<T>();
}

template <class T>
bool EQL_GLOBALSTRUCTUREREFNAME<T>::CheckCompatibleStructureType(EQL_ModelType* candidate) {
    return candidate != nullptr && candidate->ContainerDerivesFrom(T::EQL_ContainerId());
}

namespace kestrel {

// When `reference` names a structure, that structure exists and is of the reference's type: the host
// error of its dereference otherwise ("global structure 'X' named by 'B1.OPENFR' does not exist"),
// raised whether or not the model reads the reference. An empty name names none and is taken.
inline void RequireNamedStructure(EQL_GlobalStructureRefBase& reference) {
    const char* named = reference.String();
    if (named != nullptr && *named != '\0') reference.Dereference();
}

}  // namespace kestrel
