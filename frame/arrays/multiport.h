// The multiport over a port type of the library: one port of type T per connection name, held in the
// array "CONNECTION" over the multiport's connection set. A connection made by the host adds its name
// to the set, and the array makes the port (its NewElement constructs a T with true); a name taken
// out of the set takes its port with it.
//
// The instance of the host's multiport base overrides the five operations through which the host
// reaches the ports (CreateConnectionPort, FindConnectionPort, PortCount, GetPort, DumpStructure).
// Multiport classes (input, output, both) derive from it without adding anything.
#pragma once

#include <string>

#include "eqxexp/model.h"
#include "frame/arrays/arrays.h"
#include "frame/library.h"

template <class T>
class KESTREL_API EQL_MULTIPORT : public EQL_MULTIPORT_BaseType {
public:
    EQL_MULTIPORT();
    ~EQL_MULTIPORT() override;
    // Assigns the base, then "CONNECTION".
    EQL_MULTIPORT& operator=(const EQL_MULTIPORT& other);
    EQL_MULTIPORT& operator*();

    EQL_Type* CreateConnectionPort(const char* name, unsigned int level) override;
    EQL_Type* FindConnectionPort(const char* name) override;
    int PortCount(bool all) override;
    EQL_Type* GetPort(int& index, bool all) override;
    std::string DumpStructure() override;
    // The number of connections (the base's).
    using EQL_MULTIPORT_BaseType::PortCount;

    EQL_ARRAY_S<T, T> CONNECTION;
};

template <class T>
EQL_MULTIPORT<T>::EQL_MULTIPORT() {
    CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", EQL_Direction_None, false);
    CONNECTION.SetDim(ConnectionSet());
}

template <class T>
EQL_MULTIPORT<T>::~EQL_MULTIPORT() = default;

template <class T>
EQL_MULTIPORT<T>& EQL_MULTIPORT<T>::operator=(const EQL_MULTIPORT& other) {
    EQL_MULTIPORT_BaseType::operator=(other);
    CONNECTION = other.CONNECTION;
    return *this;
}

template <class T>
EQL_MULTIPORT<T>& EQL_MULTIPORT<T>::operator*() {
    return *this;
}

// The ports take the multiport's direction, and its host port kind when it is exported; the name
// joins the connection set (a name already held leaves it as it was), and the array holds the port.
template <class T>
EQL_Type* EQL_MULTIPORT<T>::CreateConnectionPort(const char* name, unsigned int level) {
    CONNECTION.SetDirection(Direction());
    if (IsToBeExported()) {
        CONNECTION.HostPortType(static_cast<EQL_HostPortType>(PortKind()));
    } else {
        CONNECTION.UnsetIsToBeExported();
    }
    ZQValue names = ConnectionSet().Contents();
    names += name;
    EQL_Value value(names, level);
    ConnectionSet().Assign(&value);
    return &CONNECTION(name);
}

template <class T>
EQL_Type* EQL_MULTIPORT<T>::FindConnectionPort(const char* name) {
    return &CONNECTION(name);
}

// The multiport itself and each connection's port.
template <class T>
int EQL_MULTIPORT<T>::PortCount(bool) {
    return CONNECTION.EQL_BASE_S::PortCount(false) + 1;
}

// Index 0 is the multiport itself, the following indices its connections' ports.
template <class T>
EQL_Type* EQL_MULTIPORT<T>::GetPort(int& index, bool) {
    if (--index < 0) return this;
    return CONNECTION.EQL_BASE_S::GetPort(index, false);
}

template <class T>
std::string EQL_MULTIPORT<T>::DumpStructure() {
    return EQL_MULTIPORT_BaseType::DumpStructure();
}

// A multiport class over the instance EQL_MULTIPORT<T>: its own name, nothing else of its own.
#define KESTREL_MULTIPORT_CLASS(CLASS, T) \
    class KESTREL_API CLASS : public EQL_MULTIPORT<T> { \
    public: \
        CLASS(); \
        ~CLASS() override; \
        CLASS& operator=(const CLASS& other); \
        CLASS& operator*(); \
    };
#define KESTREL_MULTIPORT_CLASS_DEFINITIONS(CLASS, T) \
    CLASS::CLASS() = default; \
    CLASS::~CLASS() = default; \
    CLASS& CLASS::operator=(const CLASS& other) { \
        EQL_MULTIPORT<T>::operator=(other); \
        return *this; \
    } \
    CLASS& CLASS::operator*() { return *this; }
