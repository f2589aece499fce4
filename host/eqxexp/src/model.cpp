/*
 * Records what a model says about its equations in two passes, and keeps the ports of multiports
 * by name. BeginCounting opens the counting pass, whose calls go to the count log; BeginEmission
 * opens the emission pass, whose terms and events go to the emit log while row and column pairs
 * fill the pattern arrays; EndEmission gives the spare memory back. Both logs pack common events
 * into single 64-bit words and keep the rest in side tables, so reading rebuilds an event from its
 * word. A multiport keeps three things in step: its list of ports, a name index over it and its
 * connection set.
 */
#include "eqxexp/model.h"

#include <strings.h>

#include <algorithm>
#include <atomic>

#include <cctype>

#include "eqxexp/procedure.h"
#include "join.h"

// ---- equations ----

EQL_EquationType::EQL_EquationType(const char* name) : name_(name ? name : "") {}
EQL_EquationType::~EQL_EquationType() = default;
double EQL_EquationType::Residual() { throw EQL_HostError("equation " + name_ + " has no residual of its own"); }
// Being noexcept, this makes a new expression yield null, without running the constructor, when no
// memory is returned. AddEquation refuses such a null pointer.
void* EQL_EquationType::operator new(std::size_t size) noexcept { return MyAllocate(static_cast<unsigned>(size)); }
void EQL_EquationType::operator delete(void* block) noexcept { MyFree(block); }

EQL_ModelExtensions::~EQL_ModelExtensions() = default;
int EQL_ModelExtensions::Compatibility() { return 6; }

// ---- EQL_ModelType ----

int EQL_ModelType::m_stLastGroup = 0;

namespace {
// Moves on whenever a model is constructed, copied or destroyed, but not when one is assigned to.
// Code that keeps an earlier value can tell from a difference that models have come or gone since.
std::atomic<unsigned long> g_modelGeneration{1};
}  // namespace

namespace eqx {
unsigned long ModelGeneration() { return g_modelGeneration.load(); }
void TouchModels() { ++g_modelGeneration; }
}  // namespace eqx

EQL_ModelType::EQL_ModelType() {
    MarkBaseKind(kModelBase);
    eqx::TouchModels();
}
// Only the container part is copied. The recording, the pattern arrays and the procedure
// references start out fresh, so two models never release the same reference.
EQL_ModelType::EQL_ModelType(const EQL_ModelType& o) : EQL_Container(o) {
    MarkBaseKind(kModelBase);
    eqx::TouchModels();
}
EQL_ModelType& EQL_ModelType::operator=(const EQL_ModelType& o) {
    EQL_Container::operator=(o);
    return *this;
}
EQL_ModelType::~EQL_ModelType() {
    // Must run while recording_ still exists, as the equation objects to delete are found through
    // its emit log.
    ReleaseProcCalls();
    eqx::TouchModels();
}

eqx::Recording& EQL_ModelType::MakeRecording() {
    recording_ = std::make_unique<eqx::Recording>();
    return *recording_;
}

// Reading never creates a recording: a model without one answers with a single shared empty
// recording, so callers need no null check.
const eqx::Recording& EQL_ModelType::Record() const {
    static const eqx::Recording none;
    return recording_ ? *recording_ : none;
}

// Gives back the references AddProcCall took and deletes the equation objects registered with
// AddEquation. It does not clear the log itself, so the log must be cleared or dropped next, as
// BeginEmission and the destructor do.
void EQL_ModelType::ReleaseProcCalls() {
    for (EQL_ProcedureType* p : procCalls_)
        if (p) p->Release();
    procCalls_.clear();
    if (recording_) recording_->emit.ForEachEquationObject([](EQL_EquationType* equation) { delete equation; });
}

void EQL_ModelType::RecordEmit(eqx::EmitEvent event) { Record().emit.push_back(event); }

void EQL_ModelType::EndEmission() {
    if (recording_) {
        recording_->emit.Trim();
        recording_->count.shrink_to_fit();
    }
    // Swapping with an empty vector frees the memory, which clear() would keep. Row and column
    // cursors from the pass are invalid from here on, and WritePattern counts any later entry as
    // overflow.
    std::vector<int>().swap(rows_);
    std::vector<int>().swap(cols_);
}

void EQL_ModelType::BeginCounting() {
    connections_.clear();
    Record().count.clear();
    Record().countResult = 0;
    m_nNonZeros = 0;
    countingActive_ = true;
}

