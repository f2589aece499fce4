// A model's members as one table.
//
// A model class names its members once, in declaration order, in a table macro called
// `<CLASS>_MEMBERS(ROW)`: one row ROW(KIND, NAME, ...) per member. From that table the class gets its
// member declarations (KESTREL_GENERATED), its constructor, its registrations in `Construct` and the
// sizing of its arrays in `SetDims` (KESTREL_GENERATED_DEFINITIONS); copy assignment is member-wise.
// The hand-written part of a model is its assignments and its `Equations`.
//
// The kinds of row, with what each declares, registers and sizes:
//
//   ROW(GLOBAL, NAME, T, STATEMENT)
//                                  EQL_Global<T> NAME: a link to the flowsheet global "NAME" (its
//                                  description is the global's own), whose default the model assigns
//                                  as statement STATEMENT
//   ROW(GLOBAL, NAME, T, VALUE, SPEC)
//                                  the same for a variable global: its default value as statement
//                                  VALUE, then its specification as statement SPEC
//   ROW(EXTERNAL, NAME, T)         EQL_External<T> NAME: a reference bound by name in the enclosing
//                                  model, registered without description
//   ROW(MEMBER, NAME, T, DESC)     T NAME: a parameter, variable, set, option or single sub-model;
//                                  DESC a text or nullptr
//   ROW(ARRAY, NAME, SHAPE, T, DESC, SETS...)
//                                  EQL_ARRAY_<SHAPE><T, T> NAME, sized over SETS in key order
//   ROW(RANGED, NAME, SHAPE, T, DESC, POS, SETS...)
//                                  the same for an array whose key at POS is an inline range: the
//                                  integer set EQL_<NAME>_SET<POS> is declared after the array and
//                                  registered before it; SETS names it in its place
//   ROW(RANGED_OF, NAME, SHAPE, T, RESULT, DESC, POS, SETS...)
//                                  the same for an array that stores T and whose indexing returns
//                                  RESULT (EQL_ARRAY_<SHAPE><T, RESULT>: references to global
//                                  structures whose elements read as the structures)
//   ROW(NAMED, NAME, SHAPE, T, DESC, POS, SETS...)
//                                  the same with a set of names: EQL_<NAME>_SET<POS> is an
//                                  EQL_STRINGSET that the assignments fill
//   ROW(PORT, NAME, T, DESC, DIR, KIND)
//                                  a material, heat or main port (or multiport) with direction
//                                  EQL_Direction_<DIR> and host port kind EQL_HostPortType_<KIND>
//   ROW(PORT_ARRAY, NAME, SHAPE, T, DESC, DIR, SETS...)
//                                  an array of ports with direction EQL_Direction_<DIR>, sized over
//                                  SETS, not to be exported
//   ROW(SIGNAL, NAME, T, DESC, DIR)
//                                  a control-signal port, not to be exported
//   ROW(MAPPED, NAME, T, DESC, RENAMES)
//                                  a sub-model whose externals bind to other names: RENAMES is the
//                                  pair list handed to ExternalsMap ("DX\0L_EQV\0"; the literal's
//                                  own NUL ends it)
//   ROW(MAPPED_ARRAY, NAME, SHAPE, T, DESC, RENAMES, SETS...)
//                                  the same for an array of sub-models
//   ROW(MAPPED_RANGED, NAME, SHAPE, T, DESC, RENAMES, POS, SETS...)
//                                  an array of sub-models with a rename list whose key at POS is an
//                                  inline range, as RANGED: the set is registered first, then the
//                                  array with its rename list
//   ROW(VIRTUAL, NAME, T, DESC)    EQL_Virtual<T> NAME: a member whose concrete type can be chosen
//                                  by name, registered through EQL_VirtualBase::AddProperty; the
//                                  model reaches its instance as *NAME
//   ROW(VIRTUAL_RANGED, NAME, SHAPE, T, DESC, POS, SETS...)
//                                  EQL_Virtual<EQL_ARRAY_<SHAPE><T, T>> NAME over an inline range,
//                                  as RANGED: the set EQL_<NAME>_SET<POS> is declared after the
//                                  holder and registered before it, and the array behind the holder
//                                  is sized over SETS
//   ROW(LIST, NAME, DESC)          EQL_COMPONENTLISTNAME NAME: the name of a component list of the
//                                  flowsheet, default-constructed
//   ROW(STRUCTURE, NAME, T, DESC)  EQL_GLOBALSTRUCTUREREFNAME<T> NAME: a reference to a global
//                                  structure of type T, registered as such (the host resolves the
//                                  name it holds)
//   ROW(RANGED2, NAME, SHAPE, T, DESC)
//                                  a two-key array over two inline ranges: the integer sets
//                                  EQL_<NAME>_SET1 and EQL_<NAME>_SET2 are declared after the array
//                                  and registered before it, and the array is sized over them
//   ROW(BOUND, NAME, T)            T OWN_<NAME>: the concrete member behind the base's virtual
//                                  member NAME, bound to it before the base constructs, so that the
//                                  base registers and sizes it; the class itself does neither
//   ROW(BOUND_ARRAY, NAME, SHAPE, T)
//                                  EQL_ARRAY_<SHAPE><T, T> OWN_<NAME>, the same for an array
//
// A run of rows that two models share is a table of its own, called from both tables as RUN(ROW).
// The generated `AssignGlobals(assign)` assigns the globals' defaults in the order of their rows, each
// as its row's statements; a model calls it in its assignment pass where its globals are assigned.
// Every linked global is assigned, so a GLOBAL row without its statement does not compile in a table.
// A shared run holds GLOBAL rows only where the models that use it assign those globals with the same
// statements (a run in the family's parts/, whose head comment names the models' files); elsewhere
// each model's own table writes its globals. Global rows without statements serve views only
// (KESTREL_MEMBER_VIEW).
// Within SETS, `COMPONENTS` is the model's component list; any other set is written as the
// expression that reaches it (a set member, `*GLOBAL` for a linked global set,
// `PORT.ConnectionSet()`). The table's parameter is named ROW because every short name (X, Y, Z, T,
// P ...) is some model's member, and a member named like the parameter would be replaced by it.
// Comments inside a table are /* ... */: a // comment would swallow the line continuation.
#pragma once

