// Host model types: the expression interface, equation registration, the per-object recording of
// both passes, multiports and connections.
#pragma once

#include <cstdint>
#include <deque>
#include <forward_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "eqxexp/arrays.h"
#include "eqxexp/varparam.h"

// Operator codes of expression programs.
enum EOp : int {
    EOp_EndList = 0,
    EOp_UnaryPlus = 1,
    EOp_And = 5,
    EOp_Or = 6,
    EOp_Equal = 8,
    EOp_Greater = 9,
    EOp_Less = 10,
    EOp_GreaterEqual = 11,
    EOp_LessEqual = 12,
    EOp_NotEqual = 13,
    EOp_Negate = 15,
    EOp_Plus = 19,
    EOp_Minus = 20,
    EOp_Times = 21,
    EOp_Divide = 22,
    EOp_Power = 24,
    EOp_Sin = 26,
    EOp_Cos = 27,
    EOp_Tanh = 34,
    EOp_Sqrt = 35,
    EOp_Exp = 36,
    EOp_Ln = 37,
    EOp_Log10 = 38,
    EOp_Abs = 39,
    EOp_Sqr = 40,
    EOp_Sigma = 44,
    EOp_Product = 45,
    EOp_MaxList = 46,
    EOp_MinList = 47,
    EOp_Time = 55,
    EOp_Delay = 57,
    EOp_Max = 98,
    EOp_Min = 99,
};

class EQL_ModelType;
class EQL_ProcedureType;

// An equation object registered with a model (procedure bindings derive their own).
class EQX_API EQL_EquationType {
public:
    EQL_EquationType(const char* name);
    virtual ~EQL_EquationType();
    const char* Name() const { return name_.c_str(); }
    // The residual at the current values; equation objects that compute their own (procedure
    // equations) override it.
    virtual double Residual();
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;

private:
    std::string name_;
};

namespace eqx {
// Texts kept side by side in blocks that never move: a kept text stays where it is until Clear.
class EQX_API TextStore {
public:
    TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;
    ~TextStore();
    const char* Keep(std::string_view text);
    // Forgets every text; the first block stays for the next texts.
    void Clear();

private:
    std::vector<char*> blocks_;
    size_t used_ = 0;       // in the last block
    size_t room_ = 0;       // of the last block
    size_t firstRoom_ = 0;  // of the first block
};

// One token of an expression program as the host received it. A token is small: the text of a
// string and the value of a set are kept by whoever holds the token (the object's recording, an
// EquationSet) and stay while it does.
struct EQX_API Token {
    enum Kind : int { Op, Real, Integer, String, Var, IntIter, StrIter, StrSet, IntSet, SetVal, Spec };
    Kind kind = Op;
    int op = 0;        // Op: the EOp code; Spec: the code
    int integer = 0;   // Integer; IntIter: the index value when emitted
    int equation = 0;  // the equation index the token was given
    union {
        double real = 0.0;   // Real
        EQL_VarParam* var;   // Var
        const char* text;    // String; StrIter: the element
        const ZQValue* set;  // StrSet, IntSet, SetVal
    };
};

// One call of the emission pass, in order.
struct EQX_API EmitEvent {
    enum Kind : int {
        Reset,           // ResetExpressions
        Equation,        // AddEquation(name, index, group)
        ProcEquation,    // AddEquation(equation object, index, group)
        Term,            // AddOp / AddTerm: `token`
        Conditional,     // AddConditional
        CondBegin,       // AddCondExpress(savedIndex, name, depth)
        CondEnd,         // EndCondExpress(index)
        ProcExpression,  // AddProcExpression(binding, output, index, name)
        ProcCall,        // AddProcCall(binding, group)
        Connection,      // EQL_Connection::AddEquations
    };
    Kind kind = Term;
    std::string name;
    int index = 0;
    int group = 0;
    int depth = 0;
    int output = 0;
    Token token;
    EQL_EquationType* equation = nullptr;
    EQL_ProcedureType* procedure = nullptr;
};

// The calls of one object's emission pass, in order, read as events. A log stores each event in
// the least it needs: a term as one word of its kind and its operand (a real among the log's reals),
// its equation noted by a mark where it differs from the term's before; an event of another kind
// (an equation, a condition, a procedure call) beside them, with its name kept in the host's table
// of shared texts. The terms that a procedure equation adds for its incidences (its output element,
// then every input that is a solver variable, in the binding's order) are kept as one run that
// names the binding: a routine whose outputs each depend on every input makes a dense block of
// them, and each costs the log nothing of its own. Texts and set values of the tokens are kept here.
class EQX_API EmitLog {
public:
    // Reads the events in order. The event the cursor stands on is made in a buffer of the cursor
    // (shared by its copies), and stands while the cursor stays on it, as an input stream's iterator
    // keeps the value it read.
    class EQX_API const_iterator {
    public:
        using value_type = EmitEvent;
        using difference_type = std::ptrdiff_t;
        using reference = const EmitEvent&;
        using pointer = const EmitEvent*;
        using iterator_category = std::input_iterator_tag;
        const EmitEvent& operator*() const { return *event_buffer_; }
        const EmitEvent* operator->() const { return &**this; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& o) const { return entry_ == o.entry_ && run_ == o.run_ && term_ == o.term_; }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }
        // Whether the event is a term of a procedure equation's run (made, not stored).
        bool InRun() const { return term_ >= 0; }

