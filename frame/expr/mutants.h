// One deliberate change to the equations, calls or assignments a process makes, for checking that the
// tests notice it. Compiled in only with the build option KESTREL_MUTANTS (never in the library users
// get); without it this header is not included and the builder streams every token as written.
//
// The environment chooses, once per process:
//
//     KESTREL_MUTANT="TYPE|NAME|KIND|N"  or  "TYPE|NAME|KIND|N|R"
//         TYPE  the model type of the objects changed: its class name ("EQL_TEESPLITTER"), the class
//               name without "EQL_" (the registered name, "TEESPLITTER") or its container id;
//         NAME  the equation's name ("EQL_Eqn33"); for the sites of a run-time IF's condition, the
//               IF's name ("EQL_If13"), the only place a comparison stands; for a procedure call,
//               the call's name; for an assignment, its statement number ("451");
//         KIND  var, swap, cmp, const, arg, argswap, member, key, call, group or assign (below);
//         N     which site of that kind within the equation's (or the condition's, the call's, the
//               statement's) own tokens, counted from 0 in the order they are streamed (prefix
//               order);
//         R     which of the changes a site allows (0 when left out; taken modulo their number):
//               the member or the key that replaces an operand, the direction a group moves, the
//               specification or the valid text an assignment gives, the element it reaches.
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
// the object's too. So with assignments: every pass of the statement in every object of the type,
// the base classes' statements of that number too.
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
//   member a variable or parameter operand of an equation or a condition, or an element passed
//          by reference to an input of a call (alone or in an array): replaced by another member of
//          the object it belongs to (a port's member by another of the port's; what a bound
//          reference to the enclosing model's objects stands for is a member, as the model's code
//          reaches it, and an object that belongs to none, a tool's stand-in, belongs to the object
//          walked) that the equation (the call) does not hold, of the same kind (a solver
//          variable or not, of the same value type) and, for an element of an array, an array with
//          an element at the same keys (FPL(m) → FEG(m)). The R-th of them in the order the object
//          registered its members. Listed where there is one.
//   key    an element of an array, as an operand or as an element passed by reference to an input
//          of a call, with a key that no loop standing supplies (a literal key, POLSCALES("CPSFLOW")):
//          replaced by another element of the same array that has the same keys where the loops
//          supply them (POLSCALES("CDSFLOW")), the R-th in the array's order. A key is the loop's
//          when it is the element a loop over a set (Each, Strings, Intersect ...) stands on.
//   call   a procedure call: site 0 its mode (the binding's first constructor argument, when it
//          is an integer) and site 1 its flag, each 0 made 1 and any other value made 0; then, in
//          each pass over its arguments, each integer or real constant passed by value (not a loop's
//          element) in order, changed as a const site is; then each pair of its arguments of one
//          kind (single elements, integers, reals, texts, arrays of as many elements, each pair on one
//          side: both inputs or both outputs), in order of the first and then of the second, which
//          trade places: not the neighbours an argswap site trades, nor two that are the same.
//   group  an equation's or a call's group: down by one (R odd: up by one). One site, 0, per name.
//   assign an assignment of the statement: in order, for each assignment of the statement's pass,
//          its value (a real x·1.25 + 0.5, an integer k + 1, a truth turned, a specification
//          another of Free, Initial, Fixed and a text another of the target's valid texts, the R-th
//          of the others; a set is no site), then, when the target is an element of an array with
//          others or an attribute of one, its target: the R-th other element (its attribute of the
//          same name).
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

#include <optional>

#include "eqxexp/model.h"
#include "frame/library.h"

namespace kestrel::expr::mutants {

enum class Kind { Var, Swap, Cmp, Const, Arg, ArgSwap, Member, Key, Call, Group, Assign };
inline constexpr int kKinds = 11;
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

// What a walk or an assignment pass looks up of the objects it reaches (mutants.cpp).
class Lookup;

// The mutation state of one walk over one object: whether the process changes or lists this
// object's equations, and the operands streamed so far. A sink streams through it while it is the
// current stream's (Begin); null when the object is not concerned.
class KESTREL_API Walker {
public:
    explicit Walker(EQL_ModelTypeEx& model);
    ~Walker();
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    // Starts the tokens of equation or condition `name`; the state its sink streams through, or null.
    Walker* Begin(const char* name, bool condition);
    // Starts one pass over the arguments of procedure call `name`; the state they pass through, or null.
    Walker* BeginCall(const char* name);
    // Whether the stream just begun wants the members it holds before it streams (Hold, for each
    // operand, from a stream that changes and emits nothing).
    bool Holds() const;
    void Hold(const EQL_VarParam& var);