#include "frame/frame.h"

namespace kestrel {

// Registers a class's members with their owner, in order. Every registration passes `false` as the
// host's last argument; directions are none unless given.
class MemberRegistrar {
public:
    explicit MemberRegistrar(EQL_Containable* owner) : owner_(owner) {}

    template <class T>
    void Global(EQL_Global<T>& link, const char* name) const {
        RegisterGlobal(link, owner_, name);
    }
    template <class Member>
    auto operator()(Member& member, const char* name, const char* description = nullptr,
                    EQL_Direction direction = EQL_Direction_None) const {
        return member.AddProperty(owner_, name, description, direction, false);
    }
    template <class Member>
    void Port(Member& member, const char* name, const char* description, EQL_Direction direction, EQL_HostPortType kind) const {
        (*this)(member, name, description, direction)->HostPortType(kind);
    }
    template <class Member>
    void Signal(Member& member, const char* name, const char* description, EQL_Direction direction) const {
        (*this)(member, name, description, direction)->UnsetIsToBeExported();
    }
    // `renames`: NUL-terminated names in pairs, ended by an empty name.
    template <class Member>
    void Mapped(Member& member, const char* name, const char* description, const char* renames) const {
        (*this)(member, name, description)->ExternalsMap(renames);
    }

private:
    EQL_Containable* owner_;
};

}  // namespace kestrel

// ---- declarations ----
#define KESTREL_MEMBER_DECLARATION(KIND, ...) KESTREL_MDECL_##KIND(__VA_ARGS__)
#define KESTREL_MDECL_GLOBAL(NAME, T, ...) EQL_Global<T> NAME;
#define KESTREL_MDECL_EXTERNAL(NAME, T) EQL_External<T> NAME;
#define KESTREL_MDECL_MEMBER(NAME, T, DESC) T NAME{true};
#define KESTREL_MDECL_ARRAY(NAME, SHAPE, T, DESC, ...) EQL_ARRAY_##SHAPE<T, T> NAME;
#define KESTREL_MDECL_RANGED(NAME, SHAPE, T, DESC, POS, ...) \
    EQL_ARRAY_##SHAPE<T, T> NAME; \
    EQL_INTEGERSET EQL_##NAME##_SET##POS;
#define KESTREL_MDECL_RANGED_OF(NAME, SHAPE, T, RESULT, DESC, POS, ...) \
    EQL_ARRAY_##SHAPE<T, RESULT> NAME; \
    EQL_INTEGERSET EQL_##NAME##_SET##POS;
#define KESTREL_MDECL_NAMED(NAME, SHAPE, T, DESC, POS, ...) \
    EQL_ARRAY_##SHAPE<T, T> NAME; \
    EQL_STRINGSET EQL_##NAME##_SET##POS{true};