    private:
        friend class EmitLog;
        const_iterator(const EmitLog* log, size_t entry, size_t run);
        // Places the cursor on the next term of a run, if one stands before the entry, and makes
        // the event it stands on.
        void Settle();
        // The buffer to make an event in: a copy of the cursor keeps the one it shares.
        EmitEvent& Buffer();
        // Makes the term of the run the cursor stands on, or the stored entry.
        void MakeTerm();
        void MakeEntry();
        const EmitLog* log_;
        std::shared_ptr<EmitEvent> event_buffer_;
        size_t entry_;      // the next entry
        size_t run_;        // the next run, or the run being read
        int term_ = -1;     // the run's term being read (0 the output, then the variable inputs); -1 none
        int input_ = 0;     // the binding's input element that term_ stands for
        int equation_ = 0;  // the equation of the stored terms, as the last mark read gave it
    };

    const_iterator begin() const { return const_iterator(this, 0, 0); }
    const_iterator end() const { return const_iterator(this, entries_.size(), runs_.size()); }
    // The number of events, the terms of runs included.
    size_t size() const { return entries_.size() - marks_ + runTerms_; }
    bool empty() const { return size() == 0; }
    void clear();
    // Gives back the room the log holds beyond its events (the host calls it when a pass ends).
    void Trim();

