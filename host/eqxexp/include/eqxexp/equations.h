// The structured view of an object's recorded equation passes: equations with their token
// programs, run-time conditionals with their branches, procedure equations, and what the counting
// pass announced. Programs are parsed under the operator arities when the view is built.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "eqxexp/model.h"

namespace eqx {

// Operand count of an operator code: 0, 1 or 2, kListArity for the list operators (any number of
// items closed by EOp_EndList), kUnknownOperator for a code outside the vocabulary.
constexpr int kListArity = -1;
constexpr int kUnknownOperator = -2;
EQX_API int OperatorArity(int op);
// The operator's name as programs are printed ("minus", "sigma", ">"); null for an unknown code.
EQX_API const char* OperatorName(int op);
// EOp_Equal ... EOp_NotEqual.
EQX_API bool IsComparison(int op);
// EOp_And, EOp_Or.
EQX_API bool IsLogical(int op);
// Operand tokens that are not numbers: string literals, string loop elements, set values and
// specification codes. They may only be compared, and only in conditions.
EQX_API bool IsNonNumericOperand(const Token& token);

// A token program in prefix order and its parse.
struct EQX_API Program {
    enum Kind : int { Residual, Condition };
    Kind kind = Residual;
    std::vector<Token> tokens;
    // next[i]: the position just after the complete expression that starts at token i.
    std::vector<int> next;
    // Why the program is not exactly one complete expression of its kind; empty when it is.
    std::string error;
    bool Parses() const { return error.empty(); }
};

// Parses `program` under the arities: lists closed by EOp_EndList, exactly one complete expression
// and nothing left over. A residual holds no comparison, logical operator or non-numeric operand,
// and EOp_UnaryPlus only at its root over a single operand; a condition's root is a comparison or
// EOp_And / EOp_Or, whose operands are conditions again, and non-numeric operands are direct
// operands of comparisons. Fills `next` and `error`; returns Parses().
EQX_API bool Parse(Program& program);

// An element of a branch or of the top level: an equation or a whole conditional block.
struct EQX_API Item {
    enum Kind : int { Equation, Conditional };
    Kind kind = Equation;
    int id = 0;  // position in EquationSet::Equations() or Conditionals()
};

struct EQX_API EquationView {
    std::string name;
    int index = 0;
    int group = 0;
    Program program;  // the residual; empty for a procedure equation
    // A procedure equation: its object, the binding and output it was created for, and the terms
    // the binding added for its incidences. A procedure equation that no procedure expression
    // followed has a null binding and output 0.
    EQL_EquationType* object = nullptr;
    EQL_ProcedureType* binding = nullptr;
    int output = 0;
    std::vector<Token> procTerms;
    int call = -1;         // position in EquationSet::Calls()
    int conditional = -1;  // the innermost conditional holding the equation; -1 at the top level
    int branch = -1;       // 0 THEN, 1 ELSE
    bool IsProcedure() const { return object != nullptr; }
};

struct EQX_API ConditionalView {
    std::string name;
    int savedIndex = 0;  // given to AddCondExpress
    int depth = 0;
    int endIndex = 0;  // given to EndCondExpress
    Program condition;
    std::vector<Item> branches[2];  // THEN, ELSE
    int parent = -1;                // the enclosing conditional, -1 at the top level
    int parentBranch = -1;
    bool closed = false;  // its ELSE branch was closed by AddConditional
};

// The equations one procedure call created, with the group it registered them under.
struct EQX_API ProcCallView {
    EQL_ProcedureType* binding = nullptr;
    int group = 0;
    std::vector<int> equations;
};

// One step of the counting pass: an announced equation (its group and the AddNonZero calls that
// followed it) or the close of a conditional branch.
struct EQX_API CountedItem {
    enum Kind : int { Equation, Conditional };
    Kind kind = Equation;
    int group = 0;
    std::vector<CountEvent> nonZeros;
};

class EQX_API EquationSet {
public:
    // Builds the view from the object's recording. Problems of the log's structure (a token outside
    // any equation, an unmatched AddConditional ...) are collected in Problems(); parse errors stay
    // with their programs.
    explicit EquationSet(const EQL_ModelType& model);

    const EQL_ModelType& Object() const { return *model_; }
    const std::string& ObjectPath() const { return path_; }
    const std::vector<EquationView>& Equations() const { return equations_; }
    const std::vector<ConditionalView>& Conditionals() const { return conditionals_; }
    const std::vector<ProcCallView>& Calls() const { return calls_; }
    // The top level in emission order.
    const std::vector<Item>& TopLevel() const { return top_; }
    // The first equation of that name, or null.
    const EquationView* Find(const std::string& name) const;
    // Positions of all equations of that name, in emission order.
    std::vector<int> FindAll(const std::string& name) const;

    // The counting pass, in order, and the count last handed to SetLocalEqnCount (-1 when none).
    const std::vector<CountedItem>& Counted() const { return counted_; }
    int CountedTotal() const { return countedTotal_; }

    const std::vector<std::string>& Problems() const { return problems_; }

    // "M1: equation 'EQL_Eqn3' (index 2)": how messages name an equation of this object.
    std::string Where(const EquationView& equation) const;
    std::string Where(const ConditionalView& conditional) const;

private:
    void BuildEmission();
    void BuildCounting();
    // A copy of a recorded token whose text or set value the view keeps itself: the view stays whole
    // when the recording changes. Copies of a view share what it keeps.
    Token Own(const Token& t);
    struct Kept {
        TextStore texts;
        std::deque<ZQValue> sets;
    };
    const EQL_ModelType* model_;
    std::string path_;
    std::shared_ptr<Kept> keep_;
    std::vector<EquationView> equations_;
    std::vector<ConditionalView> conditionals_;
    std::vector<ProcCallView> calls_;
    std::vector<Item> top_;
    std::vector<CountedItem> counted_;
    int countedTotal_ = -1;
    std::vector<std::string> problems_;
};

}  // namespace eqx
