// Member-table rows of the solids substreams that the models carrying NC and CI solids share: the
// four analyses of NC solids and the ten user attributes of CI solids, and the flowsheet sets of
// those attributes that the tank reactor with solids (reactorbase2.h) and the dynamic exchanger
// volume (ondrixdynvol.h) link alike, with the same statements. Every block takes the table's ROW
// (frame/model/members.h); a list takes the row maker X of a model's own naming and hands it ROW.
#pragma once

// The four analyses of NC solids, X(ROW, ANALYSIS, SHORT, HOLDUP): the attribute (whose components
// and element names are the flowsheet's sets ANALYSIS##COMPS and ANALYSIS##ATTS), its short name
// and the description of its holdup.
#define KESTREL_NC_ANALYSES(X, ROW) \
    X(ROW, PROXANAL, PROX, "Proximate analysis holdup") \
    X(ROW, ULTANAL, ULT, "Ultimate analysis holdup") \
    X(ROW, SULFANAL, SULF, "Sulfur analysis holdup") \
    X(ROW, GENANAL, GEN, "General analysis holdup")

// The mass holdup of each analysis, M<SHORT> over its components and element names.
#define KESTREL_NC_ANALYSIS_HOLDUP(ROW, ANALYSIS, SHORT, HOLDUP) \
    ROW(ARRAY, M##SHORT, SS, EQL_HOLDUP_MASS, HOLDUP, *ANALYSIS##COMPS, *ANALYSIS##ATTS)
#define KESTREL_NC_ANALYSIS_HOLDUPS_MEMBERS(ROW) KESTREL_NC_ANALYSES(KESTREL_NC_ANALYSIS_HOLDUP, ROW)

// The ten user attributes of CI solids, CAUSR1 to CAUSR5 and CAUSRA to CAUSRE, X(ROW, K) for
// CAUSR##K (its components are the flowsheet's set CAUSR##K##COMPS, its element names CAUSRATTS).
#define KESTREL_CI_USER_ATTRIBUTES(X, ROW) \
    X(ROW, 1) \
    X(ROW, 2) \
    X(ROW, 3) \
    X(ROW, 4) \
    X(ROW, 5) \
    X(ROW, A) \
    X(ROW, B) \
    X(ROW, C) \
    X(ROW, D) \
    X(ROW, E)

// The flowsheet sets of the CI user attributes' components and element names, each with the
// statement that assigns it.
#define KESTREL_CI_USER_ATTRIBUTE_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, CAUSR1COMPS, EQL_STRINGSET, 1) \
    ROW(GLOBAL, CAUSR2COMPS, EQL_STRINGSET, 2) \
    ROW(GLOBAL, CAUSR3COMPS, EQL_STRINGSET, 3) \
    ROW(GLOBAL, CAUSR4COMPS, EQL_STRINGSET, 4) \
    ROW(GLOBAL, CAUSR5COMPS, EQL_STRINGSET, 5) \
    ROW(GLOBAL, CAUSRACOMPS, EQL_STRINGSET, 6) \
    ROW(GLOBAL, CAUSRATTS, EQL_STRINGSET, 7) \
    ROW(GLOBAL, CAUSRBCOMPS, EQL_STRINGSET, 8) \
    ROW(GLOBAL, CAUSRCCOMPS, EQL_STRINGSET, 9) \
    ROW(GLOBAL, CAUSRDCOMPS, EQL_STRINGSET, 10) \
    ROW(GLOBAL, CAUSRECOMPS, EQL_STRINGSET, 11)