    void push_back(const EmitEvent& event);
    // A term (EmitEvent::Term with `token`, the event's index the token's equation).
    void AddTerm(const Token& token);
    // The terms of procedure equation `eqn`: `output`, then the binding's variable inputs.
    void AddProcedureTerms(EQL_ProcedureType* binding, EQL_VarParam* output, int eqn, int variableInputs);
    const char* KeepText(std::string_view text) { return texts_.Keep(text); }
    const ZQValue* KeepSet(const ZQValue& set);
    // The equation objects of the procedure equations, in order.
    template <class F>
    void ForEachEquationObject(F&& f) const {
        for (const Other& o : others_)
            if (o.kind == EmitEvent::ProcEquation) f(o.equation);
    }

private:
    // A stored entry, one word: its kind in the low bits, and above them a term's operand in place
    // (a code, an integer, a pointer), the position of a real among reals_, the position of an event
    // among others_ (kind kOther), the position of an equation among equations_ (kind
    // kEquationEvent), or the equation of the terms that follow (kind kEquation, a mark).
    using Entry = std::uint64_t;
    static constexpr unsigned kKindBits = 4;
    static constexpr unsigned kEquation = 0xE;
    static constexpr unsigned kEquationEvent = 0xD;
    static constexpr unsigned kOther = 0xF;
    static Entry Word(unsigned kind, std::uint64_t operand) { return operand << kKindBits | kind; }
    static unsigned KindOf(Entry entry) { return static_cast<unsigned>(entry & ((1u << kKindBits) - 1)); }
    static std::uint64_t OperandOf(Entry entry) { return entry >> kKindBits; }
    // An equation (EmitEvent::Equation) that names no more than its name, index and group, as every
    // equation of a model's own does.
    struct Equation {
        const std::string* name;  // in the host's table of shared texts
        int index, group;
    };
    struct Other {
        EmitEvent::Kind kind;
        int index, group, depth, output;
        const std::string* name;  // in the host's table of shared texts
        Token token;
        EQL_EquationType* equation;
        EQL_ProcedureType* procedure;
    };
    struct Run {
        size_t before;  // the run comes before entries_[before]
        EQL_ProcedureType* binding;
        EQL_VarParam* output;
        int eqn;
        int terms;
    };
    static bool FitsEntry(const EmitEvent& event);
    static bool FitsEquation(const EmitEvent& event);
    // Stores an event among others_.
    void AddOther(const EmitEvent& event);
    // Stores a term's word, after the mark of its equation when it needs one.
    void AddTermWord(Entry word, int equation);
    std::vector<Entry> entries_;
    std::vector<double> reals_;
    std::vector<Equation> equations_;
    std::vector<Other> others_;
    std::vector<Run> runs_;
    size_t runTerms_ = 0;
    size_t marks_ = 0;      // entries that are marks
    int lastEquation_ = 0;  // the equation of the last stored term (0 before the first)
    TextStore texts_;
    std::forward_list<ZQValue> sets_;  // nothing made until a set is kept
};

// One call of the counting pass, in order.
struct EQX_API CountEvent {
    enum Kind : int { GroupLimits, NonZero, NonZeroIter, Conditional, LocalCount, Contribution };
    Kind kind = GroupLimits;
    int value = 0;                // GroupLimits: group; LocalCount: count; NonZeroIter: index value;
                                  // Contribution: the equations a procedure call counted stands for
    EQL_VarParam* var = nullptr;  // NonZero
};

// The calls of one object's counting pass, in order, each kept in one word: its kind in the low
// bits and above them its variable or its value (an event that has both, as none of the host's
// makes, is kept whole beside them). Read as a vector of events is read, each event made when asked.
class EQX_API CountLog {
public:
    class const_iterator {
    public:
        using value_type = CountEvent;
        using difference_type = std::ptrdiff_t;
        using reference = CountEvent;
        using pointer = void;
        using iterator_category = std::input_iterator_tag;
        const_iterator(const CountLog* log, size_t at) : log_(log), at_(at) {}
        CountEvent operator*() const { return (*log_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }
        bool operator!=(const const_iterator& o) const { return at_ != o.at_; }

    private:
        const CountLog* log_;
        size_t at_;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, words_.size()); }
    size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }
    CountEvent operator[](size_t i) const;
    CountEvent back() const { return (*this)[words_.size() - 1]; }
    void push_back(const CountEvent& event);
    void clear() {
        words_.clear();
        whole_.clear();
    }
    // Gives back the room the log holds beyond its events.
    void shrink_to_fit() {
        words_.shrink_to_fit();
        whole_.shrink_to_fit();
    }

private:
    static constexpr unsigned kKindBits = 3;
    static constexpr unsigned kWhole = 7;  // the operand is the position of the event among whole_
    std::vector<std::uint64_t> words_;
    std::vector<CountEvent> whole_;
};