#define KESTREL_MDECL_PORT(NAME, T, DESC, DIR, KIND) T NAME;
#define KESTREL_MDECL_PORT_ARRAY(NAME, SHAPE, T, DESC, DIR, ...) EQL_ARRAY_##SHAPE<T, T> NAME;
#define KESTREL_MDECL_SIGNAL(NAME, T, DESC, DIR) T NAME;
#define KESTREL_MDECL_MAPPED(NAME, T, DESC, RENAMES) T NAME{true};
#define KESTREL_MDECL_MAPPED_ARRAY(NAME, SHAPE, T, DESC, RENAMES, ...) EQL_ARRAY_##SHAPE<T, T> NAME;
#define KESTREL_MDECL_MAPPED_RANGED(NAME, SHAPE, T, DESC, RENAMES, POS, ...) KESTREL_MDECL_RANGED(NAME, SHAPE, T, DESC, POS)
#define KESTREL_MDECL_STRUCTURE(NAME, T, DESC) EQL_GLOBALSTRUCTUREREFNAME<T> NAME;
#define KESTREL_MDECL_VIRTUAL(NAME, T, DESC) EQL_Virtual<T> NAME;
#define KESTREL_MDECL_VIRTUAL_RANGED(NAME, SHAPE, T, DESC, POS, ...) \
    EQL_Virtual<EQL_ARRAY_##SHAPE<T, T>> NAME; \
    EQL_INTEGERSET EQL_##NAME##_SET##POS;
#define KESTREL_MDECL_LIST(NAME, DESC) EQL_COMPONENTLISTNAME NAME;
#define KESTREL_MDECL_RANGED2(NAME, SHAPE, T, DESC) \
    EQL_ARRAY_##SHAPE<T, T> NAME; \
    EQL_INTEGERSET EQL_##NAME##_SET1; \
    EQL_INTEGERSET EQL_##NAME##_SET2;
#define KESTREL_MDECL_BOUND(NAME, T) T OWN_##NAME{true};
#define KESTREL_MDECL_BOUND_ARRAY(NAME, SHAPE, T) EQL_ARRAY_##SHAPE<T, T> OWN_##NAME;

