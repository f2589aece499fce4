"""The operand-mutation check's driver; scripts/mutants.sh builds the checking build and calls it."""
import argparse
import collections
import os
import random
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

LITERAL_NAMES = "Types/LiteralNames.*"  # reads sources, builds every type: no test of values
ROWS = "Rows/ConformanceTable.Row/*"
FILTER_LIMIT = 100_000  # one argument stays well under the kernel's 128 KiB
# The kinds of site, sampled apart: the operand kinds together (one sample, as the check first drew
# it), then each other kind on its own.
OPERAND_KINDS = ("var", "swap", "cmp", "const", "arg", "argswap")
KINDS = ("operand", "member", "key", "call", "group", "assign")
# The kinds whose sites allow more than one change: the sample draws which (R) with the seed.
VARIANT_KINDS = ("member", "key", "group", "assign")


def kind_of(site):
    kind = site.split("|")[2]
    return "operand" if kind in OPERAND_KINDS else kind


def run_listing(tests, env_extra, gtest_filter, shards, log):
    """Runs the test program in listing mode, in `shards` processes at once."""
    procs = []
    for shard in range(shards):
        env = dict(os.environ, **env_extra, GTEST_TOTAL_SHARDS=str(shards), GTEST_SHARD_INDEX=str(shard))
        procs.append(subprocess.Popen([tests, "--gtest_brief=1", f"--gtest_filter={gtest_filter}"], env=env,
                                      stdout=log, stderr=subprocess.STDOUT))
    failed = [p for p in procs if p.wait() != 0]
    if failed:
        sys.exit(f"mutants.sh: the tests fail without a mutant (see {log.name})")