    EQL_VarParam& Var(EQL_VarParam& var);
    double Real(double value);
    int Int(int value);
    EOp Op(EOp op);
    // Whether the binary node `op` about to stream streams its operands in the other order.
    bool Swap(EOp op);
    // An element passed to an input of the call, or the operand that replaces it (an arg site).
    EQL_VarParam& Arg(EQL_VarParam& var);
    // An element passed to an input of the call, or another member or element for it (its member
    // and key sites); the call's elements are held first.
    EQL_VarParam& ArgMember(EQL_VarParam& var);
    // Whether the single-element argument about to be passed goes before the one passed just before
    // it (a site only when that one was a single element too, on the same side).
    bool ArgSwap();
    // One site of the call kind in the pass under way: whether it is the chosen one.
    bool CallSite() { return Site(Kind::Call); }
    // The group of the equation or call `name`, the mode of call `name` and its flag, or their
    // changes.
    int Group(const char* name, int group);
    int CallMode(const char* name, int mode);
    int CallFlag(const char* name, int flag);

private:
    Walker* Start(const char* name, bool feeds);
    // Counts one site of `kind`, lists it when listing (and `real`: a var site with a replacement);
    // true for the chosen one.
    bool Site(Kind kind, bool real = true);
    // Site n of `kind` of `name`, counted by the caller: listed when listing; whether it is chosen.
    bool Fixed(Kind kind, const char* name, int n);
    // Whether sites of `kind` are looked for in the stream under way (listed, or chosen there).
    bool Looks(Kind kind) const;
    EQL_VarParam* Other(const EQL_VarParam& var) const;
    // The member and the key sites of `var`: the replacement of the chosen one, or null.
    EQL_VarParam* MemberSite(EQL_VarParam& var);
    EQL_VarParam* KeySite(EQL_VarParam& var);
    Lookup& Looked();

    EQL_Container* model_;
    bool concerned_ = false;
    char type_[kNameSize] = {};  // the registered name, for the lists
    const char* name_ = nullptr;
    bool feeds_ = true;    // the stream's operands become the last operand (an equation's do)
    bool chosen_ = false;  // the current stream is the chosen equation's
    int sites_[kKinds] = {};
    EQL_VarParam* last_ = nullptr;   // the last operand streamed in an equation
    EQL_VarParam* prior_ = nullptr;  // the last one before it that differs from it
    Lookup* lookup_ = nullptr;       // made when first needed; the members the current stream holds
};

// One pass over a call's arguments, kept until it is over so that its sites can be told and its
// arguments passed on, changed or not, in the order they go: each argument a run of events.
class KESTREL_API CallPass {
public:
    struct Event {
        enum Kind : unsigned char { Element, Integer, Real, Text, Array, Dimension, Item };
        Kind kind;
        bool loop;  // a loop's element passed by value: no constant
        EQL_VarParam* var;
        int integer;
        double real;
        const char* text;  // a copy, the pass's own
    };

    explicit CallPass(Walker& walker) : walker_(walker) {}
    ~CallPass();
    CallPass(const CallPass&) = delete;
    CallPass& operator=(const CallPass&) = delete;

    // The arguments as they come: `input` whether argument `index` is one of the routine's inputs.
    void Single(EQL_VarParam& v, bool input);
    void Value(int v, bool loop, bool input);
    void Value(double v, bool input);
    void Value(const char* v, bool loop, bool input);
    void Array(bool input);
    void Dimension(int n) { Add({Event::Dimension, false, nullptr, n, 0.0, nullptr}); }
    void Item(EQL_VarParam& v) { Add({Event::Item, false, &v, 0, 0.0, nullptr}); }

    // Takes the pass's sites in order and makes the chosen change.
    void Plan();
    // The arguments in the order they go, each with its events.
    int Arguments() const { return arguments_; }
    int At(int position) const { return order_[position]; }
    const Event* Begin(int argument) const { return events_ + args_[argument].first; }
    const Event* End(int argument) const { return events_ + args_[argument].last; }

private:
    struct Arg {
        int first, last;  // its events
        bool input;
    };
    void Add(const Event& e);
    void Open(bool input);
    // The kind of an argument for trading places (0: none), equal for two that may trade.
    long TradeKind(int k) const;
    bool Same(int a, int b) const;

    Walker& walker_;
    Event* events_ = nullptr;
    int events_n_ = 0, events_cap_ = 0;
    Arg* args_ = nullptr;
    int* order_ = nullptr;
    int arguments_ = 0, args_cap_ = 0;
};

// The assignment pass of one class of an object, while it runs: the object's statements may be
// changed. The generated ExecuteAssignments makes one.
class KESTREL_API Assigning {
public:
    explicit Assigning(EQL_Containable& object);
    ~Assigning();
    Assigning(const Assigning&) = delete;
    Assigning& operator=(const Assigning&) = delete;

    // The assignment of `value` to `target` about to be made by the pass under way: `target`
    // becomes the element the change reaches, or `changed` the value it gives.
    static void Assignment(EQL_VarParamProp*& target, const EQL_Value& value, std::optional<EQL_Value>& changed);

private:
    void Assign(EQL_VarParamProp*& target, const EQL_Value& value, std::optional<EQL_Value>& changed);
    bool Site(int statement);

    Assigning* outer_;
    EQL_Container* object_;
    bool concerned_ = false;
    char type_[kNameSize] = {};
    int* sites_ = nullptr;  // the sites so far, by statement number
    int size_ = 0;
    Lookup* lookup_ = nullptr;
};

// The loops over sets that stand: an element a loop stands on supplies a key (see key above).
KESTREL_API void EnterLoop(const void* cursor, EQL_StringSetIter* it);
KESTREL_API void EnterLoop(const void* cursor, EQL_IntegerSetIter* it);
KESTREL_API void LeaveLoop(const void* cursor);

}  // namespace kestrel::expr::mutants
