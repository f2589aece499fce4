"""The slip check's driver; scripts/slips.sh calls it.

A slip is a one-line change to the C++ source of the kind a developer makes by hand: a comparison or a
bound moved, `&&` for `||`, a condition negated, a check or a throw dropped (a range check whose value
is used replaced by the bare read it checks), a constant changed, a ternary's arms swapped, an `Abs`,
`Max` or `Min` dropped, one list of an intersection dropped or replaced by another. The driver finds
every site in its folders, draws a sample with a seed, and for each slip writes the changed source
into a copy of the tree, builds it incrementally and runs the whole test program, sharded over the
cores. A slip that the compiler refuses is not made; one that a test notices (a failure, a crash, a
time-out) is caught; the rest survive, unless the reviewed list (scripts/slips-reviewed.txt) holds it
with the reason it changes nothing a user or a caller can see.
"""
import argparse
import collections
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

# The folders, by the name the report gives them. In the models only their own checks and the lists
# of their loops are slipped: their equations are the runtime mutants' (scripts/mutants.sh).
FOLDERS = collections.OrderedDict([
    ("tools/inspect", ["tools/inspect"]),
    ("host/eqxexp", ["host/eqxexp"]),
    ("host/ProcLibs", ["host/ProcLibs"]),
    ("host/Lathe51", ["host/Lathe51"]),
    ("host/Keel51", ["host/Keel51"]),
    ("frame", ["frame"]),
    ("models", ["models"]),
])
# The checking build's own change to the emitted equations: never compiled into the tests' build.
SKIPPED_FILES = {"frame/expr/mutants.cpp", "frame/expr/mutants.h"}
KINDS = ("compare", "logic", "negate", "drop", "const", "ternary", "absminmax", "list")
MODEL_KINDS = ("compare", "logic", "negate", "drop", "const", "list")
LITERAL_NAMES = "Types/LiteralNames.*"  # the one test run in a process of its own (it builds every type)
REVIEWED = "scripts/slips-reviewed.txt"

# A call that checks and refuses: dropping the statement drops the check.
CHECK_CALL = re.compile(r"^(Raise|Fail|Refuse\w*|Require\w*|Check\w*|Ensure\w*|Validate\w*|Verify\w*|\w+Within|"
                        r"IntegerEquals|RealNonZero)$")
# What a check of frame/model/ranges.h reads and returns when it lets the value through: the call
# dropped, the read of its first argument takes its place ({} the argument, in parentheses).
BARE_READS = {"IntegerWithin": "{}.Integer()", "CountWithin": "{}.Integer()", "IntegerEquals": "{}.Integer()",
              "RealNonZero": "{}.Real()", "TextWithin": "({0}.String() != nullptr ? {0}.String() : \"\")"}
# The range checks whose arguments between the first and the meaning are bounds.
BOUNDED = {"IntegerWithin", "CountWithin", "IntegerEquals", "ElementsWithin"}
# Names of templates whose `<` opens arguments, whatever follows.
TEMPLATES = {"static_cast", "reinterpret_cast", "const_cast", "dynamic_cast", "template", "vector", "array", "pair",
             "map", "set", "unordered_map", "unordered_set", "unique_ptr", "shared_ptr", "function", "optional",
             "numeric_limits", "tuple", "span", "initializer_list", "basic_string", "string_view", "deque", "list",
             "is_same_v", "enable_if_t", "decay_t", "remove_reference_t", "variant", "get", "make_unique",
             "make_shared", "hash", "less", "greater", "atomic", "lock_guard", "unique_lock", "Of", "conditional_t"}
