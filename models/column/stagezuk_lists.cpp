// The petroleum-column stage's list helpers (stagezuk_lists.h): the terms, then one line per member.
// The terms it shares with its reboiler stage, and the sums it shares with the column stage, are
// those of models/column/parts/column_lists.h.
#include "models/column/stagezuk_lists.h"

#include "models/column/parts/column_lists.h"
#include "models/column/stagezuk.h"

namespace {

using kestrel::column::FeedsAbove;
using kestrel::column::Panels;
using Stage = EQL_STAGEZUK;

// ---- the terms: those of both petroleum stages, then the stage's own ----

using namespace kestrel::column::petroleum_stage_terms;

double VapourAbove(Stage& s, EQL_StringSetIter&) { return VapourAboveFlows(s); }  // inside a component loop it does not read
double VapourAboveComponentWithEps(Stage& s, EQL_StringSetIter& c) { return FeedsAbove::Of(s).VapourComponentWithEps(c.String()); }
double VapourAboveEnthalpyWithEps(Stage& s) { return FeedsAbove::Of(s).VapourEnthalpyWithEps(); }

double PanelLiquidVolumes(Stage& s) { return Panels::Of(s).LiquidVolumes(); }
double PanelLiquidFlows(Stage& s) { return Panels::Of(s).LiquidFlows(); }
double PanelBackupRatio(Stage& s, EQL_IntegerSetIter&, int n, double v) { return Panels::Of(s).BackupRatio(n, v); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_STAGEZUK
EQL_STAGEZUK_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