// Both passes of one object.
struct EQX_API Recording {
    EmitLog emit;
    CountLog count;
    int patternEntries = 0;   // entries written through the rows/cols cursors
    int patternOverflow = 0;  // entries that did not fit the capacity the counting pass announced
    // What the passes returned, noted by whoever drove them (the flowsheet, eqx::RunPasses).
    int countResult = 0;    // SetUpEquations
    int patternResult = 0;  // JacPattern
};

// A counter that advances whenever a model, structure or port comes into being or goes, and
// whenever a virtual holder is bound to another member. With the generation of the sets
// (SetGeneration), which every change of an array's index sets and of a multiport's connections
// advances, it tells a list of a flowsheet's models that still stands from one that may not.
EQX_API unsigned long ModelGeneration();
void TouchModels();
}  // namespace eqx

// The expression interface every model implements through the host.
class EQX_API EQL_ModelExtensions {
public:
    virtual ~EQL_ModelExtensions();
    virtual int Compatibility();
    virtual void ResetExpressions() = 0;
    virtual void AddOp(EOp op, int eqn) = 0;
    virtual void AddTerm(EQL_StrSetValue& value, int eqn) = 0;
    virtual void AddTerm(EQL_IntSetValue& value, int eqn) = 0;
    virtual void AddTerm(EQL_SetValue& value, int eqn) = 0;
    virtual void AddTerm(EQL_SpecType spec, int eqn) = 0;
    virtual void AddTerm(const char* text, int eqn) = 0;
    virtual void AddTerm(double value, int eqn) = 0;
    virtual void AddTerm(int value, int eqn) = 0;
    virtual void AddTerm(EQL_VarParam& var, int*& rows, int*& cols, int eqn) = 0;
    virtual void AddTerm(EQL_IntegerSetIter& iter, int*& rows, int*& cols, int eqn) = 0;
    virtual void AddTerm(EQL_StringSetIter& iter, int*& rows, int*& cols, int eqn) = 0;
    virtual void AddCondExpress(int savedIndex, const char* name, int depth) = 0;
    virtual void EndCondExpress(int eqn) = 0;
    virtual void AddProcExpression(EQL_ProcedureType* binding, int output, int eqn, const char* name) = 0;
};

class EQL_Connection;

// A model, structure or port of the host.
class EQX_API EQL_ModelType : public EQL_Container {
public:
    EQL_ModelType();
    EQL_ModelType(const EQL_ModelType&);
    EQL_ModelType& operator=(const EQL_ModelType&);
    ~EQL_ModelType() override;

    // Equation registration (emission pass).
    void AddEquation(const char* name, int& eqnIndex, int group);
    void AddEquation(EQL_EquationType* equation, int& eqnIndex, int group);
    void AddConditional();
    // Counting pass.
    void SetGroupLimits(int group);
    // Host bookkeeping: the procedure call counted since the last SetGroupLimits stands for this many
    // equations (none when its vectors are empty).
    void NoteProcedureContribution(int equations);
    void AddNonZero(EQL_VarParam& var);
    void AddNonZero(EQL_SetIter& iter);
    int SetLocalEqnCount(int count);
    // Procedure calls: the model keeps a reference to each binding until its recording is reset.
    void AddProcCall(EQL_ProcedureType* binding, int group);
    // Connections join two ports of this model or of its sub-models: each end is a port, or a
    // multiport whose connection named after the other end's port is used (see EQL_Connection for
    // what a connection equates). `connection` is the connection object of the statement, or
    // _eqxexpEmptyContainer; the host notes it and reads nothing of it.
    //
    // Assignment form: makes the join. A multiport end gets the connection named after the other
    // end if it has none (its port is made as a stream's is), and both ports are marked connected.
    // A join the next assignment pass does not make again is undone after that pass (the flags
    // before it, then the port it made). Two multiports, ends that are neither, ports of different
    // kinds or of different component lists are host errors naming both ends.
    EQL_Connection* Connection(int source, int level, int statement, EQL_Container& connection, EQL_Container& from, EQL_Container& to);
    // Counting form: one equation per pair of the connection in `group`, each with the incidences
    // of its two variables; adds them to `count`.
    EQL_Connection* Connection(EQL_Container& connection, EQL_Container& from, EQL_Container& to, int group, int& count);
    // Emitting form: the connection whose AddEquations emits what the counting form counted.
    EQL_Connection* Connection(EQL_Container& connection, EQL_Container& from, EQL_Container& to, int group);