void EQL_ModelType::BeginEmission(int capacity) {
    // Comes before the log is cleared, because the equation objects can only be found through the
    // log's entries.
    ReleaseProcCalls();
    Record().emit.clear();
    Record().patternEntries = 0;
    Record().patternOverflow = 0;
    Record().patternResult = 0;
    countingActive_ = false;
    inCondition_ = false;
    // A negative capacity counts as zero, and every entry of the pass then goes to
    // patternOverflow. Both arrays get the same length, which WritePattern relies on.
    rows_.assign(static_cast<size_t>(capacity < 0 ? 0 : capacity), 0);
    cols_.assign(rows_.size(), 0);
}

// The cursors point into rows_ and cols_ and belong to the caller. Only the row cursor is checked,
// so the two must start together and move together. With a capacity of 3 the fourth entry finds
// rows at the end: it raises patternOverflow, writes nothing and leaves both cursors where they
// are.
void EQL_ModelType::WritePattern(int*& rows, int*& cols, int eqn, int column) {
    int* begin = rows_.data();
    if (rows == nullptr || rows < begin || rows >= begin + rows_.size()) {
        ++Record().patternOverflow;
        return;
    }
    *rows++ = eqn;
    *cols++ = column;
    ++Record().patternEntries;
}

void EQL_ModelType::AddProcedureTerms(EQL_ProcedureType* binding, EQL_VarParam& output, int*& rows, int*& cols, int eqn) {
    if (binding == nullptr) throw EQL_HostError("procedure terms without a binding added to '" + Path() + "'");
    // As AddTerm of each: a term within a condition has no pattern entry.
    if (!inCondition_) WritePattern(rows, cols, eqn, static_cast<int>(output.Serial()));
    // The output comes first, then the inputs that are variables, in the order the log's iterator
    // replays them. With four inputs of which two are variables, three pattern entries are written
    // and the log gets one run of three terms.
    int inputs = 0;
    for (int i = 0; i < binding->InputElements(); ++i)
        if (binding->RecordedInputIsVariable(i)) {
            if (!inCondition_) WritePattern(rows, cols, eqn, static_cast<int>(binding->RecordedElement(i)->Serial()));
            ++inputs;
        }
    // The log stores no list of the inputs but asks the binding again when it is read. Until then
    // the binding must stay alive and its recorded inputs must not change.
    Record().emit.AddProcedureTerms(binding, &output, eqn, inputs);
}

void EQL_ModelType::AddEquation(const char* name, int& eqnIndex, int group) {
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::Equation;
    e.name = name ? name : "";
    e.index = eqnIndex;
    e.group = group;
    RecordEmit(std::move(e));
    // Moves on only after the event is stored. A caller that comes with 4 gets an event with index
    // 4 and goes on with 5; if storing throws, its index is unchanged.
    ++eqnIndex;
}

void EQL_ModelType::AddEquation(EQL_EquationType* equation, int& eqnIndex, int group) {
    if (equation == nullptr) throw EQL_HostError("null equation object registered with '" + Path() + "'");
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::ProcEquation;
    e.name = equation->Name();
    e.index = eqnIndex;
    e.group = group;
    // From here the object belongs to this model: ReleaseProcCalls deletes it, so the caller must
    // not.
    e.equation = equation;
    RecordEmit(std::move(e));
    ++eqnIndex;
}

void EQL_ModelType::AddConditional() {
    // Both passes close branches the same way; the pass in progress decides where it goes.
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::Conditional;
    if (countingActive_) {
        eqx::CountEvent c;
        c.kind = eqx::CountEvent::Conditional;
        Record().count.push_back(c);
    } else {
        RecordEmit(std::move(e));
    }
}

void EQL_ModelType::SetGroupLimits(int group) {
    eqx::CountEvent c;
    c.kind = eqx::CountEvent::GroupLimits;
    c.value = group;
    // Setting group limits also puts the model in the counting pass, so a following AddConditional
    // goes to the count log until BeginEmission or ResetExpressions switches over.
    countingActive_ = true;
    Record().count.push_back(c);
    // One value shared by all models, and it only rises here: groups 3, 7 and 5 in turn leave it
    // at 7.
    if (group > m_stLastGroup) m_stLastGroup = group;
}

void EQL_ModelType::NoteProcedureContribution(int equations) {
    eqx::CountEvent c;
    c.kind = eqx::CountEvent::Contribution;
    c.value = equations;
    Record().count.push_back(c);
}

void EQL_ModelType::AddNonZero(EQL_VarParam& var) {
    eqx::CountEvent c;
    c.kind = eqx::CountEvent::NonZero;
    // The log keeps the variable's address, not its value, so the variable must outlive any
    // reading of the count log.
    c.var = &var;
    Record().count.push_back(c);
}

void EQL_ModelType::AddNonZero(EQL_SetIter& iter) {
    eqx::CountEvent c;
    c.kind = eqx::CountEvent::NonZeroIter;
    // A finished iterator has no current element to read, so it is recorded as 0.
    c.value = iter.Done() ? 0 : iter.Set().Integer(iter.Position());
    Record().count.push_back(c);
}

