// Readable forms of recorded programs: infix with the operator tree's own grouping (an operand is
// parenthesised exactly when the tree is not the usual left-to-right reading), for test failures
// and the inspector.
//
// Operands: a variable by its path, relative to the object when one is given ("FIN",
// "IN_F(S1).F", "$HOLD" for a time derivative); real constants always with a decimal point or an
// exponent (2.0), integer constants without (2); string literals in double quotes; loop elements
// as @2 and @"S1"; specification codes by name; sets in braces.
#pragma once

#include <string>

#include "eqxexp/equations.h"

namespace eqx {

EQX_API std::string OperandText(const Token& token, const EQL_Containable* relativeTo = nullptr);

// The program in infix; a program that does not parse gives its parse error and its tokens in
// prefix order.
EQX_API std::string ToInfix(const Program& program, const EQL_Containable* relativeTo = nullptr);

// "EQL_Eqn1 [index 0, group 1]: FIN - sigma(IN_F(S1).F, IN_F(S2).F)".
EQX_API std::string Describe(const EquationSet& set, const EquationView& equation);
// "IF EQL_If2 [depth 1, saved index 1]: FIN > EPS".
EQX_API std::string Describe(const EquationSet& set, const ConditionalView& conditional);
// Everything recorded, one line per equation and condition, branches indented.
EQX_API std::string Describe(const EquationSet& set);

}  // namespace eqx