    virtual int ExecuteAssignments(int level, int source);
    virtual int SetUpEquations();
    // Runs the assignment pass of the sub-model `child` now, with the tags the flowsheet gives it in
    // its own turn (dimensioning it first when it is new), so that this model's later statements
    // reach the elements that the sub-model's own sets make, and outrank its own statements there;
    // the flowsheet runs it again in its turn. Nothing outside a flowsheet.
    void AssignSubModelAhead(EQL_ModelType& child);

    // The last group announced through SetGroupLimits, over all objects.
    static int m_stLastGroup;
    // Incidences that procedure calls add to this model in the counting pass.
    int m_nNonZeros = 0;

    // Host side: the recording of both passes and the pattern buffer handed to JacPattern. The
    // recording is made on first use: an object that no pass reaches holds none, and reads
    // it as an empty one.
    eqx::Recording& Record() { return recording_ ? *recording_ : MakeRecording(); }
    const eqx::Recording& Record() const;
    void BeginCounting();
    void BeginEmission(int capacity);
    // The emission pass ended: its recording gives back the room it grew beyond what it holds, and
    // the pattern's buffers, which only the pass writes (the recording keeps every term and the
    // number of entries written), go.
    void EndEmission();
    // The joins of the assignment pass: before a pass their flags are put back and they are marked
    // as not made; after it, those the pass did not make again are undone.
    void BeginJoins();
    void EndJoins();
    int JoinCount() const { return static_cast<int>(joins_.size()); }
    struct Join;
    // Notes the start of a connection's equations in the emission log.
    void NoteConnection(eqx::EmitEvent event) { RecordEmit(std::move(event)); }
    // The pattern's buffers, from BeginEmission to EndEmission: the capacity BeginEmission was given.
    int* PatternRows() { return rows_.data(); }
    int* PatternCols() { return cols_.data(); }
    // Called by the expression interface for a pattern entry.
    void WritePattern(int*& rows, int*& cols, int eqn, int column);
    // The incidence terms of a procedure equation: `output`, then every input element of the binding
    // that was a solver variable when it was recorded, each with its pattern entry.
    void AddProcedureTerms(EQL_ProcedureType* binding, EQL_VarParam& output, int*& rows, int*& cols, int eqn);

protected:
    void RecordEmit(eqx::EmitEvent event);
    bool InCondition() const { return inCondition_; }
    void SetInCondition(bool on) { inCondition_ = on; }
    void SetCounting(bool on) { countingActive_ = on; }

private:
    bool inCondition_ = false;
    bool countingActive_ = false;
    std::unique_ptr<eqx::Recording> recording_;  // null until first used
    eqx::Recording& MakeRecording();
    std::vector<int> rows_, cols_;
    std::vector<EQL_ProcedureType*> procCalls_;
    std::vector<std::unique_ptr<EQL_Connection>> connections_;
    std::vector<std::unique_ptr<Join>> joins_;
    void ReleaseProcCalls();
};

