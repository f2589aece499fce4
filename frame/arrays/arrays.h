// Indexed arrays: a keyed family of like properties of a model, one element per combination of keys.
//
// EQL_ARRAY_<X><T1, T2>: the letters X name the keys in order (I an integer, S the name of an element
// of a string set). T1 is the element type the array stores and creates, T2 the type its indexing
// returns; they differ only for an array of global-structure references, whose indexing returns the
// structure the element refers to. The host array base of the shape does the work of an array
// (dimensions, elements, lookup, following the index sets); the template adds the element type.
#pragma once

#include "Keel51/Keel51.h"
#include "eqxexp/arrays.h"
#include "frame/heap/heap.h"
#include "frame/library.h"

namespace kestrel {

// One template for the eleven shapes: Base is the host base of the shape, Keys the types of its keys.
template <class T1, class T2, class Base, class... Keys>
class KESTREL_API IndexedArray : public Base {
public:
    IndexedArray();
    IndexedArray(const IndexedArray& other);
    ~IndexedArray() override;
    // Assigns through the base and returns this array.
    IndexedArray& operator=(const IndexedArray& other);
    // The array itself, as generated code reaches every member.
    IndexedArray& operator*();
    IndexedArray& v();
    // The element at the keys. A key outside the sets the array was sized with is the host's error
    // (EQL_HostError, raised by Find).
    T2& operator()(Keys... keys);
    // A new element for the host, or null when the host allocator has no memory; the array keeps no
    // reference to it.
    EQL_Type* NewElement() override;
};

template <class T1, class T2, class Base, class... Keys>
IndexedArray<T1, T2, Base, Keys...>::IndexedArray() : Base() {}

template <class T1, class T2, class Base, class... Keys>
IndexedArray<T1, T2, Base, Keys...>::IndexedArray(const IndexedArray& other) : Base(other) {}

template <class T1, class T2, class Base, class... Keys>
IndexedArray<T1, T2, Base, Keys...>::~IndexedArray() = default;

template <class T1, class T2, class Base, class... Keys>
IndexedArray<T1, T2, Base, Keys...>& IndexedArray<T1, T2, Base, Keys...>::operator=(const IndexedArray& other) {
    Base::operator=(other);
    return *this;
}

template <class T1, class T2, class Base, class... Keys>
IndexedArray<T1, T2, Base, Keys...>& IndexedArray<T1, T2, Base, Keys...>::operator*() {
    return *this;
}

template <class T1, class T2, class Base, class... Keys>
IndexedArray<T1, T2, Base, Keys...>& IndexedArray<T1, T2, Base, Keys...>::v() {
    return *this;
}

template <class T1, class T2, class Base, class... Keys>
T2& IndexedArray<T1, T2, Base, Keys...>::operator()(Keys... keys) {
    // For an array of references the stored element converts to the structure it names.
    return static_cast<T2&>(static_cast<T1&>(*this->Find(keys...)));
}

template <class T1, class T2, class Base, class... Keys>
EQL_Type* IndexedArray<T1, T2, Base, Keys...>::NewElement() {
    return Create<T1>();
}

}  // namespace kestrel

// The host base and key types of each shape, in key order.
#define KESTREL_SHAPE_I EQL_BASE_I, int
#define KESTREL_SHAPE_S EQL_BASE_S, const char*
#define KESTREL_SHAPE_II EQL_BASE_II, int, int
#define KESTREL_SHAPE_IS EQL_BASE_IS, int, const char*
#define KESTREL_SHAPE_SI EQL_BASE_SI, const char*, int
#define KESTREL_SHAPE_SS EQL_BASE_SS, const char*, const char*
#define KESTREL_SHAPE_SIS EQL_BASE_SIS, const char*, int, const char*
#define KESTREL_SHAPE_SSS EQL_BASE_SSS, const char*, const char*, const char*
#define KESTREL_SHAPE_SISS EQL_BASE_SISS, const char*, int, const char*, const char*
#define KESTREL_SHAPE_SII EQL_BASE_SII, const char*, int, int
#define KESTREL_SHAPE_III EQL_BASE_III, int, int, int

// The array class of a shape: KESTREL_ARRAY_TYPE(SIS, T1, T2) is EQL_ARRAY_SIS<T1, T2>.
#define KESTREL_ARRAY_TYPE(SHAPE, T1, ...) kestrel::IndexedArray<T1, __VA_ARGS__, KESTREL_SHAPE_##SHAPE>

template <class T1, class T2 = T1>
using EQL_ARRAY_I = KESTREL_ARRAY_TYPE(I, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_S = KESTREL_ARRAY_TYPE(S, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_II = KESTREL_ARRAY_TYPE(II, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_IS = KESTREL_ARRAY_TYPE(IS, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_SI = KESTREL_ARRAY_TYPE(SI, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_SS = KESTREL_ARRAY_TYPE(SS, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_SIS = KESTREL_ARRAY_TYPE(SIS, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_SSS = KESTREL_ARRAY_TYPE(SSS, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_SISS = KESTREL_ARRAY_TYPE(SISS, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_SII = KESTREL_ARRAY_TYPE(SII, T1, T2);
template <class T1, class T2 = T1>
using EQL_ARRAY_III = KESTREL_ARRAY_TYPE(III, T1, T2);