// ---- registrations, in `Construct`, through a MemberRegistrar named `add` ----
#define KESTREL_MEMBER_REGISTRATION(KIND, ...) KESTREL_MREG_##KIND(__VA_ARGS__)
#define KESTREL_MREG_GLOBAL(NAME, T, ...) add.Global(NAME, #NAME);
#define KESTREL_MREG_EXTERNAL(NAME, T) add(NAME, #NAME);
#define KESTREL_MREG_MEMBER(NAME, T, DESC) add(NAME, #NAME, DESC);
#define KESTREL_MREG_ARRAY(NAME, SHAPE, T, DESC, ...) add(NAME, #NAME, DESC);
#define KESTREL_MREG_RANGED(NAME, SHAPE, T, DESC, POS, ...) \
    add(EQL_##NAME##_SET##POS, "EQL_" #NAME "_SET" #POS); \
    add(NAME, #NAME, DESC);
#define KESTREL_MREG_RANGED_OF(NAME, SHAPE, T, RESULT, DESC, POS, ...) KESTREL_MREG_RANGED(NAME, SHAPE, T, DESC, POS)
#define KESTREL_MREG_NAMED(NAME, SHAPE, T, DESC, POS, ...) KESTREL_MREG_RANGED(NAME, SHAPE, T, DESC, POS)
#define KESTREL_MREG_PORT(NAME, T, DESC, DIR, KIND) add.Port(NAME, #NAME, DESC, EQL_Direction_##DIR, EQL_HostPortType_##KIND);
#define KESTREL_MREG_PORT_ARRAY(NAME, SHAPE, T, DESC, DIR, ...) add.Signal(NAME, #NAME, DESC, EQL_Direction_##DIR);
#define KESTREL_MREG_SIGNAL(NAME, T, DESC, DIR) add.Signal(NAME, #NAME, DESC, EQL_Direction_##DIR);
#define KESTREL_MREG_MAPPED(NAME, T, DESC, RENAMES) add.Mapped(NAME, #NAME, DESC, RENAMES);
#define KESTREL_MREG_MAPPED_ARRAY(NAME, SHAPE, T, DESC, RENAMES, ...) add.Mapped(NAME, #NAME, DESC, RENAMES);
#define KESTREL_MREG_MAPPED_RANGED(NAME, SHAPE, T, DESC, RENAMES, POS, ...) \
    add(EQL_##NAME##_SET##POS, "EQL_" #NAME "_SET" #POS); \
    add.Mapped(NAME, #NAME, DESC, RENAMES);
#define KESTREL_MREG_STRUCTURE(NAME, T, DESC) add(NAME, #NAME, DESC);
#define KESTREL_MREG_VIRTUAL(NAME, T, DESC) add(NAME, #NAME, DESC);
#define KESTREL_MREG_VIRTUAL_RANGED(NAME, SHAPE, T, DESC, POS, ...) \
    add(EQL_##NAME##_SET##POS, "EQL_" #NAME "_SET" #POS); \
    add(NAME, #NAME, DESC);
#define KESTREL_MREG_LIST(NAME, DESC) add(NAME, #NAME, DESC);
#define KESTREL_MREG_RANGED2(NAME, SHAPE, T, DESC) \
    add(EQL_##NAME##_SET1, "EQL_" #NAME "_SET1"); \
    add(EQL_##NAME##_SET2, "EQL_" #NAME "_SET2"); \
    add(NAME, #NAME, DESC);
#define KESTREL_MREG_BOUND(...)
#define KESTREL_MREG_BOUND_ARRAY(...)

// ---- sizing, in `SetDims`, where `COMPONENTS` is the component list ----
#define KESTREL_MEMBER_SIZING(KIND, ...) KESTREL_MSIZE_##KIND(__VA_ARGS__)
#define KESTREL_MSIZE_GLOBAL(...)
#define KESTREL_MSIZE_EXTERNAL(...)
#define KESTREL_MSIZE_MEMBER(...)
#define KESTREL_MSIZE_ARRAY(NAME, SHAPE, T, DESC, ...) NAME.SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_RANGED(NAME, SHAPE, T, DESC, POS, ...) NAME.SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_RANGED_OF(NAME, SHAPE, T, RESULT, DESC, POS, ...) NAME.SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_NAMED(NAME, SHAPE, T, DESC, POS, ...) NAME.SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_PORT(...)
#define KESTREL_MSIZE_PORT_ARRAY(NAME, SHAPE, T, DESC, DIR, ...) NAME.SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_SIGNAL(...)
#define KESTREL_MSIZE_MAPPED(...)
#define KESTREL_MSIZE_MAPPED_ARRAY(NAME, SHAPE, T, DESC, RENAMES, ...) NAME.SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_MAPPED_RANGED(NAME, SHAPE, T, DESC, RENAMES, POS, ...) NAME.SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_STRUCTURE(...)
#define KESTREL_MSIZE_VIRTUAL(...)
#define KESTREL_MSIZE_VIRTUAL_RANGED(NAME, SHAPE, T, DESC, POS, ...) (*NAME).SetDim(__VA_ARGS__);
#define KESTREL_MSIZE_LIST(...)
#define KESTREL_MSIZE_RANGED2(NAME, SHAPE, T, DESC) NAME.SetDim(EQL_##NAME##_SET1, EQL_##NAME##_SET2);
#define KESTREL_MSIZE_BOUND(...)
#define KESTREL_MSIZE_BOUND_ARRAY(...)

// ---- the base's virtual members bound to the class's own, in `Construct` before the base's ----
#define KESTREL_MEMBER_BASE_BINDING(KIND, ...) KESTREL_MBASE_##KIND(__VA_ARGS__)
#define KESTREL_MBASE_GLOBAL(...)
#define KESTREL_MBASE_EXTERNAL(...)
#define KESTREL_MBASE_MEMBER(...)
#define KESTREL_MBASE_ARRAY(...)
#define KESTREL_MBASE_RANGED(...)
#define KESTREL_MBASE_RANGED_OF(...)
#define KESTREL_MBASE_NAMED(...)
#define KESTREL_MBASE_PORT(...)
#define KESTREL_MBASE_PORT_ARRAY(...)
#define KESTREL_MBASE_SIGNAL(...)
#define KESTREL_MBASE_MAPPED(...)
#define KESTREL_MBASE_MAPPED_ARRAY(...)
#define KESTREL_MBASE_MAPPED_RANGED(...)
#define KESTREL_MBASE_STRUCTURE(...)
#define KESTREL_MBASE_VIRTUAL(...)
#define KESTREL_MBASE_VIRTUAL_RANGED(...)
#define KESTREL_MBASE_LIST(...)
#define KESTREL_MBASE_RANGED2(...)
#define KESTREL_MBASE_BOUND(NAME, T) NAME.SetVirtual(&OWN_##NAME);
#define KESTREL_MBASE_BOUND_ARRAY(NAME, SHAPE, T) NAME.SetVirtual(&OWN_##NAME);

// ---- the globals' defaults, in `AssignGlobals`, through a kestrel::Assignments named `assign` ----
#define KESTREL_MEMBER_GLOBAL_ASSIGNMENT(KIND, ...) KESTREL_MASSIGN_##KIND(__VA_ARGS__)
#define KESTREL_MASSIGN_GLOBAL(NAME, T, ...) assign.Global(NAME, __VA_ARGS__);
#define KESTREL_MASSIGN_EXTERNAL(...)
#define KESTREL_MASSIGN_MEMBER(...)
#define KESTREL_MASSIGN_ARRAY(...)
#define KESTREL_MASSIGN_RANGED(...)
#define KESTREL_MASSIGN_RANGED_OF(...)
#define KESTREL_MASSIGN_NAMED(...)
#define KESTREL_MASSIGN_PORT(...)
#define KESTREL_MASSIGN_PORT_ARRAY(...)
#define KESTREL_MASSIGN_SIGNAL(...)
#define KESTREL_MASSIGN_MAPPED(...)
#define KESTREL_MASSIGN_MAPPED_ARRAY(...)
#define KESTREL_MASSIGN_MAPPED_RANGED(...)
#define KESTREL_MASSIGN_STRUCTURE(...)
#define KESTREL_MASSIGN_VIRTUAL(...)
#define KESTREL_MASSIGN_VIRTUAL_RANGED(...)
#define KESTREL_MASSIGN_LIST(...)
#define KESTREL_MASSIGN_RANGED2(...)
#define KESTREL_MASSIGN_BOUND(...)
#define KESTREL_MASSIGN_BOUND_ARRAY(...)

// The constructor, `Construct` and `SetDims` of CLASS over BASE from the table CLASS##_MEMBERS.
#define KESTREL_MEMBER_DEFINITIONS(CLASS, BASE) \
    CLASS::CLASS(bool doConstruct) : BASE(false) { \
        if (doConstruct) Construct(); \
    } \
    void CLASS::Construct() { \
        CLASS##_MEMBERS(KESTREL_MEMBER_BASE_BINDING) BASE::Construct(); \
        [[maybe_unused]] const kestrel::MemberRegistrar add(this); \
        CLASS##_MEMBERS(KESTREL_MEMBER_REGISTRATION) \
    } \
    void CLASS::SetDims() { \
        [[maybe_unused]] EQL_COMPONENTLISTNAME& COMPONENTS = *ComponentList(); \
        CLASS##_MEMBERS(KESTREL_MEMBER_SIZING) BASE::SetDims(); \
    }

// ---- views: a block of rows expanded a second time, as references to one model's members ----
//
// A fragment that several models share takes the members it reads by their own names, through a
// view of the block of rows that declares them in each model's table:
//
//     #define KESTREL_HEAT_PORT_MEMBERS(ROW)  (the block's rows, one per line:)
//         ROW(MEMBER, Q, EQL_ENTHFLOW, "Duty")
//         ROW(PORT, OUT_HS, EQL_HEATPORT, "Heat stream out", Output, Heat)
//     KESTREL_MEMBER_VIEW(HeatPorts, KESTREL_HEAT_PORT_MEMBERS)
//
//     void Balance(Walk& w, const HeatPorts& m) { w.Equation("...", m.OUT_HS.Q, m.Q); }
//     Balance(w, HeatPorts::Of(*this));  // any model whose table holds the block
//
// A view holds a reference per row, to the member itself (a global or external: to what its link
// is bound to when the view is made, so a view is made where the links are bound, in an equation
// pass or an assignment pass). It has no inline sets of ranged arrays. The rows' member types are
// the view's: a block is only shared by models whose members have those types.
#define KESTREL_MEMBER_REFERENCE(KIND, ...) KESTREL_MREF_##KIND(__VA_ARGS__)
#define KESTREL_MREF_GLOBAL(NAME, T, ...) T& NAME;
#define KESTREL_MREF_EXTERNAL(NAME, T) T& NAME;
#define KESTREL_MREF_MEMBER(NAME, T, DESC) T& NAME;
#define KESTREL_MREF_ARRAY(NAME, SHAPE, T, DESC, ...) EQL_ARRAY_##SHAPE<T, T>& NAME;
#define KESTREL_MREF_RANGED(NAME, SHAPE, T, DESC, POS, ...) EQL_ARRAY_##SHAPE<T, T>& NAME;
#define KESTREL_MREF_RANGED_OF(NAME, SHAPE, T, RESULT, DESC, POS, ...) EQL_ARRAY_##SHAPE<T, RESULT>& NAME;
#define KESTREL_MREF_NAMED(NAME, SHAPE, T, DESC, POS, ...) EQL_ARRAY_##SHAPE<T, T>& NAME;
#define KESTREL_MREF_PORT(NAME, T, DESC, DIR, KIND) T& NAME;
#define KESTREL_MREF_PORT_ARRAY(NAME, SHAPE, T, DESC, DIR, ...) EQL_ARRAY_##SHAPE<T, T>& NAME;
#define KESTREL_MREF_SIGNAL(NAME, T, DESC, DIR) T& NAME;
#define KESTREL_MREF_MAPPED(NAME, T, DESC, RENAMES) T& NAME;
#define KESTREL_MREF_MAPPED_ARRAY(NAME, SHAPE, T, DESC, RENAMES, ...) EQL_ARRAY_##SHAPE<T, T>& NAME;
#define KESTREL_MREF_MAPPED_RANGED(NAME, SHAPE, T, DESC, RENAMES, POS, ...) EQL_ARRAY_##SHAPE<T, T>& NAME;
#define KESTREL_MREF_STRUCTURE(NAME, T, DESC) EQL_GLOBALSTRUCTUREREFNAME<T>& NAME;
#define KESTREL_MREF_VIRTUAL(NAME, T, DESC) EQL_Virtual<T>& NAME;
#define KESTREL_MREF_VIRTUAL_RANGED(NAME, SHAPE, T, DESC, POS, ...) EQL_Virtual<EQL_ARRAY_##SHAPE<T, T>>& NAME;
#define KESTREL_MREF_LIST(NAME, DESC) EQL_COMPONENTLISTNAME& NAME;
#define KESTREL_MREF_RANGED2(NAME, SHAPE, T, DESC) EQL_ARRAY_##SHAPE<T, T>& NAME;

// The same rows as the initialisers of a view from the model `m`, in order.
#define KESTREL_MEMBER_BINDING(KIND, ...) KESTREL_MBIND_##KIND(__VA_ARGS__)
#define KESTREL_MBIND_GLOBAL(NAME, ...) *m.NAME,
#define KESTREL_MBIND_EXTERNAL(NAME, ...) *m.NAME,
#define KESTREL_MBIND_MEMBER(NAME, ...) m.NAME,
#define KESTREL_MBIND_ARRAY(NAME, ...) m.NAME,
#define KESTREL_MBIND_RANGED(NAME, ...) m.NAME,
#define KESTREL_MBIND_RANGED_OF(NAME, ...) m.NAME,
#define KESTREL_MBIND_NAMED(NAME, ...) m.NAME,
#define KESTREL_MBIND_PORT(NAME, ...) m.NAME,
#define KESTREL_MBIND_PORT_ARRAY(NAME, ...) m.NAME,
#define KESTREL_MBIND_SIGNAL(NAME, ...) m.NAME,
#define KESTREL_MBIND_MAPPED(NAME, ...) m.NAME,
#define KESTREL_MBIND_MAPPED_ARRAY(NAME, ...) m.NAME,
#define KESTREL_MBIND_MAPPED_RANGED(NAME, ...) m.NAME,
#define KESTREL_MBIND_STRUCTURE(NAME, ...) m.NAME,
#define KESTREL_MBIND_VIRTUAL(NAME, ...) m.NAME,
#define KESTREL_MBIND_VIRTUAL_RANGED(NAME, ...) m.NAME,
#define KESTREL_MBIND_LIST(NAME, ...) m.NAME,
#define KESTREL_MBIND_RANGED2(NAME, ...) m.NAME,

// A struct VIEW of references to the members of BLOCK (a block of rows taking ROW), and
// VIEW::Of(model) binding them to a model whose table holds the block.
#define KESTREL_MEMBER_VIEW(VIEW, BLOCK) \
    struct VIEW { \
        BLOCK(KESTREL_MEMBER_REFERENCE) \
        template <class M> \
        static VIEW Of(M& m) { \
            return {BLOCK(KESTREL_MEMBER_BINDING)}; \
        } \
    }
