// Indexed arrays: a keyed family of like properties of a model, one element per combination of keys.
//
// EQL_ARRAY_<X><T1, T2>: the letters X name the keys in order (I an integer, S the name of an element
// of a string set). T1 is the element type the array stores and creates, T2 the type its indexing
// returns; they differ only for an array of global-structure references, whose indexing returns the
// structure the element refers to. The host array base of the shape does the work of an array
// (dimensions, elements, lookup, following the index sets); the template adds the element type.
//
// Each shape is a class template of its own name, so that its instances and their members are
// exported under that name (EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>::operator()(char const*)).
// One macro stamps the eleven; what the members do is written once, in the functions below.
#pragma once

#include <type_traits>

#include "Keel51/Keel51.h"
#include "eqxexp/arrays.h"
#include "frame/heap/heap.h"
#include "frame/library.h"

namespace kestrel {

// The element an array found, as its indexing returns it: for an array of references the stored
// element converts to the structure it names. The lookup itself raises the host's EQL_HostError for
// keys outside the sets the array was sized with.
template <class T1, class T2>
T2& IndexedElement(EQL_Type* found) {
    return static_cast<T2&>(static_cast<T1&>(*found));
}

// A new element for the host, or null when the host allocator has no memory; the array keeps no
// reference to it.
template <class T1>
EQL_Type* NewIndexedElement() {
    return Create<T1>();
}

// What an array of T1 derives from. An element type that names a wider one (`using
// ArrayElementBase = W;`, a string option type over EQL_STRINGPARAMETER) gives arrays that are arrays
// of W too, so that a reference declared over the wider array may stand for them; any other
// element type gives the host base of the shape.
template <class HostBase, template <class, class> class Array, class T1, class = void>
struct ArrayParent {
    using type = HostBase;
};
template <class HostBase, template <class, class> class Array, class T1>
struct ArrayParent<HostBase, Array, T1, std::void_t<typename T1::ArrayElementBase>> {
    using type = Array<typename T1::ArrayElementBase, typename T1::ArrayElementBase>;
};

}  // namespace kestrel

// The class template EQL_ARRAY_<SHAPE> over the host base EQL_BASE_<SHAPE>. KEYS is the parameter
// list of its indexing, NAMES the same keys as arguments. The members are defined out of the class,
// so that they are not inline and an explicit instance exports every one of them.
#define KESTREL_ARRAY_SHAPE(SHAPE, KEYS, NAMES) \
    template <class T1, class T2 = T1> \
    class EQL_ARRAY_##SHAPE; \
    template <class T1, class T2> \
    class KESTREL_API EQL_ARRAY_##SHAPE : public kestrel::ArrayParent<EQL_BASE_##SHAPE, EQL_ARRAY_##SHAPE, T1>::type { \
        using Parent = typename kestrel::ArrayParent<EQL_BASE_##SHAPE, EQL_ARRAY_##SHAPE, T1>::type; \
\
    public: \
        EQL_ARRAY_##SHAPE(); \
        EQL_ARRAY_##SHAPE(const EQL_ARRAY_##SHAPE& other); \
        ~EQL_ARRAY_##SHAPE() override; \
        /* Assigns through the base and returns this array. */ \
        EQL_ARRAY_##SHAPE& operator=(const EQL_ARRAY_##SHAPE& other); \
        /* The array itself, as generated code reaches every member. */ \
        EQL_ARRAY_##SHAPE& operator*(); \
        EQL_ARRAY_##SHAPE& v(); \
        T2& operator() KEYS; \
        EQL_Type* NewElement() override; \
        bool ElementsCanBeModels() const override; \
    }; \
    template <class T1, class T2> \
    EQL_ARRAY_##SHAPE<T1, T2>::EQL_ARRAY_##SHAPE() : Parent() {} \
    template <class T1, class T2> \
    EQL_ARRAY_##SHAPE<T1, T2>::EQL_ARRAY_##SHAPE(const EQL_ARRAY_##SHAPE& other) : Parent(other) {} \
    template <class T1, class T2> \
    EQL_ARRAY_##SHAPE<T1, T2>::~EQL_ARRAY_##SHAPE() = default; \
    template <class T1, class T2> \
    EQL_ARRAY_##SHAPE<T1, T2>& EQL_ARRAY_##SHAPE<T1, T2>::operator=(const EQL_ARRAY_##SHAPE& other) { \
        Parent::operator=(other); \
        return *this; \
    } \
    template <class T1, class T2> \
    EQL_ARRAY_##SHAPE<T1, T2>& EQL_ARRAY_##SHAPE<T1, T2>::operator*() { \
        return *this; \
    } \
    template <class T1, class T2> \
    EQL_ARRAY_##SHAPE<T1, T2>& EQL_ARRAY_##SHAPE<T1, T2>::v() { \
        return *this; \
    } \
    template <class T1, class T2> \
    T2& EQL_ARRAY_##SHAPE<T1, T2>::operator() KEYS { \
        return kestrel::IndexedElement<T1, T2>(this->Find NAMES); \
    } \
    template <class T1, class T2> \
    EQL_Type* EQL_ARRAY_##SHAPE<T1, T2>::NewElement() { \
        return kestrel::NewIndexedElement<T1>(); \
    } \
    template <class T1, class T2> \
    bool EQL_ARRAY_##SHAPE<T1, T2>::ElementsCanBeModels() const { \
        return std::is_base_of_v<EQL_ModelType, T1>; \
    }

KESTREL_ARRAY_SHAPE(I, (int k1), (k1))
KESTREL_ARRAY_SHAPE(S, (const char* k1), (k1))
KESTREL_ARRAY_SHAPE(II, (int k1, int k2), (k1, k2))
KESTREL_ARRAY_SHAPE(IS, (int k1, const char* k2), (k1, k2))
KESTREL_ARRAY_SHAPE(SI, (const char* k1, int k2), (k1, k2))
KESTREL_ARRAY_SHAPE(SS, (const char* k1, const char* k2), (k1, k2))
KESTREL_ARRAY_SHAPE(SIS, (const char* k1, int k2, const char* k3), (k1, k2, k3))
KESTREL_ARRAY_SHAPE(SSS, (const char* k1, const char* k2, const char* k3), (k1, k2, k3))
KESTREL_ARRAY_SHAPE(SISS, (const char* k1, int k2, const char* k3, const char* k4), (k1, k2, k3, k4))
KESTREL_ARRAY_SHAPE(SII, (const char* k1, int k2, int k3), (k1, k2, k3))
KESTREL_ARRAY_SHAPE(III, (int k1, int k2, int k3), (k1, k2, k3))

#undef KESTREL_ARRAY_SHAPE
