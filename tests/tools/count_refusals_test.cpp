// Counts as the inspector's user meets them: a count below its least, one that disagrees with what it
// counts, one above the most elements a set of the host holds (or, for the points 0 to NPTS, above as
// many less one), and a table count below what the model writes into its table, each refused with
// status 2 in one line that names the count; the value that agrees builds. And a domain's node
// numbers past what a set holds: its last node, and a section's first node whose section would end
// past it.
#include <gtest/gtest.h>

#include <string>

#include "support/tool_run.h"

namespace count_refusals_test {

TEST(CountRefusals, ACountOutsideWhatItCountsIsRefusedInOneLineNamingIt) {
    const struct {
        const char* args;
        const char* line;
    } cases[] = {
        // Two plug-flow feeds, counted as one: one feed's density for each, and no inlet flash.
        {"REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR --set NS=1",
         "NS=1: 'B1.NS' is 1, not 2: the number of feeds connected to IN_F, which decides between one feed's density and the inlet "
         "sub-model"},
        // Below the least a count can be, refused by that bound before what it must agree with.
        {"REACTORBASE2 --connect IN_F=S1,S2 --set NS=-1", "NS=-1: 'B1.NS' is -1, below 0: the number of feeds, 0 for none"},
        {"ZVENNA_COOLANT --set NPTS=-1", "'B1.NPTS' is -1, below 0: the number of cells, one less than their end NEND"},
        // Above the most elements a set holds.
        {"STAGE --set NHYPASS=16777217",
         "NHYPASS=16777217: 'B1.NHYPASS' is 16777217, above 16777216, the most elements a set of the host holds: a hydraulics option is "
         "at least 0, its passes 1 to NHYPASS"},
        {"REBOILERZUK --set NHYPASS=16777217",
         "NHYPASS=16777217: 'B1.NHYPASS' is 16777217, above 16777216, the most elements a set of "
         "the host holds: a hydraulics option is at least 0, its passes 1 to NHYPASS"},
        {"PUMPPERFCURVE --set NPOINTD=16777217",
         "NPOINTD=16777217: 'B1.NPOINTD' is 16777217, above 16777216, the most elements a set "
         "of the host holds: the points of the default curve's ratios, 0 for none"},
        {"COMPRPERFCURVE --set NCURVE=16777217",
         "NCURVE=16777217: 'B1.NCURVE' is 16777217, above 16777216, the most elements a set of the host holds: the number of curves; "
         "curve 1 is written and read by the curve calls"},
        {"COMPRPERFCURVE --set NPOINT=16777217",
         "NPOINT=16777217: 'B1.NPOINT' is 16777217, above 16777216, the most elements a set of "
         "the host holds: the points per performance curve, 0 for none"},
        {"ZVENNA_COOLANT1 --set USERQ_FLUX=Yes --set NUVAR=16777217",
         "NUVAR=16777217: 'B1.NUVAR' is 16777217, above 16777216, the most elements a set of the host holds: the number of user "
         "variables at each node, 0 for none"},
        {"ZVENNA_TCOOL --set NPTS=16777217",
         "'B1.NPTS' is 16777217, above 16777216, the most elements a set of the host holds: the "
         "number of cells"},
        {"STRIPPER --set NSTAGE=16777217",
         "NSTAGE=16777217: 'B1.NSTAGE' is 16777217, above 16777216, the most elements a set of the host holds: a side stripper needs "
         "at least 2 positions (NSTAGE), the bottom one and a stage above it"},
        {"ZONDRIXSTREAM --set N0=16777217",
         "N0=16777217: 'B1.N0' is 16777217: the zones N0 to NZ come to 16777217, above 16777216, the most elements a set of the host "
         "holds"},
        // The points 0 to NPTS: one element beside the count's. Where the count is first read, for the
        // property models' sets 1 to NPTS, one past the most a set holds is refused by the same bound, not
        // in the host's words for a range.
        {"PIPE_INT --set NPTS=16777217",
         "NPTS=16777217: 'B1.NPTS' is 16777217, above 16777215, the most elements a set of the host holds less the 1 its set holds "
         "beside them: the pipe needs at least 2 points (NPTS): the inlet point, one element and the outlet point"},
        {"PIPE_INT2 --set NPTS=16777216",
         "'NPTS' is 16777216, above 16777215, the most elements a set of the host holds less the 1 its set holds beside them: the "
         "pipe needs at least 2 intervals (NPTS), an interior point between its ends: its equations divide by NPTS - 1"},
        {"ZVENNA_COOLANT --set NPTS=16777216",
         "'B1.NPTS' is 16777216, above 16777215, the most elements a set of the host holds less "
         "the 1 its set holds beside them: the number of cells, one less than their end NEND"},
        {"ZVENNA_COOLANT1 --set ENDNODE=16777216",
         "ENDNODE=16777216: 'B1.ENDNODE' is 16777216, above 16777215, the most elements a set of the host holds less the 1 its set "
         "holds beside them: the last node, nodes numbered from 0"},
        // The intervals of the compression path, read first for its interior points 2 to NINTERVALS: at
        // the most, the points' arrays refuse their size; one past it, the count is named, and two past
        // it, where the interior alone would be more than a set holds; below its least as well.
        {"COMPRINTEGRATION --set NINTERVALS=16777215",
         "NINTERVALS=16777215: array 'B1.TEMP' over sets of 16777216 elements would hold more than the 524288 elements an array of "
         "the host holds"},
        {"COMPRINTEGRATION --set NINTERVALS=16777218",
         "NINTERVALS=16777218: 'B1.NINTERVALS' is 16777218, above 16777215, the most elements a set of the host holds less the 1 its "
         "set holds beside them: the number of intervals of the compression path"},
        {"COMPRINTEGRATION --set NINTERVALS=-1",
         "NINTERVALS=-1: 'B1.NINTERVALS' is -1, below 1: the number of intervals of the "
         "compression path"},
        // The domain's last node, read first for the nodes 0 to ENDNODE: at the most, the locations'
        // array refuses its size; past it and below 0 the node is named, through a distribution's
        // domain as well.
        {"DOMAINREV --set ENDNODE=16777215",
         "ENDNODE=16777215: array 'B1.VALUE' over sets of 16777216 elements would hold more than the 524288 elements an array of the "
         "host holds"},
        {"DOMAINREV --set ENDNODE=16777216",
         "ENDNODE=16777216: 'B1.ENDNODE' is 16777216, above 16777215, the most elements a set of the host holds less the 1 its set "
         "holds beside them: the last node, nodes numbered from 0"},
        {"DOMAINREV --set ENDNODE=16777217",
         "ENDNODE=16777217: 'B1.ENDNODE' is 16777217, above 16777215, the most elements a set of the host holds less the 1 its set "
         "holds beside them: the last node, nodes numbered from 0"},
        {"DOMAINREV --set ENDNODE=-1", "ENDNODE=-1: 'B1.ENDNODE' is -1, below 0: the last node, nodes numbered from 0"},
        {"DISTRIBUTION1DREV --set XDOMAIN.ENDNODE=-1",
         "XDOMAIN.ENDNODE=-1: 'XDOMAIN.ENDNODE' is -1, below 0: the last node, nodes "
         "numbered from 0"},
        // A section's first node whose 8 node intervals would end it past the last node a set holds,
        // refused before its last node is counted, in the domain, the length domain and a
        // distribution's domain. At the bound the section ends on node 16777215, past the domain's
        // own last node, which the locations' array refuses.
        {"DOMAINREV --set 'SECTION(1).FIRSTNODE=16777207'", "SECTION(1).FIRSTNODE=16777207: array 'B1.VALUE' has no element (16777208)"},
        {"DOMAINREV --set 'SECTION(1).FIRSTNODE=16777208'",
         "SECTION(1).FIRSTNODE=16777208: 'B1.SECTION(1).FIRSTNODE' is 16777208, above 16777207: the first node of section 1, whose 8 "
         "node intervals would end it past node 16777215, the last of the 16777216 from node 0 that a set of the host holds"},
        {"DOMAINREV --set 'SECTION(1).FIRSTNODE=2147483647'",
         "SECTION(1).FIRSTNODE=2147483647: 'B1.SECTION(1).FIRSTNODE' is 2147483647, above 16777207: the first node of section 1, "
         "whose 8 node intervals would end it past node 16777215, the last of the 16777216 from node 0 that a set of the host holds"},
        {"LENGTHDOMAINREV --set 'SECTION(1).FIRSTNODE=2147483647'",
         "SECTION(1).FIRSTNODE=2147483647: 'B1.SECTION(1).FIRSTNODE' is 2147483647, above 16777207: the first node of section 1, "
         "whose 8 node intervals would end it past node 16777215, the last of the 16777216 from node 0 that a set of the host holds"},
        {"DISTRIBUTION1DREV --set 'XDOMAIN.SECTION(1).FIRSTNODE=2147483647'",
         "XDOMAIN.SECTION(1).FIRSTNODE=2147483647: 'XDOMAIN.SECTION(1).FIRSTNODE' is 2147483647, above 16777207: the first node of "
         "section 1, whose 8 node intervals would end it past node 16777215, the last of the 16777216 from node 0 that a set of the "
         "host holds"},
        // Section 2 after a first of 16777215 intervals, at node 16777215 where the model puts it.
        {"DOMAINREV --set NUMSECTIONS=2 --set 'SECTION(1).NODECOUNT=16777215'",
         "SECTION(1).NODECOUNT=16777215: 'B1.SECTION(2).FIRSTNODE' is 16777215, above 16777207: the first node of section 2, whose 8 "
         "node intervals would end it past node 16777215, the last of the 16777216 from node 0 that a set of the host holds"},
        // Tables narrower than what the model writes into them.
        {"PUMPPERFCURVE --set NCT=0",
         "NCT=0: 'B1.NCT' is 0, below 1: the curves of the tables, which must hold curve 1, written by the default curve"},
        // One point of the default curve is still written into curve 1.
        {"PUMPPERFCURVE --set NPOINTD=1 --set NCT=0",
         "NCT=0: 'B1.NCT' is 0, below 1: the curves of the tables, which must hold curve 1, written by the default curve"},
        {"PUMPPERFCURVE --set NPOINTD=4 --set NPTE=9",
         "NPTE=9: 'B1.NPTE' is 9, below 10: the points of the efficiency tables, which "
         "must hold the NPT flow points copied from the performance tables"},
        {"COMPRPERFCURVE --set 'CURVEFORMAT=Extended Polynomials' --set NCP=0",
         "NCP=0: 'B1.NCP' is 0, below 1: the polynomial curves, which must hold curve 1, whose surge values the surge line gives"},
        {"DOMAINREV --set DISCRETIZATIONMETHOD=OCFE3 --set NUMPOLYPOINTS=1",
         "NUMPOLYPOINTS=1: 'B1.NUMPOLYPOINTS' is 1, below 2: the inner points of an element, which hold those the method places"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const kt::Inspected r = kt::RunInspector(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, std::string("kestrel-inspect: ") + c.line + "\n");
    }
}

// The feed count that agrees: two plug-flow feeds, mixed by the inlet flash into one density.
TEST(CountRefusals, TheFeedCountOfTheConnectedFeedsBuildsTheInletFlash) {
    const kt::Inspected r = kt::RunInspector("REACTORBASE2 --connect IN_F=S1,S2 --set RTYPE=PFR --set NS=2");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("NS = 2 "), std::string::npos);
    EXPECT_NE(r.out.find("as B1.PFLASH2I(1)"), std::string::npos) << "no inlet flash";
    EXPECT_EQ(r.out.find("EQL_Eqn261"), std::string::npos) << "one feed's density";
}

}  // namespace count_refusals_test
