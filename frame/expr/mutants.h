// One deliberate change to the equations a process emits, for checking that the tests notice it.
// Compiled in only with the build option KESTREL_MUTANTS (never in the library users get); without
// it this header is not included and the builder streams every token as written.
//
// The environment chooses, once per process:
//
//     KESTREL_MUTANT="TYPE|NAME|KIND|N"
//         TYPE  the model type of the objects changed: its class name ("EQL_TEESPLITTER"), the class
//               name without "EQL_" (the registered name, "TEESPLITTER") or its container id;
//         NAME  the equation's name ("EQL_Eqn33"); for the sites of a run-time IF's condition, the
//               IF's name ("EQL_If13"), the only place a comparison stands; for the arguments of
//               a procedure call, the call's name;
//         KIND  var, swap, cmp, const, arg or argswap (below);
//         N     which site of that kind within the equation's (or the condition's) own tokens,
//               counted from 0 in the order they are streamed (prefix order).
//     KESTREL_MUTANT=list  with  KESTREL_MUTANT_LIST=FILE
//         changes nothing, and appends to FILE one line "TYPE|NAME|KIND|N" per site the process
//         streams (TYPE the registered name), each line once per process.
//         With KESTREL_MUTANT_WALKS=FILE as well, appends to that file one line "TYPE\tCONTEXT" for
//         each type whose equations are walked while the environment's KESTREL_MUTANT_CONTEXT is
//         CONTEXT (the test program sets it to the test under way), each line once per process:
//         which tests build which types.
//     unset or empty: nothing changes.
// A test chooses with a Scoped object instead, in the same words, for its own scope.
//
// Every equation of that name in every object of that type gets the change, in the counting pass
// and in the emission pass alike, so that the two still agree (a mutant the conformance check
// rejects would be caught for the wrong reason). A description that writes two equations of one
// name (one per component) gets the change in each; the base classes' equations of the object are
// the object's too.
//
// The kinds of site:
//   var    a variable or parameter operand; replaced by the last other operand the same walk
//          streamed before it in an equation (of this equation or of an earlier one): a member the
//          object's equations already reach. (Each class of an object walks its own equations; a
//          derived class's walk starts afresh.) The first operand of a walk has none and is not
//          listed; chosen, it stays.
//   swap   a minus, divide, power or delay node of the builder: its two operands streamed in the
//          other order. Plus, times, max and min are no sites (their swap changes no value), nor is
//          the minus of an equation written as `left = right` (its swap only turns the residual's
//          sign).
//   cmp    a comparison <, <=, > or >= of a run-time IF's condition: strict turned non-strict and
//          back (> ↔ >=, < ↔ <=). == and != are no sites.
//   const  a real or an integer constant: a real x becomes x·1.25 + 0.5, an integer k becomes k + 1.
//   arg    an element passed by reference to an input of a procedure call: replaced, as a var site
//          is, by the last other operand the walk's equations streamed before the call.
//   argswap  two neighbouring arguments of a procedure call that are each one element passed by
//          reference, both inputs or both outputs: passed in the other order.
// Conditions are streamed only when emitting, and a call's arguments are passed once when counting
// and twice when emitting; neither feeds the last operand of a var site, so both passes replace an
// operand by the same one. Each pass over a call's arguments counts its sites afresh.
//
// Connections are not changed.
//
// Nothing here allocates through the host allocator (the library's operator new): the tests of its
// failures build equations while it fails, in this build as in any other.
#pragma once

#ifndef KESTREL_MUTANTS
#error "frame/expr/mutants.h belongs to the KESTREL_MUTANTS build"
#endif

#include "eqxexp/model.h"
#include "frame/library.h"

namespace kestrel::expr::mutants {

enum class Kind { Var, Swap, Cmp, Const, Arg, ArgSwap };
inline constexpr int kKinds = 6;
inline constexpr int kNameSize = 128;  // a type's or an equation's name, with its end

struct Choice;

// The change of the walks made while the object lives, as KESTREL_MUTANT writes it: `text` null or
// empty for none, "list" for the listing mode (into `listFile`); the choice before it (the
// environment's, read at the first walk) comes back at its end, so that a test that chooses leaves
// the process's own choice in force for the tests after it. A malformed text is a host error.
class KESTREL_API Scoped {
public:
    explicit Scoped(const char* text, const char* listFile = nullptr, const char* walksFile = nullptr);
    ~Scoped();
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    Choice* choice_;
    Choice* previous_;
};

// The mutation state of one walk over one object: whether the process changes or lists this
// object's equations, and the operands streamed so far. A sink streams through it while it is the
// current stream's (Begin); null when the object is not concerned.
class KESTREL_API Walker {
public:
    explicit Walker(EQL_ModelTypeEx& model);
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    // Starts the tokens of equation or condition `name`; the state its sink streams through, or null.
    Walker* Begin(const char* name, bool condition);
    // Starts one pass over the arguments of procedure call `name`; the state they pass through, or null.
    Walker* BeginCall(const char* name);

    EQL_VarParam& Var(EQL_VarParam& var);
    double Real(double value);
    int Int(int value);
    EOp Op(EOp op);
    // Whether the binary node `op` about to stream streams its operands in the other order.
    bool Swap(EOp op);
    // An element passed to an input of the call, or the operand that replaces it.
    EQL_VarParam& Arg(EQL_VarParam& var);
    // Whether the single-element argument about to be passed goes before the one passed just before
    // it (a site only when that one was a single element too, on the same side).
    bool ArgSwap();

private:
    Walker* Start(const char* name, bool feeds);
    // Counts one site of `kind`, lists it when listing (and `real`: a var site with a replacement);
    // true for the chosen one.
    bool Site(Kind kind, bool real = true);
    EQL_VarParam* Other(const EQL_VarParam& var) const;

    bool concerned_ = false;
    char type_[kNameSize] = {};  // the registered name, for the lists
    const char* name_ = nullptr;
    bool feeds_ = true;    // the stream's operands become the last operand (an equation's do)
    bool chosen_ = false;  // the current stream is the chosen equation's
    int sites_[kKinds] = {};
    EQL_VarParam* last_ = nullptr;   // the last operand streamed in an equation
    EQL_VarParam* prior_ = nullptr;  // the last one before it that differs from it
};

}  // namespace kestrel::expr::mutants