def all_tests(tests):
    out = subprocess.run([tests, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    names, suite = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            names.append(suite + line.split("#")[0].strip())
    return names


def compress(selected, suites):
    """A gtest filter for the tests `selected`: whole suites as Suite.* when all of a suite is in."""
    by_suite = collections.defaultdict(list)
    for name in selected:
        by_suite[name.rsplit(".", 1)[0]].append(name)
    parts = []
    for suite, names in sorted(by_suite.items()):
        if len(names) == len(suites.get(suite, ())):
            parts.append(suite + ".*")
        else:
            parts.extend(sorted(names))
    text = ":".join(parts)
    if len(text) > FILTER_LIMIT:  # whole suites, then: more tests than needed, never fewer
        text = ":".join(sorted(s + ".*" for s in by_suite))
    return text


def sample(sites, n, rng):
    """Up to n sites, spread over the equation blocks: one of each name in turn, names in random order."""
    by_name = collections.defaultdict(list)
    for s in sites:
        by_name[s.split("|")[1]].append(s)
    for v in by_name.values():
        rng.shuffle(v)
    names = sorted(by_name)
    rng.shuffle(names)
    if n == 0:
        return [s for name in names for s in by_name[name]]
    picked = []
    while len(picked) < n and any(by_name.values()):
        for name in names:
            if by_name[name] and len(picked) < n:
                picked.append(by_name[name].pop())
    return picked


def run_tests(tests, gtest_filter, mutant, timeout):
    env = dict(os.environ)
    env.pop("KESTREL_MUTANT_LIST", None)
    env.pop("KESTREL_MUTANT_WALKS", None)
    if mutant:
        env["KESTREL_MUTANT"] = mutant
    else:
        env.pop("KESTREL_MUTANT", None)
    started = time.monotonic()
    try:
        # A caught mutant stops at its first failing test.
        flags = ["--gtest_fail_fast"] if mutant else []
        r = subprocess.run([tests, "--gtest_brief=1", f"--gtest_filter={gtest_filter}", *flags], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout)
        return r.returncode, time.monotonic() - started
    except subprocess.TimeoutExpired:
        return "timeout", time.monotonic() - started


def judge(tests, mutants, out, tag):
    """The verdicts of the judge of equivalent mutants, by mutant."""
    if not mutants:
        return {}
    given = os.path.join(out, f"judge-{tag}.txt")
    verdicts = os.path.join(out, f"verdicts-{tag}.txt")
    with open(given, "w") as f:
        f.write("".join(m + "\n" for m in mutants))
    env = dict(os.environ, KESTREL_EQUIVALENCE=given, KESTREL_EQUIVALENCE_OUT=verdicts)
    for k in ("KESTREL_MUTANT", "KESTREL_MUTANT_LIST", "KESTREL_MUTANT_WALKS"):
        env.pop(k, None)
    subprocess.run([tests, "--gtest_also_run_disabled_tests", "--gtest_filter=EquivalentMutants.DISABLED_Judge",
                    "--gtest_brief=1"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = {}
    if os.path.exists(verdicts):
        for line in open(verdicts):
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 2:
                found[parts[0]] = (parts[1], parts[2] if len(parts) > 2 else "")
    return {m: found.get(m, ("undecided", "the judge gave no verdict")) for m in mutants}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tests", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--per-type", type=int, default=30)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--quiet", type=int, default=0)
    ap.add_argument("types", nargs="*")
    a = ap.parse_args()
    tests, out = a.tests, a.out
    say = (lambda *x: None) if a.quiet else (lambda *x: print(*x, file=sys.stderr, flush=True))
    started = time.monotonic()

    # 1. Which tests build which types, and every site the conformance rows emit.
    walks, sites_file = os.path.join(out, "walks.txt"), os.path.join(out, "sites.txt")
    for f in (walks, sites_file, os.path.join(out, "sites-tests.txt")):
        if os.path.exists(f):
            os.remove(f)
    with open(os.path.join(out, "listing.log"), "w") as log:
        say("listing the sites and the tests of each type ...")
        run_listing(tests, {"KESTREL_MUTANT": "list", "KESTREL_MUTANT_LIST": os.path.join(out, "sites-tests.txt"),
                            "KESTREL_MUTANT_WALKS": walks}, "-" + LITERAL_NAMES, a.jobs, log)
        run_listing(tests, {"KESTREL_MUTANT": "list", "KESTREL_MUTANT_LIST": sites_file}, ROWS, a.jobs, log)
    names = all_tests(tests)
    suites = collections.defaultdict(list)
    for n in names:
        suites[n.rsplit(".", 1)[0]].append(n)
    tests_of = collections.defaultdict(set)
    for line in open(walks):
        t, _, context = line.rstrip("\n").partition("\t")
        if context:
            tests_of[t].add(context)
    sites_of = collections.defaultdict(list)
    for line in sorted(set(open(sites_file).read().split())):
        sites_of[line.split("|")[0]].append(line)

    exported = subprocess.run([os.path.join(os.path.dirname(tests), "kestrel-inspect"), "--list"], capture_output=True,
                              text=True, check=True).stdout.split()
    types = a.types or exported
    unknown = [t for t in types if t not in exported]
    if unknown:
        sys.exit(f"mutants.sh: no exported type {', '.join(unknown)} (kestrel-inspect --list names them)")

    # 2. The mutants of each type, and the baseline of its tests: up to N of each kind.
    plan = {}
    for t in types:
        picked = []
        for kind in KINDS:
            rng = random.Random(f"{a.seed}:{t}" if kind == "operand" else f"{a.seed}:{t}:{kind}")
            chosen = sample([x for x in sites_of.get(t, []) if kind_of(x) == kind], a.per_type, rng)
            if kind in VARIANT_KINDS:
                chosen = [f"{x}|{rng.randrange(1_000_000)}" for x in chosen]
            picked.extend(chosen)
        plan[t] = (picked, compress(tests_of.get(t, ()), suites))
    baseline = {}
    with ThreadPoolExecutor(a.jobs) as pool:
        for t, r in zip(plan, pool.map(lambda t: run_tests(tests, plan[t][1], None, 600) if plan[t][0] else (0, 0.0), plan)):
            baseline[t] = r
    broken = [t for t, (rc, _) in baseline.items() if rc != 0]
    if broken:
        sys.exit(f"mutants.sh: the tests of {', '.join(broken)} fail without a mutant")

    # 3. Each mutant against its type's tests.
    work = [(t, m) for t, (picked, _) in plan.items() for m in picked]
    say(f"{len(work)} mutants over {len(types)} types, {a.jobs} at a time ...")
    result = {}

    def one(item):
        t, m = item
        limit = max(60.0, 20 * baseline[t][1])
        return item, run_tests(tests, plan[t][1], m, limit)[0]

    with ThreadPoolExecutor(a.jobs) as pool:
        for (t, m), rc in pool.map(one, work):
            result[(t, m)] = rc

    # 4. The survivors before the judge of equivalent mutants, split over the jobs.
    survived = [m for (t, m), rc in result.items() if rc == 0]
    say(f"judging {len(survived)} survivors ...")
    chunks = [survived[i::a.jobs] for i in range(a.jobs)]
    verdicts = {}
    with ThreadPoolExecutor(a.jobs) as pool:
        for v in pool.map(lambda k: judge(tests, chunks[k], out, k), range(a.jobs)):
            verdicts.update(v)

    # 5. The report: per type the figures of every kind together, then caught of the non-equivalent
    # mutants of each kind.
    lines = [f"{'type':<28}{'mutants':>8}{'caught':>8}{'equiv.':>8}{'surv.':>7}{'caught %':>10}  " +
             "".join(f"{k:>10}" for k in KINDS)]
    rows = []
    totals = [0, 0, 0, 0]
    by_kind = {k: [0, 0] for k in KINDS}  # caught, counted

    def cell(caught, counted):
        return f"{caught}/{counted}" if counted else "-"

    for t in types:
        picked = plan[t][0]
        caught = sum(1 for m in picked if result[(t, m)] != 0)
        equivalent = sum(1 for m in picked if result[(t, m)] == 0 and verdicts[m][0] == "equivalent")
        survivors = len(picked) - caught - equivalent
        counted = len(picked) - equivalent
        share = f"{100.0 * caught / counted:.0f}" if counted else "-"
        kinds = {k: [0, 0] for k in KINDS}
        for m in picked:
            if result[(t, m)] == 0 and verdicts[m][0] == "equivalent":
                continue
            kinds[kind_of(m)][1] += 1
            kinds[kind_of(m)][0] += result[(t, m)] != 0
        for k in KINDS:
            by_kind[k][0] += kinds[k][0]
            by_kind[k][1] += kinds[k][1]
        lines.append(f"{t:<28}{len(picked):>8}{caught:>8}{equivalent:>8}{survivors:>7}{share:>10}  " +
                     "".join(f"{cell(*kinds[k]):>10}" for k in KINDS))
        for i, x in enumerate((len(picked), caught, equivalent, survivors)):
            totals[i] += x
        for m in picked:
            if result[(t, m)] == 0:
                rows.append((m, *verdicts[m]))
    counted = totals[0] - totals[2]
    share = f"{100.0 * totals[1] / counted:.0f}" if counted else "-"
    lines.append(f"{'all':<28}{totals[0]:>8}{totals[1]:>8}{totals[2]:>8}{totals[3]:>7}{share:>10}  " +
                 "".join(f"{cell(*by_kind[k]):>10}" for k in KINDS))
    survivors = [r for r in rows if r[1] != "equivalent"]
    if survivors:
        lines.append("")
        lines.append("survivors (site, verdict at random points, what changed and where):")
        lines.extend(f"  {m}  {v}  {d}" for m, v, d in survivors)
    equivalents = [r for r in rows if r[1] == "equivalent"]
    if equivalents and not a.quiet:
        lines.append("")
        lines.append("equivalent (no residual changes at the random points):")
        lines.extend(f"  {m}  {d}" for m, v, d in equivalents)
    lines.append("")
    lines.append(f"seed {a.seed}, {a.per_type or 'every'} per type and kind, {time.monotonic() - started:.0f} s")
    report = "\n".join(lines) + "\n"
    with open(os.path.join(out, "report.txt"), "w") as f:
        f.write(report)
    with open(os.path.join(out, "results.tsv"), "w") as f:
        for (t, m), rc in result.items():
            v = verdicts.get(m, ("", ""))
            f.write(f"{t}\t{m}\t{'survived' if rc == 0 else 'caught'}\t{v[0]}\t{v[1]}\n")
    sys.stdout.write(report)


if __name__ == "__main__":
    main()