OPERATORS = sorted(["<<=", ">>=", "<=>", "->*", "...", "::", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=",
                    "&&", "||", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", ".*", "##"], key=len, reverse=True)
NUMBER = re.compile(r"\.?\d(?:[eEpP][+-]|['\w.])*")
IDENT = re.compile(r"[A-Za-z_]\w*")


class Tok:
    __slots__ = ("kind", "text", "start", "end", "line")

    def __init__(self, kind, text, start, end, line):
        self.kind, self.text, self.start, self.end, self.line = kind, text, start, end, line

    def __repr__(self):
        return f"{self.kind}:{self.text}@{self.line}"


def lex(src):
    """The tokens of a C++ source, comments left out, a preprocessor line one token."""
    toks, i, n, line = [], 0, len(src), 1
    at_line_start = True
    while i < n:
        c = src[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += src.count("\n", i, j)
            i = j
            continue
        if c == "#" and at_line_start:
            j = i
            while True:
                k = src.find("\n", j)
                if k < 0:
                    k = n
                    break
                if src[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            toks.append(Tok("pp", src[i:k], i, k, line))
            line += src.count("\n", i, k)
            i = k
            continue
        at_line_start = False
        m = re.match(r'(?:u8|[uUL])?R"([^(\s]*)\(', src[i:i + 40])
        if m:
            close = ")" + m.group(1) + '"'
            j = src.find(close, i + m.end())
            j = n if j < 0 else j + len(close)
            toks.append(Tok("str", src[i:j], i, j, line))
            line += src.count("\n", i, j)
            i = j
            continue
        m = re.match(r"(?:u8|[uUL])?(['\"])", src[i:i + 3])
        if m and (m.start(1) == 0 or not IDENT.match(src[i - 1:i] or " ")):
            q = m.group(1)
            j = i + m.end()
            while j < n and src[j] != q:
                j += 2 if src[j] == "\\" else 1
            j += 1
            toks.append(Tok("str" if q == '"' else "chr", src[i:j], i, j, line))
            i = j
            continue
        m = NUMBER.match(src, i)
        if m:
            toks.append(Tok("num", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        m = IDENT.match(src, i)
        if m:
            toks.append(Tok("id", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        for op in OPERATORS:
            if src.startswith(op, i):
                break
        else:
            op = c
        toks.append(Tok("op", op, i, i + len(op), line))
        i += len(op)
    return toks


def compiled(toks):
    """The tokens the tests' build compiles: a mutation build's own blocks left out."""
    out, stack = [], []  # stack of (active, known)
    for t in toks:
        if t.kind == "pp":
            d = re.match(r"#\s*(\w+)\s*(.*)", t.text)
            word, rest = (d.group(1), d.group(2)) if d else ("", "")
            if word in ("if", "ifdef", "ifndef"):
                if "KESTREL_MUTANTS" in rest:
                    stack.append(((word == "ifndef") != ("!" in rest and word == "if"), True))
                else:
                    stack.append((True, False))
            elif word == "else" and stack:
                active, known = stack[-1]
                stack[-1] = (not active if known else True, known)
            elif word == "endif" and stack:
                stack.pop()
            continue
        if all(a for a, _ in stack):
            out.append(t)
    return out


def matching(toks, i):
    """The index of the bracket that closes toks[i]."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    open_, close = toks[i].text, pairs[toks[i].text]
    depth = 0
    for j in range(i, len(toks)):
        if toks[j].text == open_:
            depth += 1
        elif toks[j].text == close:
            depth -= 1
            if depth == 0:
                return j
    return None


def template_brackets(toks):
    """The indices of `<` and `>` tokens that open and close template arguments."""
    found = set()
    for i, t in enumerate(toks):
        if t.text != "<" or i == 0:
            continue
        prev = toks[i - 1]
        if prev.kind != "id" or prev.text == "operator":
            continue
        depth, paren, j, inner = 1, 0, i + 1, []
        ok = False
        while j < len(toks) and j < i + 60:
            x = toks[j].text
            if x in ("(", "["):
                paren += 1
            elif x in (")", "]"):
                paren -= 1
                if paren < 0:
                    break
            elif paren == 0 and x in (";", "{", "}", "&&", "||", "?", "=", "+", "-", "/", "%", "!", "==", "!=",
                                      "<=", ">="):
                break
            elif x == "<":
                depth += 1
                inner.append(j)
            elif x in (">", ">>"):
                depth -= 2 if x == ">>" else 1
                inner.append(j)
                if depth <= 0:
                    ok = True
                    break
            j += 1
        if not ok:
            continue
        after = toks[j + 1].text if j + 1 < len(toks) else ";"
        typeish = all(x.kind in ("id", "num") or x.text in ("::", ",", "*", "&", "<", ">", ">>")
                      for x in toks[i + 1:j])
        if prev.text in TEMPLATES or typeish or \
                after in ("(", "::", "{", ">", ",", ")", ";", "&", "*", "...", "&&", ":") or toks[j + 1].kind == "id":
            found.add(i)
            found.update(inner)
    return found


def statement_starts(toks):
    """Indices where a statement may begin: after `;`, `{`, `}`, `else`, a label's `:` or a condition's `)`."""
    starts = set()
    conds = set()
    for i, t in enumerate(toks):
        if t.kind == "id" and t.text in ("if", "while", "for", "switch") and i + 1 < len(toks):
            k = i + 1
            if toks[k].text == "constexpr":
                k += 1
            if toks[k].text == "(":
                m = matching(toks, k)
                if m is not None:
                    conds.add(m)
    labels = set()  # the `:` that ends a `case` or `default` label
    for i, t in enumerate(toks):
        if t.kind == "id" and t.text in ("case", "default") and (i == 0 or toks[i - 1].text in (";", "{", "}", ":")):
            for j in range(i + 1, min(len(toks), i + 40)):
                if toks[j].text in (";", "{", "}", "?"):
                    break
                if toks[j].text == ":":
                    labels.add(j)
                    break
    for i in range(1, len(toks)):
        p = toks[i - 1]
        if p.text in (";", "{", "}") or (p.kind == "id" and p.text == "else") or (i - 1) in conds or (i - 1) in labels:
            starts.add(i)
    return starts, conds


def statement_end(toks, i):
    """The index of the `;` that ends the statement from toks[i]."""
    depth = 0
    for j in range(i, len(toks)):
        x = toks[j].text
        if x in ("(", "[", "{"):
            depth += 1
        elif x in (")", "]", "}"):
            depth -= 1
            if depth < 0:
                return None
        elif x == ";" and depth == 0:
            return j
    return None


def call_name(toks, i):
    """The name of the call a statement from toks[i] is (`eqx::Raise(...)`), and the index of its `(`."""
    j = i
    while j + 1 < len(toks) and toks[j].kind == "id" and toks[j + 1].text == "::":
        j += 2
    if j + 1 < len(toks) and toks[j].kind == "id" and toks[j + 1].text == "(":
        return toks[j].text, j + 1
    return None, None


def args_of(toks, open_idx):
    """The top-level arguments of a call as (first, last) token index pairs, and the closing index."""
    close = matching(toks, open_idx)
    if close is None:
        return None, None
    args, start, depth = [], open_idx + 1, 0
    for j in range(open_idx + 1, close):
        x = toks[j].text
        if x in ("(", "[", "{"):
            depth += 1
        elif x in (")", "]", "}"):
            depth -= 1
        elif x == "," and depth == 0:
            args.append((start, j - 1))
            start = j + 1
    if start <= close - 1:
        args.append((start, close - 1))
    return args, close


def num_variants(text):
    """Changed constants for a numeric literal."""
    m = re.fullmatch(r"(0[xX][0-9a-fA-F']+|\d[\d']*)([uUlLzZ]*)", text)
    if m:
        digits, suffix = m.group(1).replace("'", ""), m.group(2)
        v = int(digits, 16) if digits.lower().startswith("0x") else int(digits)
        if digits.startswith("0") and len(digits) > 1 and not digits.lower().startswith("0x"):
            return []  # octal: rare and easy to get wrong
        out = [str(v + 1) + suffix]
        if v > 0:
            out.append(str(v - 1) + suffix)
        return out
    m = re.fullmatch(r"((?:\d[\d']*)?\.?\d*)(?:[eE]([+-]?\d+))?([fFlL]?)", text)
    if m and any(ch.isdigit() for ch in m.group(1)):
        mant, exp, suffix = m.group(1).replace("'", ""), m.group(2), m.group(3)
        if exp is not None:
            return [f"{mant}e{int(exp) + 1}{suffix}"]
        v = float(mant)
        return [repr(v * 2 if v != 0 else 1.0) + suffix]
    return []


def not_ordered(toks, i):
    """Whether an operand of the equality at toks[i] is a null pointer (`p == nullptr`) or an
    iterator's end (`it != m.end()`): a `>` in its place does not compile."""
    if toks[i - 1].text in ("nullptr", "NULL") or toks[i + 1].text in ("nullptr", "NULL"):
        return True
    depth, j = 0, i + 1
    while j < len(toks):  # the right operand's last tokens: `end ( )`
        x = toks[j].text
        if x in ("(", "["):
            depth += 1
        elif x in (")", "]"):
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and x in (";", ",", "&&", "||", "?", ":", "{", "}", "==", "!="):
            break
        j += 1
    if j - i >= 4 and toks[j - 1].text == ")" and toks[j - 2].text == "(" and toks[j - 3].text in ("end", "cend"):
        return True
    return toks[i - 1].text == ")" and i >= 3 and toks[i - 2].text == "(" and toks[i - 3].text in ("end", "cend")


class Site:
    __slots__ = ("folder", "file", "line", "kind", "variants", "text", "occurrence")

    def __init__(self, folder, file, line, kind, variants, text):
        # variants: [(start, end, replacement, description)] in the file's text, one chosen per slip
        self.folder, self.file, self.line, self.kind, self.variants, self.text = folder, file, line, kind, variants, text
        # Per variant, which of the file's slips of this line's text and this change it is, counted
        # from the top (1 for the first): with the file, the text and the change, it names one site.
        self.occurrence = [1] * len(variants)

    def key(self, v):
        return key(self.file, self.text, self.variants[v][3], self.occurrence[v])


def find_sites(folder, rel, src):
    toks = compiled(lex(src))
    lines = src.split("\n")
    models = folder == "models"
    templ = template_brackets(toks)
    starts, conds = statement_starts(toks)
    sites = []

    def add(kind, tok_index, variants):
        if not variants:
            return
        ln = toks[tok_index].line
        sites.append(Site(folder, rel, ln, kind, variants, lines[ln - 1].strip()))

    def show(a, b):
        return src[toks[a].start:toks[b].end]

    # In the models, the conditions that guard a check and the arguments of check calls.
    guarded = set()
    check_statements = []  # (start index, end index) of statements that are a check call
    for i in sorted(starts):
        name, open_idx = call_name(toks, i)
        if name and CHECK_CALL.match(name):
            end = statement_end(toks, i)
            if end is not None:
                check_statements.append((i, end, open_idx))
        elif toks[i].text == "throw":
            end = statement_end(toks, i)
            if end is not None:
                check_statements.append((i, end, None))
    check_starts = {s for s, _, _ in check_statements}
    conditions = []  # (open paren, close paren) of if/while conditions
    for i, t in enumerate(toks):
        if t.kind == "id" and t.text in ("if", "while") and i + 1 < len(toks):
            k = i + 1 + (toks[i + 1].text == "constexpr")
            if k < len(toks) and toks[k].text == "(":
                close = matching(toks, k)
                if close is None:
                    continue
                conditions.append((t.text, k, close))
                if t.text == "if":
                    body = close + 1
                    if body < len(toks) and toks[body].text == "{":
                        body += 1
                    stmt_end = statement_end(toks, close + 1) if toks[close + 1].text != "{" else None
                    after = stmt_end + 1 if stmt_end is not None else None
                    if body in check_starts or (after is not None and after in check_starts):
                        guarded.update(range(k + 1, close))
    for s, e, open_idx in check_statements:
        if open_idx is not None:
            name = toks[open_idx - 1].text
            if name not in ("Raise", "Fail"):
                guarded.update(range(open_idx + 1, e))
    # Check calls whose value is used (`const int n = CountWithin(m.NPTS, 1, 1, ...)`, `return
    # IntegerWithin(...)`, `Range(1, CountWithin(...))`): their bounds are slipped as a statement's
    # are, and the call is dropped by putting the bare read it checks in its place.
    statement_calls = {o for _, _, o in check_statements if o is not None}
    value_checks = []  # (first token of the call's name, its `(`, its `)`)
    for i, t in enumerate(toks):
        if t.kind != "id" or not CHECK_CALL.match(t.text) or t.text in ("Raise", "Fail") or \
                i + 1 >= len(toks) or toks[i + 1].text != "(" or (i + 1) in statement_calls:
            continue
        begin = i
        while begin >= 2 and toks[begin - 1].text == "::" and toks[begin - 2].kind == "id":
            begin -= 2
        if begin > 0 and toks[begin - 1].text == "::":
            begin -= 1  # ::kestrel::CountWithin
        p = toks[begin - 1] if begin > 0 else None
        words = ("return", "throw", "case", "else", "co_return")
        if p is not None and (p.text in (".", "->") or (p.kind == "id" and p.text not in words) or
                              (p.text in ("*", "&") and begin > 1 and toks[begin - 2].kind == "id" and
                               toks[begin - 2].text not in words)):
            continue  # a member's call, or the function's own declaration
        args, close = args_of(toks, i + 1)
        if not args or close is None or \
                (close + 1 < len(toks) and toks[close + 1].text in ("{", "const", "override", "noexcept", "final", "->")):
            continue
        value_checks.append((begin, i + 1, close))
        guarded.update(range(i + 2, close))
    check_args = [(o, e) for _, e, o in check_statements if o is not None] + [(o, c) for _, o, c in value_checks]

    def allowed(i):
        return not models or i in guarded

    # compare: a comparison moved, or the constant it compares with moved by one.
    swap = {"<": ["<="], "<=": ["<"], ">": [">="], ">=": [">"], "==": ["!=", ">"], "!=": ["==", ">"]}
    for i, t in enumerate(toks):
        if t.kind == "op" and t.text in swap and i not in templ and allowed(i):
            if i > 0 and toks[i - 1].text == "operator":
                continue
            # `>` has no meaning against a null pointer or an end iterator: that slip is not made.
            unordered = t.text in ("==", "!=") and not_ordered(toks, i)
            variants = [(t.start, t.end, r, f"`{t.text}` -> `{r}`") for r in swap[t.text] if not (unordered and r == ">")]
            for j in (i - 1, i + 1):
                if 0 <= j < len(toks) and toks[j].kind == "num":
                    for r in num_variants(toks[j].text)[:2]:
                        if re.fullmatch(r"\d+[uUlLzZ]*", r):
                            variants.append((toks[j].start, toks[j].end, r,
                                             f"bound `{t.text} {toks[j].text}` -> `{r}`" if j > i else
                                             f"bound `{toks[j].text} {t.text}` -> `{r}`"))
            add("compare", i, variants)
    # logic: && for || and back.
    for i, t in enumerate(toks):
        if t.text in ("&&", "||") and allowed(i) and 0 < i < len(toks) - 1:
            p, nx = toks[i - 1], toks[i + 1]
            if t.text == "&&" and (p.text in ("auto", "const", ">") or re.fullmatch(r"[A-Z][A-Za-z]?", p.text) or
                                   nx.text in (")", ",", "...") or (i - 1) in templ):
                continue  # a forwarding reference
            r = "||" if t.text == "&&" else "&&"
            add("logic", i, [(t.start, t.end, r, f"`{t.text}` -> `{r}`")])
    # negate: an if's or a while's condition.
    for word, k, close in conditions:
        if models and not (k + 1) in guarded:
            continue
        first = k + 1
        depth = 0
        for j in range(k + 1, close):  # an if's init-statement stays
            x = toks[j].text
            if x in ("(", "[", "{"):
                depth += 1
            elif x in (")", "]", "}"):
                depth -= 1
            elif x == ";" and depth == 0:
                first = j + 1
        if first >= close:
            continue
        a, b = toks[first].start, toks[close - 1].end
        add("negate", first, [(a, b, "!(" + src[a:b] + ")", f"`{word} (...)` negated")])
    # drop: a throw or a check call left out; a check whose value is used read bare instead.
    for s, e, open_idx in check_statements:
        what = "throw" if open_idx is None else toks[open_idx - 1].text
        add("drop", s, [(toks[s].start, toks[e].end, "{}", f"`{what}` statement dropped")])
    for begin, open_idx, close in value_checks:
        name = toks[open_idx - 1].text
        read = BARE_READS.get(name)
        if read is None:
            continue  # a check of the models' own, whose value is no read of its first argument
        a, b = args_of(toks, open_idx)[0][0]
        first = "(" + show(a, b) + ")"
        add("drop", begin, [(toks[begin].start, toks[close].end, read.format(first),
                             f"`{name}` dropped, its value read bare")])
    # const: a number changed.
    for i, t in enumerate(toks):
        if t.kind == "num" and allowed(i):
            if models and not any(toks[j].text in swap for j in (i - 1, i + 1) if 0 <= j < len(toks)) and \
                    not any(o < i < e for o, e in check_args):
                continue
            add("const", i, [(t.start, t.end, r, f"`{t.text}` -> `{r}`") for r in num_variants(t.text)])
    # const: a bound of a range check that is no number (`IntegerWithin(NEND, n + 1, n + 1, ...)`) moved
    # by one; a number is moved above.
    for open_idx in [o for _, _, o in check_statements if o is not None] + [o for _, o, _ in value_checks]:
        if toks[open_idx - 1].text not in BOUNDED or not allowed(open_idx + 1):
            continue
        args, _ = args_of(toks, open_idx)
        for a, b in (args or [])[1:-1]:
            x = show(a, b)
            if toks[b].kind == "str" or re.fullmatch(r"[-+]?\s*\.?\d[\w.']*", x) or \
                    re.fullmatch(r"(kestrel::)?kNo(Upper|Lower)Bound", x):
                continue
            add("const", a, [(toks[a].start, toks[b].end, f"({x}) {op} 1", f"bound `{x}` {op} 1")
                             for op in ("+", "-")])
    if not models:
        # ternary: the arms swapped.
        for i, t in enumerate(toks):
            if t.text != "?":
                continue
            depth, nested, colon = 0, 0, None
            for j in range(i + 1, len(toks)):
                x = toks[j].text
                if x in ("(", "[", "{"):
                    depth += 1
                elif x in (")", "]", "}", ";"):
                    if depth == 0:
                        break
                    depth -= 1
                elif depth == 0 and x == "?":
                    nested += 1
                elif depth == 0 and x == ":":
                    if nested == 0:
                        colon = j
                        break
                    nested -= 1
            if colon is None or colon == i + 1:
                continue
            depth, end = 0, None
            for j in range(colon + 1, len(toks)):
                x = toks[j].text
                if x in ("(", "[", "{"):
                    depth += 1
                elif x in (")", "]", "}"):
                    if depth == 0:
                        end = j - 1
                        break
                    depth -= 1
                elif depth == 0 and x in (",", ";", "=", "+=", "-=", "<<"):
                    end = j - 1
                    break
            if end is None or end <= colon:
                continue
            a1, a2 = show(i + 1, colon - 1), show(colon + 1, end)
            a, b = toks[i + 1].start, toks[end].end
            add("ternary", i, [(a, b, f"{a2} : {a1}", "ternary's arms swapped")])
        # absminmax: Abs, Max, Min (and the standard library's) dropped.
        names = {"Abs", "Max", "Min", "abs", "fabs", "max", "min", "fmax", "fmin", "clamp"}
        for i, t in enumerate(toks):
            if t.kind != "id" or t.text not in names or i + 1 >= len(toks):
                continue
            p = toks[i - 1] if i > 0 else None
            begin = i
            if p is not None and p.text == "::":
                if i < 2 or toks[i - 2].text != "std":
                    continue
                begin = i - 2
            elif p is not None and p.text in (".", "->", "::"):
                continue
            if p is not None and p.kind == "id" and p.text not in ("return", "throw", "case", "else"):
                continue  # a declaration of the function itself
            open_idx = i + 1
            if toks[open_idx].text == "<" and open_idx in templ:
                depth = 0
                for j in range(open_idx, len(toks)):
                    if toks[j].text == "<":
                        depth += 1
                    elif toks[j].text == ">":
                        depth -= 1
                        if depth == 0:
                            open_idx = j + 1
                            break
            if open_idx >= len(toks) or toks[open_idx].text != "(":
                continue
            args, close = args_of(toks, open_idx)
            if not args:
                continue
            keep = args[:1] if len(args) != 2 or t.text in ("clamp",) else args
            if len(args) == 3 and t.text != "clamp":
                continue
            variants = [(toks[begin].start, toks[close].end, "(" + show(a, b) + ")",
                         f"`{t.text}` dropped, argument {n + 1} kept") for n, (a, b) in enumerate(keep)]
            add("absminmax", i, variants)
    # list: one list of an intersection dropped or replaced by another list the file intersects.
    inter = []
    for i, t in enumerate(toks):
        if t.kind == "id" and t.text == "Intersect" and i + 1 < len(toks) and toks[i + 1].text == "(" and \
                not (i > 0 and toks[i - 1].kind == "id" and toks[i - 1].text not in ("return", "in")):
            args, close = args_of(toks, i + 1)
            if args and len(args) == 2:
                inter.append((i, args, close))
    texts = []
    for _, args, _ in inter:
        for a, b in args:
            x = re.sub(r"\s+", " ", show(a, b))
            if x not in texts:
                texts.append(x)
    for i, args, close in inter:
        (a1, b1), (a2, b2) = args
        x, y = show(a1, b1), show(a2, b2)
        nx, ny = re.sub(r"\s+", " ", x), re.sub(r"\s+", " ", y)
        if nx == ny:
            continue
        lo, hi = toks[i + 2].start, toks[close - 1].end
        variants = [(lo, hi, f"{x}, {x}", f"second list `{ny}` dropped"),
                    (lo, hi, f"{y}, {y}", f"first list `{nx}` dropped")]
        for other in texts:
            if other not in (nx, ny):
                variants.append((toks[a2].start, toks[b2].end, other, f"second list `{ny}` -> `{other}`"))
        add("list", i, variants)
    sites = [s for s in sites if s.kind in (MODEL_KINDS if models else KINDS)]
    seen = collections.Counter()
    order = sorted(((s.variants[v][0], s.variants[v][1], n, v) for n, s in enumerate(sites) for v in range(len(s.variants))))
    for _, _, n, v in order:
        s = sites[n]
        k = key(s.file, s.text, s.variants[v][3], 0)
        seen[k] += 1
        s.occurrence[v] = seen[k]
    return sites


def sources(root, folder):
    out = []
    for d in FOLDERS[folder]:
        for base, _, files in os.walk(os.path.join(root, d)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    rel = os.path.relpath(os.path.join(base, f), root)
                    if rel not in SKIPPED_FILES:
                        out.append(rel)
    return sorted(out)


def all_sites(root, folders):
    sites = []
    for folder in folders:
        for rel in sources(root, folder):
            with open(os.path.join(root, rel), encoding="utf-8") as f:
                sites.extend(find_sites(folder, rel, f.read()))
    return sites


def key(file, text, change, occurrence):
    """A slip's site: its file, its line's text, its change and which of the file's slips of that
    text and change it is, from the top. It names one site, and follows it when other lines move."""
    return (file, re.sub(r"\s+", " ", text.strip()), change, occurrence)


def entry(k):
    """A site's key as the reviewed list writes it: FILE | LINE | N | CHANGE."""
    file, text, change, occurrence = k
    return f"{file} | {text} | {occurrence} | {change}"


def read_reviewed(root):
    """The reviewed slips: the site's key -> the reason no user or caller sees them."""
    reviewed = {}
    path = os.path.join(root, REVIEWED)
    if not os.path.exists(path):
        return reviewed
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.rstrip("\n").split(" | ")]
        if len(parts) != 5 or not re.fullmatch(r"[1-9]\d*", parts[2]):
            sys.exit(f"slips.sh: {REVIEWED}:{n}: expected FILE | LINE | N | CHANGE | REASON (N from 1)")
        k = key(parts[0], parts[1], parts[3], int(parts[2]))
        if k in reviewed:
            sys.exit(f"slips.sh: {REVIEWED}:{n}: the site is reviewed twice")
        reviewed[k] = parts[4]
    return reviewed


def sample(sites, n, rng):
    """Up to n slips of a folder, spread over the kinds and within a kind over the files."""
    by_kind = collections.defaultdict(lambda: collections.defaultdict(list))
    for s in sites:
        by_kind[s.kind][s.file].append(s)
    queues = {}
    for kind, files in by_kind.items():
        order = sorted(files)
        rng.shuffle(order)
        for f in order:
            rng.shuffle(files[f])
        queue = []
        while any(files[f] for f in order):
            for f in order:
                if files[f]:
                    queue.append(files[f].pop())
        queues[kind] = queue
    kinds = [k for k in KINDS if k in queues]
    picked = []
    while (n == 0 or len(picked) < n) and any(queues[k] for k in kinds):
        for k in kinds:
            if queues[k] and (n == 0 or len(picked) < n):
                s = queues[k].pop(0)
                picked.append((s, rng.randrange(len(s.variants))))
    return picked


def inside(path, folder):
    return path == folder or path.startswith(folder.rstrip(os.sep) + os.sep)


def work_exclusion(root, work):
    """The rsync exclusion that keeps the work folder out of the copy of the tree, when it lies in
    the tree (none when it does not, or when `build*` already leaves it out); an exit naming the
    folder when the copy cannot be made apart from the tree."""
    root, work = os.path.realpath(root), os.path.realpath(work)
    if inside(root, work):
        sys.exit(f"slips.sh: the work folder {work} holds the tree itself: give -o a folder of its own")
    if not inside(work, root):
        return []
    rel = os.path.relpath(work, root)
    for dirs in FOLDERS.values():
        for d in dirs:
            if inside(rel, d):
                sys.exit(f"slips.sh: the work folder {work} lies in {d}, whose sources are slipped: give -o a folder "
                         f"outside it")
    if rel.split(os.sep)[0].startswith("build"):
        return []
    if re.search(r"[*?\[\]\\]", rel):
        sys.exit(f"slips.sh: the work folder {work} lies in the tree under a name with a wildcard of rsync: "
                 f"give -o a folder outside the tree or named build*")
    return [f"--exclude=/{rel}/"]


def sync(root, copy, exclude):
    """The tree as it is now (tracked and new files, no build folders, not the work folder) into the
    copy; a file whose contents did not change keeps its time, so the copy's build stays incremental."""
    os.makedirs(copy, exist_ok=True)
    subprocess.run(["rsync", "-rlc", "--delete", "--exclude=/build*", "--exclude=/.git", "--exclude=/.cache",
                    *exclude, root + "/", copy + "/"], check=True)


def build(build_dir, jobs, log):
    started = time.monotonic()
    r = subprocess.run(["cmake", "--build", build_dir, "-j", str(jobs), "--target", "kestrel-tests", "kestrel-inspect"],
                       stdout=log, stderr=subprocess.STDOUT)
    return r.returncode == 0, time.monotonic() - started


def run_tests(tests, shards, limit):
    """Runs the whole test program, `shards` processes and the own-process test; stops at the first
    failure. Returns ("passed" | "failed" | "timeout", seconds, what failed)."""
    started = time.monotonic()
    procs = []
    for shard in range(shards):
        env = dict(os.environ, GTEST_TOTAL_SHARDS=str(shards), GTEST_SHARD_INDEX=str(shard))
        for k in ("KESTREL_MUTANT", "KESTREL_MUTANT_LIST", "KESTREL_MUTANT_WALKS"):
            env.pop(k, None)
        procs.append(subprocess.Popen([tests, "--gtest_brief=1", "--gtest_fail_fast", f"--gtest_filter=-{LITERAL_NAMES}"],
                                      env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                      start_new_session=True))
    procs.append(subprocess.Popen([tests, "--gtest_brief=1", "--gtest_fail_fast", f"--gtest_filter={LITERAL_NAMES}"],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True))
    outcome, what = "passed", ""
    outputs = {}
    import selectors
    sel = selectors.DefaultSelector()
    for p in procs:
        sel.register(p.stdout, selectors.EVENT_READ, p)
        outputs[p] = []
    running = set(procs)
    while running:
        if time.monotonic() - started > limit:
            outcome, what = "timeout", f"no result within {limit:.0f} s"
            break
        for k, _ in sel.select(timeout=1.0):
            data = k.fileobj.read1(65536) if hasattr(k.fileobj, "read1") else os.read(k.fileobj.fileno(), 65536)
            if data:
                outputs[k.data].append(data)
            else:
                sel.unregister(k.fileobj)
        for p in list(running):
            rc = p.poll()
            if rc is None:
                continue
            running.discard(p)
            if rc != 0:
                text = b"".join(outputs[p]).decode("utf-8", "replace")
                failed = re.findall(r"\[  FAILED  \] (\S+)", text)
                what = failed[0] if failed else (f"signal {-rc}" if rc < 0 else f"exit status {rc}")
                outcome = "failed"
                break
        if outcome != "passed":
            break
    for p in procs:
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        p.wait()
        p.stdout.close()
    return outcome, time.monotonic() - started, what


def write_row(f, row):
    s, v, outcome, bs, ts, what = row
    f.write(f"{s.folder}\t{s.file}\t{s.line}\t{s.kind}\t{outcome}\t{s.variants[v][3]}\t{what}\t{bs:.1f}\t{ts:.1f}\t{s.text}"
            f"\t{s.occurrence[v]}\n")
    f.flush()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--per-folder", type=int, default=40)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--dry-run", action="store_true")
    ap.add_argument("--file", action="append", default=[])
    ap.add_argument("--retry", default="")
    ap.add_argument("--resume", action="store_true")
    ap.add_argument("folders", nargs="*")
    a = ap.parse_args()
    root, work = a.root, a.work
    folders = a.folders or list(FOLDERS)
    unknown = [f for f in folders if f not in FOLDERS]
    if unknown:
        sys.exit(f"slips.sh: no folder {', '.join(unknown)} (the folders: {', '.join(FOLDERS)})")
    reviewed = read_reviewed(root)
    sites = all_sites(root, folders)
    scanned = {rel for folder in folders for rel in sources(root, folder)}
    known = {s.key(v) for s in sites for v in range(len(s.variants))}
    for k in reviewed:
        if k[0] in scanned and k not in known:
            print(f"slips.sh: {REVIEWED} names a slip no longer in the tree: {entry(k)}", file=sys.stderr)
    if a.file:
        sites = [s for s in sites if s.file in a.file]
    if a.list:
        counts = collections.Counter((s.folder, s.kind) for s in sites)
        print(f"{'folder':<16}" + "".join(f"{k:>10}" for k in KINDS) + f"{'all':>8}")
        for folder in folders:
            row = [counts.get((folder, k), 0) for k in KINDS]
            print(f"{folder:<16}" + "".join(f"{c:>10}" for c in row) + f"{sum(row):>8}")
        return
    picked = []
    if a.retry:
        # The survivors of an earlier run, found again by their site: the file, the line's text, the
        # change and which of the file's slips of that text and change it is. A table written before
        # the sites were counted so has no count: its line tells which one it was, when the tree has
        # not moved it.
        wanted, unsure = set(), []
        for row in open(a.retry, encoding="utf-8"):
            f = row.rstrip("\n").split("\t")
            if len(f) >= 10 and f[4] == "survived":
                if len(f) >= 11 and f[10].isdigit():
                    wanted.add(key(f[1], f[9], f[5], int(f[10])))
                else:
                    unsure.append((f[1], f[9], f[5], f[2]))
        by_key = {}
        for s in sites:
            for v in range(len(s.variants)):
                by_key[s.key(v)] = (s, v)
        for file, text, change, line in unsure:
            alike = [sv for k, sv in by_key.items() if k[:3] == key(file, text, change, 0)[:3]]
            at = [sv for sv in alike if str(sv[0].line) == line]
            if len(at) == 1 or len(alike) == 1:
                wanted.add((at or alike)[0][0].key((at or alike)[0][1]))
            elif alike:
                print(f"slips.sh: more than one site of {file}: {change}: {text}, none at line {line}: left out",
                      file=sys.stderr)
            else:
                wanted.add(key(file, text, change, 0))
        for k in sorted(wanted):
            if k in by_key:
                picked.append(by_key[k])
        for file, text, change, occurrence in sorted(wanted - set(by_key)):
            print(f"slips.sh: no longer in the tree: {file}: {change}: {text}", file=sys.stderr)
    else:
        for folder in folders:
            rng = random.Random(f"{a.seed}:{folder}")
            picked.extend(sample([s for s in sites if s.folder == folder], a.per_folder, rng))
    if a.dry_run:
        for s, v in picked:
            print(f"{s.folder}\t{s.file}:{s.line}\t{s.kind}\t{s.variants[v][3]}\t{s.text}\t{s.occurrence[v]}")
        return

    exclude = work_exclusion(root, work)
    say = lambda *x: print(*x, file=sys.stderr, flush=True)
    started = time.monotonic()
    copy, build_dir = os.path.join(work, "src"), os.path.join(work, "build")
    os.makedirs(work, exist_ok=True)
    log = open(os.path.join(work, "build.log"), "w")
    sync(root, copy, exclude)
    flags = ["-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DKESTREL_WERROR=ON", "-DCMAKE_LINK_DEPENDS_NO_SHARED=ON"]
    if shutil.which("ccache"):
        flags.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        flags += ["-G", "Ninja"]
    subprocess.run(["cmake", "-S", copy, "-B", build_dir, *flags], stdout=log, stderr=subprocess.STDOUT, check=True)
    say("building the copy of the tree ...")
    ok, _ = build(build_dir, a.jobs, log)
    if not ok:
        sys.exit(f"slips.sh: the tree does not build (see {log.name})")
    tests = os.path.join(build_dir, "bin", "kestrel-tests")
    outcome, base_seconds, what = run_tests(tests, a.jobs, 1800)
    if outcome != "passed":
        sys.exit(f"slips.sh: the tests fail without a slip: {what}")
    limit = max(120.0, 5 * base_seconds)
    say(f"the tests take {base_seconds:.0f} s; {len(picked)} slips ...")

    results = []  # (site, variant, outcome, build s, test s, what)
    by_file = collections.defaultdict(list)
    for s, v in picked:
        by_file[s.file].append((s, v))
    done = 0
    # Carried on (--resume): the slips of the sample that the work folder's table already holds keep
    # their outcome and are not made again; the table is written anew with them first.
    table = os.path.join(work, "results.tsv")
    earlier = {}
    if a.resume and os.path.exists(table):
        by_key = {s.key(v): (s, v) for s, v in picked}
        for row in open(table, encoding="utf-8"):
            f = row.rstrip("\n").split("\t")
            if len(f) >= 11 and f[10].isdigit():
                k = key(f[1], f[9], f[5], int(f[10]))
                if k in by_key:
                    earlier[k] = (*by_key[k], f[4], float(f[7]), float(f[8]), f[6])
    progress = open(table, "w")
    for r in earlier.values():
        results.append(r)
        write_row(progress, r)
    if earlier:
        say(f"{len(earlier)} slips of the sample taken from the earlier table, {len(picked) - len(earlier)} to make")
    try:
        for rel in sorted(by_file):
            path = os.path.join(copy, rel)
            with open(path, encoding="utf-8") as f:
                original = f.read()
            try:
                for s, v in sorted(by_file[rel], key=lambda x: x[0].variants[x[1]][0]):
                    if s.key(v) in earlier:
                        done += 1
                        continue
                    a_, b_, rep, _ = s.variants[v]
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(original[:a_] + rep + original[b_:])
                    ok, bs = build(build_dir, a.jobs, log)
                    if not ok:
                        results.append((s, v, "not built", bs, 0.0, "the compiler refuses it"))
                    else:
                        outcome, ts, what = run_tests(tests, a.jobs, limit)
                        results.append((s, v, "caught" if outcome != "passed" else "survived", bs, ts,
                                        what if outcome == "failed" else outcome))
                    done += 1
                    say(f"[{done}/{len(picked)}] {results[-1][2]:<9} {rel}:{s.line} {s.variants[v][3]}")
                    write_row(progress, results[-1])
            finally:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(original)
    finally:
        build(build_dir, a.jobs, log)  # the copy's build back to the tree as it is

    # The report.
    lines = [f"{'folder':<16}{'made':>6}{'caught':>8}{'equiv.':>8}{'surv.':>7}{'caught %':>10}{'not built':>11}"]
    survivors, equivalents = [], []
    totals = [0, 0, 0, 0, 0]
    for folder in folders:
        rows = [r for r in results if r[0].folder == folder]
        made = [r for r in rows if r[2] != "not built"]
        caught = sum(1 for r in made if r[2] == "caught")
        eq = [r for r in made if r[2] == "survived" and r[0].key(r[1]) in reviewed]
        surv = [r for r in made if r[2] == "survived" and r not in eq]
        counted = len(made) - len(eq)
        share = f"{100.0 * caught / counted:.1f}" if counted else "-"
        lines.append(f"{folder:<16}{len(made):>6}{caught:>8}{len(eq):>8}{len(surv):>7}{share:>10}{len(rows) - len(made):>11}")
        for i, x in enumerate((len(made), caught, len(eq), len(surv), len(rows) - len(made))):
            totals[i] += x
        survivors += surv
        equivalents += eq
    counted = totals[0] - totals[2]
    share = f"{100.0 * totals[1] / counted:.1f}" if counted else "-"
    lines.append(f"{'all':<16}{totals[0]:>6}{totals[1]:>8}{totals[2]:>8}{totals[3]:>7}{share:>10}{totals[4]:>11}")
    by_kind = collections.defaultdict(lambda: [0, 0])
    for r in results:
        if r[2] == "not built" or r in equivalents:
            continue
        by_kind[r[0].kind][1] += 1
        by_kind[r[0].kind][0] += r[2] == "caught"
    lines.append("by kind: " + ", ".join(f"{k} {by_kind[k][0]}/{by_kind[k][1]}" for k in KINDS if k in by_kind))
    if survivors:
        lines.append("")
        lines.append(f"survivors (file:line, then the site as {REVIEWED} names it: FILE | LINE | N | CHANGE):")
        for s, v, *_ in survivors:
            lines.append(f"  {s.file}:{s.line}  {entry(s.key(v))}")
    if equivalents:
        lines.append("")
        lines.append(f"reviewed as changing nothing a user or a caller sees ({REVIEWED}):")
        for s, v, *_ in equivalents:
            lines.append(f"  {s.file}:{s.line}  {s.variants[v][3]}  ({reviewed[s.key(v)]})")
    lines.append("")
    drawn = f"a retry of the survivors of {a.retry}" if a.retry else \
        f"seed {a.seed}, {a.per_folder or 'every site'} per folder"
    if earlier:
        drawn += f", {len(earlier)} of them carried over from an earlier run"
    lines.append(f"{drawn}, {time.monotonic() - started:.0f} s")
    report = "\n".join(lines) + "\n"
    with open(os.path.join(work, "report.txt"), "w") as f:
        f.write(report)
    progress.close()
    sys.stdout.write(report)


if __name__ == "__main__":
    main()
