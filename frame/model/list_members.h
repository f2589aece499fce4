// A model type's list helpers as one table.
//
// A type with list helpers (frame/model/list_walk.h) names them in a table macro
// `<CLASS>_LIST_MEMBERS(ROW)`, one row per member: ROW(KIND, NUMBER, TERM). The kind gives the
// member's name and arguments, the number ends its name, and the term is the function of the type's
// lists source that computes its value:
//
//   KIND      member                                                          the term is called as
//   SUM       double Sigma<N>()                                               TERM(model)
//   SUM_S     double Sigma<N>(EQL_StringSetIter& i)                           TERM(model, i)
//   SUM_I     double Sigma<N>(EQL_IntegerSetIter& i)                          TERM(model, i)
//   SUM_SS    double Sigma<N>(EQL_StringSetIter& i, EQL_StringSetIter& j)     TERM(model, i, j)
//   SUM_IS    double Sigma<N>(EQL_IntegerSetIter& i, EQL_StringSetIter& j)    TERM(model, i, j)
//   SUM_SI    double Sigma<N>(EQL_StringSetIter& i, EQL_IntegerSetIter& j)    TERM(model, i, j)
//   SUM_ISS   double Sigma<N>(EQL_IntegerSetIter& i, EQL_StringSetIter& j,    TERM(model, i, j, k)
//                             EQL_StringSetIter& k)
//   SUM_ISSSSS double Sigma<N>(EQL_IntegerSetIter& i, EQL_StringSetIter& j,  TERM(model, i, j, k, l, p, q)
//                             EQL_StringSetIter& k, EQL_StringSetIter& l,
//                             EQL_StringSetIter& p, EQL_StringSetIter& q)
//   PROD_I    double Prod<N>(EQL_IntegerSetIter& i, int n)                    TERM(model, i, n)
//   PROD_II   double Prod<N>(EQL_IntegerSetIter& i, EQL_IntegerSetIter& j,    TERM(model, i, j, n)
//                            int n)
//   MAX       double Max<N>(int n, double v)                                  TERM(model, n, v)
//   MIN       double Min<N>(int n, double v)                                  TERM(model, n, v)
//   MIN_I     double Min<N>(EQL_IntegerSetIter& i, int n, double v)           TERM(model, i, n, v)
//   UNION     const EQL_SetValue& UnionFn<N>()                                TERM(model)
//   UNION_I   const EQL_SetValue& UnionFn<N>(EQL_IntegerSetIter& i)           TERM(model, i)
//
// The iterators are those of the loops that enclose the list (the elements the term may read); n and
// v are the position and value of list_walk.h. A term is called with every argument of its member and
// leaves unnamed those it does not read. Members with one term are the same list expression met in
// several equations.
//
// Inside the class, the table declares the members:
//
//     EQL_CONDENSER_LIST_MEMBERS(KESTREL_LIST_DECLARATION)
//
// and in the type's lists source, after the terms, it defines them for the class named by
// KESTREL_LIST_OWNER:
//
//     #define KESTREL_LIST_OWNER EQL_CONDENSER
//     EQL_CONDENSER_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
//     #undef KESTREL_LIST_OWNER
//
// A new kind is one line below: the member's name, its parameters and the term's arguments. The
// table's parameter is named ROW for the reason members.h gives.
#pragma once

#include "frame/frame.h"

// ---- the kinds: result, name, parameters, the term's arguments ----
#define KESTREL_LIST_KIND_SUM double, Sigma, (), (*this)
#define KESTREL_LIST_KIND_SUM_S double, Sigma, (EQL_StringSetIter & i), (*this, i)
#define KESTREL_LIST_KIND_SUM_I double, Sigma, (EQL_IntegerSetIter & i), (*this, i)
#define KESTREL_LIST_KIND_SUM_SS double, Sigma, (EQL_StringSetIter & i, EQL_StringSetIter & j), (*this, i, j)
#define KESTREL_LIST_KIND_SUM_IS double, Sigma, (EQL_IntegerSetIter & i, EQL_StringSetIter & j), (*this, i, j)
#define KESTREL_LIST_KIND_SUM_SI double, Sigma, (EQL_StringSetIter & i, EQL_IntegerSetIter & j), (*this, i, j)
#define KESTREL_LIST_KIND_SUM_ISS double, Sigma, (EQL_IntegerSetIter & i, EQL_StringSetIter & j, EQL_StringSetIter & k), (*this, i, j, k)
#define KESTREL_LIST_KIND_SUM_ISSSSS \
    double, Sigma, \
        (EQL_IntegerSetIter & i, EQL_StringSetIter & j, EQL_StringSetIter & k, EQL_StringSetIter & l, EQL_StringSetIter & p, \
         EQL_StringSetIter & q), \
        (*this, i, j, k, l, p, q)
#define KESTREL_LIST_KIND_PROD_I double, Prod, (EQL_IntegerSetIter & i, int n), (*this, i, n)
#define KESTREL_LIST_KIND_PROD_II double, Prod, (EQL_IntegerSetIter & i, EQL_IntegerSetIter & j, int n), (*this, i, j, n)
#define KESTREL_LIST_KIND_MAX double, Max, (int n, double v), (*this, n, v)
#define KESTREL_LIST_KIND_MIN double, Min, (int n, double v), (*this, n, v)
#define KESTREL_LIST_KIND_MIN_I double, Min, (EQL_IntegerSetIter & i, int n, double v), (*this, i, n, v)
#define KESTREL_LIST_KIND_UNION const EQL_SetValue&, UnionFn, (), (*this)
#define KESTREL_LIST_KIND_UNION_I const EQL_SetValue&, UnionFn, (EQL_IntegerSetIter & i), (*this, i)

// ---- declarations, inside the class ----
#define KESTREL_LIST_DECLARATION(KIND, N, TERM) KESTREL_LIST_DECLARE_(N, KESTREL_LIST_KIND_##KIND)
#define KESTREL_LIST_DECLARE_(N, ...) KESTREL_LIST_DECLARE__(N, __VA_ARGS__)
#define KESTREL_LIST_DECLARE__(N, RESULT, NAME, PARAMETERS, ARGUMENTS) RESULT NAME##N PARAMETERS;

// ---- definitions, in the type's lists source, for the class KESTREL_LIST_OWNER ----
#define KESTREL_LIST_DEFINITION(KIND, N, TERM) KESTREL_LIST_DEFINE_(N, TERM, KESTREL_LIST_KIND_##KIND)
#define KESTREL_LIST_DEFINE_(N, TERM, ...) KESTREL_LIST_DEFINE__(N, TERM, __VA_ARGS__)
#define KESTREL_LIST_DEFINE__(N, TERM, RESULT, NAME, PARAMETERS, ARGUMENTS) \
    RESULT KESTREL_LIST_OWNER::NAME##N PARAMETERS { return TERM ARGUMENTS; }