// Model base with the expression interface.
class EQX_API EQL_ModelTypeEx : public EQL_ModelType, public EQL_ModelExtensions {
public:
    EQL_ModelTypeEx() = default;
    EQL_ModelTypeEx(const EQL_ModelTypeEx&) = default;
    EQL_ModelTypeEx& operator=(const EQL_ModelTypeEx&) = default;
    void ResetExpressions() override;
    void AddOp(EOp op, int eqn) override;
    void AddTerm(EQL_StrSetValue& value, int eqn) override;
    void AddTerm(EQL_IntSetValue& value, int eqn) override;
    void AddTerm(EQL_SetValue& value, int eqn) override;
    void AddTerm(EQL_SpecType spec, int eqn) override;
    void AddTerm(const char* text, int eqn) override;
    void AddTerm(double value, int eqn) override;
    void AddTerm(int value, int eqn) override;
    void AddTerm(EQL_VarParam& var, int*& rows, int*& cols, int eqn) override;
    void AddTerm(EQL_IntegerSetIter& iter, int*& rows, int*& cols, int eqn) override;
    void AddTerm(EQL_StringSetIter& iter, int*& rows, int*& cols, int eqn) override;
    void AddCondExpress(int savedIndex, const char* name, int depth) override;
    void EndCondExpress(int eqn) override;
    void AddProcExpression(EQL_ProcedureType* binding, int output, int eqn, const char* name) override;
};

class EQX_API EQL_ModelTypeEx2 : public EQL_ModelTypeEx {};

class EQX_API EQL_StructureTypeEx : public EQL_ModelTypeEx {
public:
    bool IsStructureType() const override { return true; }
};

class EQX_API EQL_PortTypeEx : public EQL_ModelTypeEx {
public:
    // A port shows its connected state in at most one flag member, its own (ShowConnectedIn): a copy
    // takes the state and, through the members' copies, the flag's value, but shows later changes
    // only once it registers a flag of its own; an assignment keeps the flag the port registered.
    EQL_PortTypeEx() = default;
    EQL_PortTypeEx(const EQL_PortTypeEx& other) : EQL_ModelTypeEx(other), connected_(other.connected_) {}
    EQL_PortTypeEx& operator=(const EQL_PortTypeEx& other) {
        EQL_ModelTypeEx::operator=(other);
        connected_ = other.connected_;
        return *this;
    }
    bool IsAPort() const override { return true; }
    bool IsConnected() const override { return connected_; }
    // Sets the connected state and the flag member that shows it, when the port has one.
    void SetConnected(bool c) {
        if (flag_ != nullptr) flag_->SetDefault(ZQValue(c));
        connected_ = c;
    }

protected:
    // Makes `flag` (a member of this port) show the connected state from now on.
    void ShowConnectedIn(EQL_VarParamProp& flag) {
        flag.SetDefault(ZQValue(connected_));
        flag_ = &flag;
    }

private:
    bool connected_ = false;
    EQL_VarParamProp* flag_ = nullptr;
};

// A connection between two ports: one equation per real variable of `from` that has a namesake
// in `to`, in the order of `from`'s properties, with residual from.x - to.x; a namesake array of
// variables (the mole fractions) gives one equation per element, in `from`'s element order, and
// both arrays must hold the same keys. Variables of only one side are not equated; a port that
// extends the other's type is joined on what they share.
class EQX_API EQL_Connection {
public:
    EQL_Connection(EQL_Container& connection, EQL_Type& from, EQL_Type& to, int group = 0);
    // Emits the equations under `name` in the connection's group, numbered from `eqnIndex`
    // (advanced past them), with their pattern entries; returns their number.
    int AddEquations(EQL_ModelType* model, int*& rows, int*& cols, int& eqnIndex, const char* name);
    int CountEquations() const { return static_cast<int>(Pairs().size()); }
    // The variables equated, in order; a host error naming both ports when arrays disagree.
    std::vector<std::pair<EQL_VarParam*, EQL_VarParam*>> Pairs() const;
    EQL_Type& From() const { return from_; }
    EQL_Type& To() const { return to_; }
    EQL_Container& ConnectionObject() const { return connection_; }
    int Group() const { return group_; }

private:
    EQL_Container& connection_;
    EQL_Type& from_;
    EQL_Type& to_;
    int group_;
};

// The host's empty container: the connection object of a connection statement that has none.
extern EQX_API EQL_Container _eqxexpEmptyContainer;