int EQL_ModelType::SetLocalEqnCount(int count) {
    eqx::CountEvent c;
    c.kind = eqx::CountEvent::LocalCount;
    c.value = count;
    Record().count.push_back(c);
    return count;
}

void EQL_ModelType::AddProcCall(EQL_ProcedureType* binding, int group) {
    // The reference keeps the binding alive for the log entries that point at it, until
    // ReleaseProcCalls. A null binding is still listed and recorded; only the reference counting
    // skips it.
    if (binding) binding->AddRef();
    procCalls_.push_back(binding);
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::ProcCall;
    e.group = group;
    e.procedure = binding;
    RecordEmit(std::move(e));
}

int EQL_ModelType::ExecuteAssignments(int, int) { return 0; }
int EQL_ModelType::SetUpEquations() { return 0; }

// ---- expression interface ----

void EQL_ModelTypeEx::ResetExpressions() {
    // Leaves a marker in the log rather than emptying it, so what was recorded earlier in the pass
    // stays. Both flags are put back first, as a condition left open would keep later terms out of
    // the pattern.
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::Reset;
    SetCounting(false);
    SetInCondition(false);
    RecordEmit(std::move(e));
}

void EQL_ModelTypeEx::AddOp(EOp op, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::Op;
    t.op = op;
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(EQL_StrSetValue& value, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::StrSet;
    // The token points at the log's own copy of the set, so the caller may change or destroy its
    // value afterwards.
    t.set = Record().emit.KeepSet(value);
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(EQL_IntSetValue& value, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::IntSet;
    t.set = Record().emit.KeepSet(value);
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(EQL_SetValue& value, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::SetVal;
    t.set = Record().emit.KeepSet(value);
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(EQL_SpecType spec, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::Spec;
    // Specs share the op field with operators, and only the token kind tells them apart.
    t.op = spec;
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(const char* text, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::String;
    t.text = Record().emit.KeepText(text ? text : "");
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(double value, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::Real;
    t.real = value;
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(int value, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::Integer;
    t.integer = value;
    t.equation = eqn;
    Record().emit.AddTerm(t);
}

void EQL_ModelTypeEx::AddTerm(EQL_VarParam& var, int*& rows, int*& cols, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::Var;
    t.var = &var;
    t.equation = eqn;
    Record().emit.AddTerm(t);
    // A term within a condition is logged like any other but takes up no pattern entry.
    if (!InCondition()) WritePattern(rows, cols, eqn, static_cast<int>(var.Serial()));
}

void EQL_ModelTypeEx::AddTerm(EQL_IntegerSetIter& iter, int*& rows, int*& cols, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::IntIter;
    t.integer = iter.Integer();
    t.equation = eqn;
    Record().emit.AddTerm(t);
    // An iterator has no serial number, so -1 goes into the column here and -2 for a string
    // iterator. Such an entry still uses up a place in the pattern arrays.
    if (!InCondition()) WritePattern(rows, cols, eqn, -1);
}

void EQL_ModelTypeEx::AddTerm(EQL_StringSetIter& iter, int*& rows, int*& cols, int eqn) {
    eqx::Token t;
    t.kind = eqx::Token::StrIter;
    t.text = Record().emit.KeepText(iter.String());
    t.equation = eqn;
    Record().emit.AddTerm(t);
    if (!InCondition()) WritePattern(rows, cols, eqn, -2);
}

void EQL_ModelTypeEx::AddCondExpress(int savedIndex, const char* name, int depth) {
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::CondBegin;
    e.index = savedIndex;
    e.name = name ? name : "";
    e.depth = depth;
    RecordEmit(std::move(e));
    // Terms from here until EndCondExpress stay out of the pattern.
    SetInCondition(true);
}

void EQL_ModelTypeEx::EndCondExpress(int eqn) {
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::CondEnd;
    e.index = eqn;
    RecordEmit(std::move(e));
    SetInCondition(false);
}

void EQL_ModelTypeEx::AddProcExpression(EQL_ProcedureType* binding, int output, int eqn, const char* name) {
    eqx::EmitEvent e;
    e.kind = eqx::EmitEvent::ProcExpression;
    // Unlike AddProcCall, this takes no reference, so something else has to keep the binding alive
    // while the log is in use.
    e.procedure = binding;
    e.output = output;
    e.index = eqn;
    e.name = name ? name : "";
    RecordEmit(std::move(e));
}

// ---- the emission log ----

namespace eqx {

namespace {
// A store's blocks grow from a small first one (most objects keep a text or two, if any) to this.
constexpr size_t kFirstTextBlock = 64;
constexpr size_t kTextBlock = 4096;
}  // namespace

TextStore::TextStore() = default;

TextStore::~TextStore() {
    for (char* b : blocks_) delete[] b;
}

// Copies the text with a closing zero and returns an address that stays valid until Clear, because
// full blocks are left where they are and a new one is added. Blocks grow 64, 128, 256 and so on
// up to 4096 bytes. A text of 5000 characters needs 5001 bytes and gets a block of just that size.
const char* TextStore::Keep(std::string_view text) {
    const size_t need = text.size() + 1;
    if (blocks_.empty() || room_ - used_ < need) {
        const size_t grown = blocks_.empty() ? kFirstTextBlock : std::min(kTextBlock, room_ * 2);
        const size_t size = std::max(grown, need);
        // Makes room in the list first, so that push_back cannot throw and lose the block just
        // allocated.
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(new char[size]);
        // Remembered because room_ follows the newest block, while Clear has to go back to the
        // size of the first.
        if (blocks_.size() == 1) firstRoom_ = size;
        used_ = 0;
        room_ = size;
    }
    char* at = blocks_.back() + used_;
    text.copy(at, text.size());
    at[text.size()] = '\0';
    used_ += need;
    return at;
}

// Every address Keep has handed out becomes invalid, so the entries that point at texts must go at
// the same time, as EmitLog::clear sees to.
void TextStore::Clear() {
    // The first block stays for the next texts.
    for (size_t i = 1; i < blocks_.size(); ++i) delete[] blocks_[i];
    if (blocks_.size() > 1) blocks_.resize(1);
    used_ = 0;
    room_ = blocks_.empty() ? 0 : firstRoom_;
}

void EmitLog::clear() {
    entries_.clear();
    reals_.clear();
    equations_.clear();
    others_.clear();
    runs_.clear();
    runTerms_ = 0;
    marks_ = 0;
    // Matches an empty log: terms of equation 0 at its start get no mark, and the first term of
    // another equation does.
    lastEquation_ = 0;
    texts_.Clear();
    sets_.clear();
}

void EmitLog::Trim() {
    entries_.shrink_to_fit();
    reals_.shrink_to_fit();
    equations_.shrink_to_fit();
    others_.shrink_to_fit();
    runs_.shrink_to_fit();
}

// The small equation record holds only name, index and group. An event with any of the other
// fields tested here set would lose it, so it is kept whole.
bool EmitLog::FitsEquation(const EmitEvent& e) {
    const Token& t = e.token;
    return e.kind == EmitEvent::Equation && e.depth == 0 && e.output == 0 && e.equation == nullptr && e.procedure == nullptr &&
           t.kind == Token::Op && t.op == 0 && t.integer == 0 && t.equation == 0 && t.real == 0.0;
}

// A term word has room for a kind and one operand, and the equation number comes from the mark
// before it. Hence the event's index must equal the token's equation, and the fields its kind does
// not use must be zero.
bool EmitLog::FitsEntry(const EmitEvent& e) {
    if (e.kind != EmitEvent::Term || !e.name.empty() || e.index != e.token.equation || e.group != 0 || e.depth != 0 || e.output != 0 ||
        e.equation != nullptr || e.procedure != nullptr)
        return false;
    const Token& t = e.token;
    switch (t.kind) {
        case Token::Op:
        case Token::Spec: return t.integer == 0 && t.real == 0.0;
        case Token::Integer:
        case Token::IntIter: return t.op == 0 && t.real == 0.0;
        case Token::Real: return t.op == 0 && t.integer == 0;
        default: return t.op == 0 && t.integer == 0;
    }
}

void EmitLog::AddTerm(const Token& t) {
    EmitEvent e;
    e.index = t.equation;
    e.token = t;
    if (!FitsEntry(e)) {
        AddOther(e);
        return;
    }
    std::uint64_t operand = 0;
    const void* pointer = nullptr;
    switch (t.kind) {
        case Token::Op:
        // Going through 32 unsigned bits keeps a negative number from spreading its sign into the
        // upper half of the word. -1 is stored as 4294967295, and MakeEntry turns it back into -1.
        case Token::Spec: operand = static_cast<std::uint32_t>(t.op); break;
        case Token::Integer:
        case Token::IntIter: operand = static_cast<std::uint32_t>(t.integer); break;
        case Token::Real: break;
        case Token::Var: pointer = t.var; break;
        case Token::String:
        case Token::StrIter: pointer = t.text; break;
        default: pointer = t.set; break;
    }
    if (pointer != nullptr) {
        operand = reinterpret_cast<std::uintptr_t>(pointer);
        // A pointer beyond what a word holds above the kind: the event is kept whole.
        if (operand >> (64 - kKindBits) != 0) {
            AddOther(e);
            return;
        }
    }
    if (t.kind == Token::Real) {
        // A double needs all 64 bits and leaves no room for the kind, so the word carries its
        // position in reals_ instead.
        reals_.push_back(t.real);
        try {
            AddTermWord(Word(Token::Real, reals_.size() - 1), t.equation);
        } catch (...) {
            reals_.pop_back();
            throw;
        }
        return;
    }
    AddTermWord(Word(static_cast<unsigned>(t.kind), operand), t.equation);
}

// Words do not carry their equation; a mark goes in front of a term whose equation differs from
// the last one. In a cleared log, terms of equations 0, 0, 1, 1, 0 take seven entries: the five
// terms, a mark for 1 before the third and a mark for 0 before the fifth.
void EmitLog::AddTermWord(Entry word, int equation) {
    if (equation == lastEquation_) {
        entries_.push_back(word);
        return;
    }
    entries_.push_back(Word(kEquation, static_cast<std::uint32_t>(equation)));
    try {
        entries_.push_back(word);
    } catch (...) {
        // A mark left without its term would disagree with lastEquation_: the next term of the old
        // equation would get no mark of its own and be read as belonging to the new one.
        entries_.pop_back();
        throw;
    }
    ++marks_;
    lastEquation_ = equation;
}

void EmitLog::push_back(const EmitEvent& e) {
    if (FitsEntry(e))
        AddTerm(e.token);
    else
        AddOther(e);
}

// Plain equations go to the smaller table, all else to the full one, and the word in entries_
// holds the position there. If that word cannot be stored the record is taken back, so no table
// keeps a record without an entry.
void EmitLog::AddOther(const EmitEvent& e) {
    if (FitsEquation(e)) {
        equations_.push_back(Equation{&Intern(e.name), e.index, e.group});
        try {
            entries_.push_back(Word(kEquationEvent, equations_.size() - 1));
        } catch (...) {
            equations_.pop_back();
            throw;
        }
        return;
    }
    Other o{e.kind, e.index, e.group, e.depth, e.output, &Intern(e.name), e.token, e.equation, e.procedure};
    others_.push_back(o);
    try {
        entries_.push_back(Word(kOther, others_.size() - 1));
    } catch (...) {
        others_.pop_back();
        throw;
    }
}

void EmitLog::AddProcedureTerms(EQL_ProcedureType* binding, EQL_VarParam* output, int eqn, int variableInputs) {
    // The run is tied to the number of entries so far, marks included. One added after five
    // entries is read just before the entry at position 5, or at the end if none follows. The
    // extra 1 is the output.
    runs_.push_back(Run{entries_.size(), binding, output, eqn, variableInputs + 1});
    runTerms_ += static_cast<size_t>(variableInputs) + 1;
}

const ZQValue* EmitLog::KeepSet(const ZQValue& set) {
    // Adding at the front leaves the sets already kept where they are, so addresses in earlier
    // tokens stay valid until clear().
    sets_.push_front(set);
    return &sets_.front();
}

// Returns an event by value, since most exist only as a word: the kind in the low bits and the
// operand above them. For kWhole the operand is a position in whole_, for NonZero the variable's
// address, otherwise the 32 bits of the value.
CountEvent CountLog::operator[](size_t i) const {
    const std::uint64_t word = words_[i];
    const unsigned kind = static_cast<unsigned>(word & ((1u << kKindBits) - 1));
    const std::uint64_t operand = word >> kKindBits;
    if (kind == kWhole) return whole_[static_cast<size_t>(operand)];
    CountEvent e;
    e.kind = static_cast<CountEvent::Kind>(kind);
    if (e.kind == CountEvent::NonZero)
        e.var = reinterpret_cast<EQL_VarParam*>(static_cast<std::uintptr_t>(operand));
    else
        e.value = static_cast<int>(static_cast<std::uint32_t>(operand));
    return e;
}

void CountLog::push_back(const CountEvent& e) {
    const auto kind = static_cast<unsigned>(e.kind);
    const auto pointer = reinterpret_cast<std::uintptr_t>(e.var);
    std::uint64_t word;
    // An event is kept whole when a word would lose something: a kind that collides with kWhole, a
    // NonZero with a value or with an address too large for the remaining bits, or any other kind
    // that carries a variable.
    if (kind >= kWhole || (e.kind == CountEvent::NonZero ? e.value != 0 || pointer >> (64 - kKindBits) != 0 : e.var != nullptr)) {
        whole_.push_back(e);
        word = static_cast<std::uint64_t>(whole_.size() - 1) << kKindBits | kWhole;
        try {
            words_.push_back(word);
        } catch (...) {
            whole_.pop_back();
            throw;
        }
        return;
    }
    const std::uint64_t operand = e.kind == CountEvent::NonZero ? pointer : static_cast<std::uint32_t>(e.value);
    words_.push_back(operand << kKindBits | kind);
}

EmitLog::const_iterator::const_iterator(const EmitLog* log, size_t entry, size_t run) : log_(log), entry_(entry), run_(run) { Settle(); }

// Copies of an iterator share one event until one of them moves; that one then takes a new event,
// so the other's stays as it was. A sole owner overwrites its event in place, so a reference to it
// does not keep its contents past the next step.
EmitEvent& EmitLog::const_iterator::Buffer() {
    if (!event_buffer_ || event_buffer_.use_count() > 1) event_buffer_ = std::make_shared<EmitEvent>();  // a copy keeps its own
    return *event_buffer_;
}

// Moves to the next position that yields an event and builds it. A run tied to a position comes
// before the entry there, which is why runs are tested first and again after each mark. Past the
// last entry and run nothing is built.
void EmitLog::const_iterator::Settle() {
    for (;;) {
        while (term_ < 0 && run_ < log_->runs_.size() && log_->runs_[run_].before == entry_) {
            if (log_->runs_[run_].terms > 0) {
                term_ = 0;
                input_ = -1;
                MakeTerm();
                return;
            }
            ++run_;
        }
        // A mark is no event: it gives the equation of the terms after it.
        if (entry_ < log_->entries_.size() && KindOf(log_->entries_[entry_]) == kEquation) {
            equation_ = static_cast<int>(static_cast<std::uint32_t>(OperandOf(log_->entries_[entry_])));
            ++entry_;
            continue;
        }
        break;
    }
    if (entry_ < log_->entries_.size()) MakeEntry();
}

void EmitLog::const_iterator::MakeTerm() {
    const Run& r = log_->runs_[run_];
    EmitEvent& e = Buffer();
    e = EmitEvent{};
    e.kind = EmitEvent::Term;
    e.index = r.eqn;
    e.token.kind = Token::Var;
    e.token.equation = r.eqn;
    // The first term of a run is the procedure's output; the later ones are read from the binding
    // at input_.
    e.token.var = term_ == 0 ? r.output : r.binding->RecordedElement(input_);
}

void EmitLog::const_iterator::MakeEntry() {
    const Entry entry = log_->entries_[entry_];
    const unsigned kind = KindOf(entry);
    const std::uint64_t operand = OperandOf(entry);
    // The buffer may still hold the previous event, so each branch below sets every field,
    // including those the kind does not use.
    EmitEvent& e = Buffer();
    if (kind == kEquationEvent) {
        const Equation& q = log_->equations_[static_cast<size_t>(operand)];
        e.kind = EmitEvent::Equation;
        e.name = *q.name;
        e.index = q.index;
        e.group = q.group;
        e.depth = e.output = 0;
        e.token = Token{};
        e.equation = nullptr;
        e.procedure = nullptr;
        return;
    }
    if (kind == kOther) {
        const Other& o = log_->others_[static_cast<size_t>(operand)];
        e.kind = o.kind;
        e.name = *o.name;
        e.index = o.index;
        e.group = o.group;
        e.depth = o.depth;
        e.output = o.output;
        e.token = o.token;
        e.equation = o.equation;
        e.procedure = o.procedure;
        return;
    }
    e.kind = EmitEvent::Term;
    e.name.clear();
    e.index = equation_;
    e.group = e.depth = e.output = 0;
    e.equation = nullptr;
    e.procedure = nullptr;
    Token& t = e.token;
    t = Token{};
    t.kind = static_cast<Token::Kind>(kind);
    t.equation = equation_;
    // Both readings of the operand are prepared here, but only the one that belongs to the kind
    // means anything.
    const int small = static_cast<int>(static_cast<std::uint32_t>(operand));
    void* pointer = reinterpret_cast<void*>(static_cast<std::uintptr_t>(operand));
    switch (t.kind) {
        case Token::Op:
        case Token::Spec: t.op = small; break;
        case Token::Integer:
        case Token::IntIter: t.integer = small; break;
        case Token::Real: t.real = log_->reals_[static_cast<size_t>(operand)]; break;
        case Token::Var: t.var = static_cast<EQL_VarParam*>(pointer); break;
        case Token::String:
        case Token::StrIter: t.text = static_cast<const char*>(pointer); break;
        default: t.set = static_cast<const ZQValue*>(pointer); break;
    }
}

EmitLog::const_iterator& EmitLog::const_iterator::operator++() {
    // Within a run entry_ stands still, as the run lies before that entry. If inputs 0 and 2 are
    // variables, the run has three terms: the output, then input_ goes from -1 to 0, then over 1
    // to 2. The next step ends the run.
    if (term_ < 0) {
        ++entry_;
        Settle();
        return *this;
    }
    const Run& r = log_->runs_[run_];
    if (++term_ < r.terms) {
        // The next input element that was a solver variable.
        do ++input_;
        while (input_ < r.binding->InputElements() && !r.binding->RecordedInputIsVariable(input_));
        MakeTerm();
        return *this;
    }
    term_ = -1;
    ++run_;
    Settle();
    return *this;
}

}  // namespace eqx

// ---- multiports ----

EQL_MULTIPORT_BaseType::EQL_MULTIPORT_BaseType() : connections_(true) { MarkBaseKind(kMultiportBase); }

// The ports, their index and the connection set are not copied here: each multiport holds
// references to ports of its own.
EQL_MULTIPORT_BaseType& EQL_MULTIPORT_BaseType::operator=(const EQL_MULTIPORT_BaseType& o) {
    EQL_Container::operator=(o);
    return *this;
}

EQL_MULTIPORT_BaseType::~EQL_MULTIPORT_BaseType() {
    // Gives back the reference CreateConnectionPort took for each port.
    for (auto& p : ports_) p.second->Release();
}

const char* EQL_MULTIPORT_BaseType::EQL_ContainerId() { return "Multiport\tV8.0"; }

// Has to agree with NameEqual, which ignores case: "Feed" and "FEED" count as equal and must give
// the same hash, or the index would miss one of them.
size_t EQL_MULTIPORT_BaseType::NameHash::operator()(const char* name) const {
    size_t h = 14695981039346656037ull;  // FNV-1a over the name in lower case
    for (const char* p = name; *p; ++p)
        h = (h ^ static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(*p)))) * 1099511628211ull;
    return h;
}

bool EQL_MULTIPORT_BaseType::NameEqual::operator()(const char* a, const std::string& b) const { return strcasecmp(a, b.c_str()) == 0; }

// The index stores positions in ports_, and erasing a port shifts those behind it. So it is
// rebuilt as a whole, and the remembered position, which may no longer exist, goes back to 0.
void EQL_MULTIPORT_BaseType::IndexPorts() {
    byName_.clear();
    for (size_t i = 0; i < ports_.size(); ++i) byName_.emplace(ports_[i].first, i);
    lastFound_ = 0;
}

EQL_Type* EQL_MULTIPORT_BaseType::SearchPort(const char* connection) {
    if (connection == nullptr) return nullptr;
    // The port after the one found last, named as written, before anything else.
    const size_t k = lastFound_ + 1;
    if (k < ports_.size() && SameName(ports_[k].first.c_str(), connection)) {
        lastFound_ = k;
        return ports_[k].second;
    }
    if (EQL_Type* port = FindPortByName(connection)) return port;
    // A multiport that holds its ports otherwise finds them itself.
    if (ports_.empty() && connections_.Contents() >= connection) return FindConnectionPort(connection);
    return nullptr;
}

EQL_Type* EQL_MULTIPORT_BaseType::FindPortByName(const char* connection) {
    // Tries the port found last and the one after it before using the hash, so a walk through the
    // ports in order needs no lookup. The name must not be null here, as it is compared directly.
    for (size_t k : {lastFound_, lastFound_ + 1})
        if (k < ports_.size() && strcasecmp(ports_[k].first.c_str(), connection) == 0) {
            lastFound_ = k;
            return ports_[k].second;
        }
    auto found = byName_.find(connection);
    if (found == byName_.end()) return nullptr;
    lastFound_ = found->second;
    return ports_[found->second].second;
}

void EQL_MULTIPORT_BaseType::NoPort(const char* connection) {
    throw EQL_HostError("multiport '" + Path() + "' has no connection " + std::string(connection ? connection : "(null)"));
}

EQL_Type& EQL_MULTIPORT_BaseType::Connect(const char* connection) {
    if (connection == nullptr || *connection == '\0') throw EQL_HostError("multiport '" + Path() + "' connected without a stream name");
    eqx::RequireAddressableName(connection, "stream");
    if (TryPort(connection)) throw EQL_HostError("multiport '" + Path() + "' is already connected to " + connection);
    const eqx::RefusalWatch watch;
    // Whatever fails on the way, the multiport stays as it was: its connection set too.
    const ZQValue before = connections_.Contents();
    EQL_Type* port = nullptr;
    try {
        port = CreateConnectionPort(connection, eqx::kUserSource);
    } catch (...) {
        RestoreConnections(before);
        throw;
    }
    if (port == nullptr) {
        RestoreConnections(before);
        throw EQL_HostError("multiport '" + Path() + "' could not create a port for " + connection + watch.Reason());
    }
    // The port is marked only once creation has fully succeeded. A port that is not an
    // EQL_PortTypeEx is returned without a mark.
    if (auto* p = dynamic_cast<EQL_PortTypeEx*>(port)) p->SetConnected(true);
    return *port;
}

void EQL_MULTIPORT_BaseType::RestoreConnections(const ZQValue& before) {
    // An unchanged set is left alone, so a failure that never reached the set causes no new
    // assignment.
    if (connections_.Contents() == before) return;
    EQL_Value v(before, eqx::kUserSource, 0, 0);
    connections_.Assign(&v);
}

EQL_Type* EQL_MULTIPORT_BaseType::CreateConnectionPort(const char* name, unsigned int level) {
    // Asking again for a name that is already held, in whatever case, returns the same port and
    // changes neither the set nor its source level.
    if (EQL_Type* held = FindPortByName(name)) return held;
    EQL_Type* port = NewPort();
    if (port == nullptr) return nullptr;
    // This reference belongs to ports_. Each failure path below releases it, and so do Disconnect
    // and the destructor.
    port->AddRef();
    // Whatever fails on the way, the port goes and the multiport stays as it was.
    ZQValue set;
    try {
        port->SetName(Name());
        port->SetKeyText(std::string("(") + name + ")");
        port->SetContainment(Containment());
        // The new name is added to a copy, and the real set is assigned last, when the port is
        // already listed and indexed.
        set = connections_.Contents();
        set += name;
        ports_.emplace_back(name, port);
    } catch (...) {
        port->Release();
        throw;
    }
    try {
        byName_.emplace(name, ports_.size() - 1);
        EQL_Value v(set, level, 0, 0);
        connections_.Assign(&v);
    } catch (...) {
        // Comes before pop_back, since the name to erase is read from the entry about to go.
        byName_.erase(ports_.back().first);
        ports_.pop_back();
        port->Release();
        throw;
    }
    return port;
}

EQL_Type* EQL_MULTIPORT_BaseType::FindConnectionPort(const char* name) { return name == nullptr ? nullptr : FindPortByName(name); }

int EQL_MULTIPORT_BaseType::PortCount(bool) { return static_cast<int>(ports_.size()) + 1; }

EQL_Type* EQL_MULTIPORT_BaseType::GetPort(int& index, bool) {
    // Index 0 is the multiport itself, hence the 1 added in PortCount, and the ports follow from
    // 1. With two ports, 1 and 2 give them, while 3 returns null and leaves 0, so a caller can go
    // on counting in the next object. The index is changed in every case.
    if (--index < 0) return this;
    if (index < static_cast<int>(ports_.size())) return ports_[index].second;
    index -= static_cast<int>(ports_.size());
    return nullptr;
}

EQL_Type& EQL_MULTIPORT_BaseType::PortAt(int i) {
    // Skips the multiport itself, so that 0 means the first port. A negative number is refused
    // beforehand, because -1 would become index 0 and return the multiport.
    int index = i + 1;
    EQL_Type* port = i < 0 ? nullptr : GetPort(index, false);
    if (port == nullptr) throw EQL_HostError("multiport '" + Path() + "' has no port " + std::to_string(i));
    return *port;
}

std::string EQL_MULTIPORT_BaseType::DumpStructure() {
    std::string out = Path() + " (multiport)\n";
    for (int i = 0; i < PortCount(); ++i) out += "  " + PortAt(i).Path() + "\n";
    return out;
}

void EQL_MULTIPORT_BaseType::Disconnect(const char* connection) {
    for (size_t i = 0; i < ports_.size(); ++i)
        if (!strcasecmp(ports_[i].first.c_str(), connection)) {
            // Drops only the multiport's own reference; a port that is referenced elsewhere lives
            // on. The index is rebuilt right after the erase, before anything can look up a port
            // by an outdated position.
            ports_[i].second->Release();
            ports_.erase(ports_.begin() + static_cast<long>(i));
            IndexPorts();
            ZQValue set = connections_.Contents();
            set -= connection;
            EQL_Value v(set, eqx::kUserSource, 0, 0);
            connections_.Assign(&v);
            return;
        }
    // A multiport that holds its ports otherwise loses a port with its name in the connection set.
    if (connection != nullptr && ports_.empty() && connections_.Contents() >= connection && FindConnectionPort(connection) != nullptr) {
        ZQValue set = connections_.Contents();
        set -= connection;
        EQL_Value v(set, eqx::kUserSource, 0, 0);
        connections_.Assign(&v);
        return;
    }
    throw EQL_HostError("multiport '" + Path() + "' has no connection " + std::string(connection ? connection : "(null)"));
}

// The base has no port type to create. CreateConnectionPort calls this before it has changed
// anything, so the exception leaves the ports and the connection set as they were.
EQL_Type* EQL_MULTIPORT_BaseType::NewPort() { throw EQL_HostError("multiport '" + Path() + "' has no port type"); }

// ---- procedures ----

EQL_ProcedureType::EQL_ProcedureType() = default;
EQL_ProcedureType::~EQL_ProcedureType() = default;
