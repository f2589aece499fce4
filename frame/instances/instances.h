// Instances of the holder and array templates that the library defines, and the catalogue in which
// each of them is entered.
//
// One macro line defines the instances over one argument:
//   KESTREL_HOLDERS(T)               EQL_External<T> and EQL_Virtual<T>, for a model, structure, port,
//                                    multiport or local parameter type of the library;
//   KESTREL_GLOBAL_STRUCTURE(T)      the same and EQL_GLOBALSTRUCTUREREFNAME<T>, for a global structure;
//   KESTREL_ARRAY(SHAPE, T)          EQL_ARRAY_<SHAPE><T, T> with its two holders;
//   KESTREL_ARRAY_OF(SHAPE, T1, T2)  the same for an array whose indexing returns another type;
//   KESTREL_GLOBAL(T)                EQL_Global<T> (internal to the library).
// A type of the library writes its line in its own source file, at global scope. The matching
// KESTREL_DECLARE_... line in a header makes other sources use those instances instead of making
// their own.
#pragma once

#include <initializer_list>
#include <vector>

#include "frame/arrays/arrays.h"
#include "frame/holders/external.h"
#include "frame/holders/global.h"
#include "frame/holders/structure_ref.h"
#include "frame/holders/virtual.h"
#include "frame/library.h"

namespace kestrel {

// One instance type of the catalogue.
struct CatalogueEntry {
    const char* templateName;       // "EQL_External", "EQL_Virtual", "EQL_Global", "EQL_GLOBALSTRUCTUREREFNAME"
                                    // or the array template ("EQL_ARRAY_SIS")
    const char* argument;           // as written: "EQL_POWERLAW", "EQL_ARRAY_I<EQL_AREA, EQL_AREA>"
    bool exported;                  // everything but the global links
    const char* (*reportedName)();  // the type name a fresh holder reports (external, virtual); else null
    EQL_Type* (*create)();          // runs the creating member of a fresh holder or array; null for an external
};

// Every instance the library defines, in the order the library was loaded and its sources initialised.
KESTREL_API const std::vector<CatalogueEntry>& Catalogue();
KESTREL_API void EnterInCatalogue(const CatalogueEntry& entry);

// What the catalogue asks of an instance.
template <class T>
const char* ExternalTypeNameOf() {
    EQL_External<T> holder;
    return holder.ExternalTypeName();
}
template <class T>
const char* VirtualBaseTypeOf() {
    EQL_Virtual<T> holder;
    return holder.VirtualBaseType();
}
template <class T>
EQL_Type* NewDefaultVirtualOf() {
    EQL_Virtual<T> holder;
    return holder.NewDefaultVirtual();
}
template <class A>
EQL_Type* NewElementOf() {
    A array;
    return array.NewElement();
}
template <class T>
EQL_Type* NewDefaultGlobalOf() {
    EQL_Global<T> link;
    return link.NewDefaultGlobal();
}
template <class T>
EQL_Type* CreateDummyInstanceOf() {
    EQL_GLOBALSTRUCTUREREFNAME<T> reference;
    return reference.CreateDummyInstance();
}

// Enters its entries when the library is loaded.
struct CatalogueEntries {
    CatalogueEntries(std::initializer_list<CatalogueEntry> entries) {
        for (const auto& e : entries) EnterInCatalogue(e);
    }
};

template <class T>
CatalogueEntries HolderEntries(const char* argument) {
    return {{"EQL_External", argument, true, &ExternalTypeNameOf<T>, nullptr},
            {"EQL_Virtual", argument, true, &VirtualBaseTypeOf<T>, &NewDefaultVirtualOf<T>}};
}

}  // namespace kestrel

#define KESTREL_CONCAT_(a, b) a##b
#define KESTREL_CONCAT(a, b) KESTREL_CONCAT_(a, b)
#define KESTREL_UNIQUE(prefix) KESTREL_CONCAT(prefix, __COUNTER__)

#define KESTREL_HOLDERS_NAMED(TEXT, ...) \
    template class EQL_External<__VA_ARGS__>; \
    template class EQL_Virtual<__VA_ARGS__>; \
    namespace { \
    const kestrel::CatalogueEntries KESTREL_UNIQUE(kestrelHolders) = kestrel::HolderEntries<__VA_ARGS__>(TEXT); \
    }

#define KESTREL_HOLDERS(...) KESTREL_HOLDERS_NAMED(#__VA_ARGS__, __VA_ARGS__)

#define KESTREL_GLOBAL_STRUCTURE(T) \
    KESTREL_HOLDERS(T) \
    template class EQL_GLOBALSTRUCTUREREFNAME<T>; \
    namespace { \
    const kestrel::CatalogueEntries KESTREL_UNIQUE(kestrelReference){ \
        {"EQL_GLOBALSTRUCTUREREFNAME", #T, true, nullptr, &kestrel::CreateDummyInstanceOf<T>}}; \
    }

#define KESTREL_ARRAY_OF(SHAPE, T1, T2) \
    template class EQL_ARRAY_##SHAPE<T1, T2>; \
    namespace { \
    const kestrel::CatalogueEntries KESTREL_UNIQUE(kestrelArray){{"EQL_ARRAY_" #SHAPE, "EQL_ARRAY_" #SHAPE "<" #T1 ", " #T2 ">", true, \
                                                                  nullptr, &kestrel::NewElementOf<EQL_ARRAY_##SHAPE<T1, T2>>}}; \
    } \
    KESTREL_HOLDERS_NAMED("EQL_ARRAY_" #SHAPE "<" #T1 ", " #T2 ">", EQL_ARRAY_##SHAPE<T1, T2>)

#define KESTREL_ARRAY(SHAPE, T) KESTREL_ARRAY_OF(SHAPE, T, T)

#define KESTREL_GLOBAL(T) \
    template class EQL_Global<T>; \
    namespace { \
    const kestrel::CatalogueEntries KESTREL_UNIQUE(kestrelGlobal){{"EQL_Global", #T, false, nullptr, &kestrel::NewDefaultGlobalOf<T>}}; \
    }

// Declarations for headers: the instances are defined once, where the macros above are used.
#define KESTREL_DECLARE_HOLDERS(...) \
    extern template class EQL_External<__VA_ARGS__>; \
    extern template class EQL_Virtual<__VA_ARGS__>;
#define KESTREL_DECLARE_GLOBAL_STRUCTURE(T) \
    KESTREL_DECLARE_HOLDERS(T) \
    extern template class EQL_GLOBALSTRUCTUREREFNAME<T>;
#define KESTREL_DECLARE_ARRAY_OF(SHAPE, T1, T2) \
    extern template class EQL_ARRAY_##SHAPE<T1, T2>; \
    KESTREL_DECLARE_HOLDERS(EQL_ARRAY_##SHAPE<T1, T2>)
#define KESTREL_DECLARE_ARRAY(SHAPE, T) KESTREL_DECLARE_ARRAY_OF(SHAPE, T, T)
#define KESTREL_DECLARE_GLOBAL(T) extern template class EQL_Global<T>;