// A multiport: a connection set and one port per connection name.
class EQX_API EQL_MULTIPORT_BaseType : public EQL_Container {
public:
    EQL_MULTIPORT_BaseType();
    EQL_MULTIPORT_BaseType(const EQL_MULTIPORT_BaseType&) = delete;
    // Connections belong to the flowsheet: assignment keeps this multiport's own ports.
    EQL_MULTIPORT_BaseType& operator=(const EQL_MULTIPORT_BaseType&);
    ~EQL_MULTIPORT_BaseType() override;
    static const char* EQL_ContainerId();
    bool IsAMultiport() const override { return true; }

    EQL_STRINGSET& ConnectionSet() { return connections_; }
    // The port of a connection; a host error naming the multiport when there is none.
    EQL_Type& Port(const char* connection) {
        if (EQL_Type* p = TryPort(connection)) return *p;
        NoPort(connection);
    }
    // Statements take a port's terms one after another: the port found last answers in place.
    EQL_Type* TryPort(const char* connection) {
        if (connection != nullptr && lastFound_ < ports_.size() && SameName(ports_[lastFound_].first.c_str(), connection))
            return ports_[lastFound_].second;
        return SearchPort(connection);
    }
    // The connections' ports, in order: i runs from 0 to PortCount() - 1.
    int PortCount() const { return const_cast<EQL_MULTIPORT_BaseType*>(this)->PortCount(false) - 1; }
    EQL_Type& PortAt(int i);
    // Host side: connects a named stream (a new port, made by CreateConnectionPort) or removes a
    // connection.
    EQL_Type& Connect(const char* connection);
    void Disconnect(const char* connection);

    // The operations through which the host reaches a multiport's ports. This base keeps the ports
    // it makes through NewPort; a multiport that holds its ports otherwise (in an array over the
    // connection set) overrides all five.
    //
    // The port of connection `name`, made when the connection set does not hold the name yet: the
    // set takes the name with source `level`. For a name already held, the port held.
    virtual EQL_Type* CreateConnectionPort(const char* name, unsigned int level);
    // The port of connection `name`; this base gives null when it has none.
    virtual EQL_Type* FindConnectionPort(const char* name);
    // The ports the multiport stands for: itself and each connection's port (the flag is unused).
    virtual int PortCount(bool all);
    // Counts `index` down over the multiport itself and then its connections' ports: the object at
    // which it becomes negative, or null (with `index` counted down past them all) when it does
    // not. Index 0 names the multiport itself (the flag is unused).
    virtual EQL_Type* GetPort(int& index, bool all);
    // A text of the multiport and its connections' ports, one line each.
    virtual std::string DumpStructure();

    // Makes a port of the multiport's type (this base's CreateConnectionPort).
    virtual EQL_Type* NewPort();

private:
    // Connection names compare without regard to case.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(const char* name) const;
        size_t operator()(const std::string& name) const { return (*this)(name.c_str()); }
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(const char* a, const std::string& b) const;
        bool operator()(const std::string& a, const char* b) const { return (*this)(b, a); }
        bool operator()(const std::string& a, const std::string& b) const { return (*this)(a.c_str(), b); }
    };
    void IndexPorts();
    // Gives the connection set `before` again when it holds something else.
    void RestoreConnections(const ZQValue& before);
    EQL_Type* SearchPort(const char* connection);
    EQL_Type* FindPortByName(const char* connection);
    [[noreturn]] void NoPort(const char* connection);
    // The same name, character for character.
    static bool SameName(const char* a, const char* b) {
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    }
    // Equation statements look a port up for every term they take from it, mostly in the order of
    // the connections: the port found last is tried first, then the next; then the table of
    // positions by name. What a lookup reads comes first.
    std::vector<std::pair<std::string, EQL_Type*>> ports_;
    size_t lastFound_ = 0;
    std::unordered_map<std::string, size_t, NameHash, NameEqual> byName_;
    EQL_STRINGSET connections_;
};
